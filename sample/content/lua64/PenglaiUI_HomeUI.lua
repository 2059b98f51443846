require "Outing"
PenglaiUI_HomeUI = Outing.Window("PenglaiUI_HomeUI")

function PenglaiUI_HomeUI:Begin()
    MessageSend.Instance:SendPBGBattleHomeRequest(0)
end

--- A fight that could not start leaves the player in the city, with no fortress to show.
function PenglaiUI_HomeUI:ShowInfo()
    local game, forts = Database.game, {}
    if IsDestroyed(game.fort) then return end
    for i, fort in pairs(game.fort:GetComponent("PengLaiManager").Pos) do
        forts[i + 1] = {text = game.fortPos[i] > 0 and "守军 " .. game.fortPos[i] or "告急", target = fort}
    end
    self.camera = Camera.main
    self:Pin(forts)
end

function PenglaiUI_HomeUI:update()
    self:SetPos()
end
