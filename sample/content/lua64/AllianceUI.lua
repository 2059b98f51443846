require "Outing"
AllianceUI = Outing.MapWindow("AllianceUI", "AllianceMap")

local names = {"长明盟", "听雨盟", "青禾盟"}

function AllianceUI:ShowMap()
    local game, villages = Database.game, {}
    game.AllianceSpeed = -CommonFunManager.GetZoomValue
    game.AllianceXMin, game.AllianceXMax, game.AllianceYMin, game.AllianceYMax = -200, 200, 0, 800
    for i, village in ipairs(self.map:Find("land/villages"):GetChildren()) do
        villages[i] = {text = names[i], target = village}
    end
    self:Pin(villages)
end

-- The sample's league map shows no cities, marches or league facts.
function AllianceUI:Info() end
function AllianceUI:ReceiveMovePosResponse() end
function AllianceUI:ReceiveResponse() end
