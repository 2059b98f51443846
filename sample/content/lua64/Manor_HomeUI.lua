-- The window over the farm. Each seed goes into the next field, round and round.
Manor_HomeUI = GlobalLua.Result("Manor_HomeUI")

local fieldRequest = 114004
local tilled = 1
local windmillSpeed = 40

local function Farm()
    return Database.game.manorinfo[0]
end

function Manor_HomeUI:OnOpen()
    self.nextField = 0
    for index, field in pairs(Farm().fields) do
        if field.crop > 0 then
            Farm():SetFieldState(index, tilled, field.crop)
            self.nextField = index + 1
        end
    end
    Farm():SetManorCamAni("arrive", Farm().theme)
    Database.SetWindCar(windmillSpeed)
    Farm().updatestate = true -- the scene now asks for each harvest when it is due
end

function Manor_HomeUI:update()
    self.countdown.text = "下次收获 " .. CommonFunManager.GetResidueTime(Farm().nextTime, "miao")
end

function Manor_HomeUI:OnSeed(button)
    local field = self.nextField % Farm().fields.Count
    self.nextField = field + 1
    MessageSend.Instance:Send(fieldRequest, struct.pack("BB", field, tonumber(button.name)))
end
