LoadingUI = Class()

function LoadingUI:OnOpen()
    local tips = Database.GetTableNew("ConfigLoadingTips"):ToTable()
    self.tip.text = tips[math.random(#tips)].content
    self:SetProgress(0)
end

function LoadingUI:SetProgress(progress)
    self.bar:ChangePlan(progress)
end
