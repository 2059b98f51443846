require "Outing"
GuildUI = Outing.Window("GuildUI")

local function Greet(member)
    local figure = member.target:GetComponentInChildren("AnimationPlayer")
    if not figure then return end
    figure:Play("cheer01")
    figure:CrossFadeQueued("stand")
end

function GuildUI:Begin()
    MessageSend.Instance:SendPBGuildHomeRequest()
end

--- Called with the server's answer, and again when the hall stands.
function GuildUI:ShowInfo()
    local hall, guild, members = GuildManager.Instance, Database.game.myguildInfo, {}
    if not hall then return Outing.Enter(SpecialUIs.GUILD) end
    for place, shown in pairs(guild.showModel or {}) do
        members[place + 1] = {text = guild.guildMember[shown.key].name, target = hall.poss[place]}
    end
    self.camera = hall.object:GetComponentInChildren("Camera")
    self:Pin(members, Greet)
end

-- The sample's guild has no roll and pays no wages.
function GuildUI:Showpeoplecount() end
function GuildUI:SetGuildSalaryRed() end

-- The hall shows no guild name, sign-up or further information.
function GuildUI:ReceivePBChangeNameResponse() end
function GuildUI:ReceivePBGuildSignUpResponse() end
function GuildUI:RefreshInfo() end
