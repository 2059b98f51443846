-- The vehicle that was tapped on the escort's route.
jiebiaojiemianUI = Class()

function jiebiaojiemianUI:OnOpen()
    self.vehicle = Database.game.dartHomeInfo.gameobj
    self.cargo.text = self.vehicle.name:match("%d+") .. " 号灯车"
end

function jiebiaojiemianUI:OnBack()
    CloseWindow("jiebiaojiemianUI")
end

function jiebiaojiemianUI:OnRob()
    self.vehicle:GetComponent("BoxCollider").enabled = false
    CommonFunManager.DestroyNowDart(World.Find("land/goal"), self.vehicle, true)
    self:OnBack()
end

-- It shows no cool-down.
function jiebiaojiemianUI:ReceivePBWBossCdTimeResponse() end
