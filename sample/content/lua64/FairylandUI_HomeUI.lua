require "Outing"
FairylandUI_HomeUI = Outing.Window("FairylandUI_HomeUI")

--- The answer leads to the map.
function FairylandUI_HomeUI:Begin()
    MessageSend.Instance:SendPBVisionalHomeRequest(0)
end

--- While the scene reloads, the map is gone.
function FairylandUI_HomeUI:ShowInfo()
    local map, nodes = FairylandMap.Instance, {}
    if IsDestroyed(map) then return end
    for id, opponent in pairs(Database.game.fairylandInfo.oppo) do
        table.insert(nodes, {text = opponent.name, target = map.pos[id - 1]})
    end
    self.camera = map.cameraMove:GetComponent("Camera")
    self:Pin(nodes)
end

-- The fairyland was reset, with new opponents on the same places.
FairylandUI_HomeUI.ReSetHomeUI = FairylandUI_HomeUI.ShowInfo
