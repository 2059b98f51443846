-- The card of another player in the city.
PlayerDetailInfoUI = GlobalLua.Sheet("PlayerDetailInfoUI")

local function PlayerInCity(pid)
    for _, player in pairs(Database.game.ScenePlayeractives) do
        if player.pid == pid then return player end
    end
end

function PlayerDetailInfoUI:ShowInfo(pid)
    self.player = PlayerInCity(pid)
    local hero, title = GlobalLua.Row("ConfigHero", self.player.role), GlobalLua.Row("ConfigTitle", self.player.title)
    GlobalLua.ShowHero(self.model, hero.id)
    self.name.markup = false
    self.name.text = self.player.name
    self.facts.text = ("[B8A9D9]编号[-]  %d\n[B8A9D9]职业[-]  %s\n[B8A9D9]称号[-]  %s"):format(
        pid, GlobalLua.Row("ConfigClass", hero.classes).name, title and title.name or "暂无")
end

function PlayerDetailInfoUI:OnGreet()
    Database.game.chatManager:SendChat(ChannelType.CHAN_WORLD, self.player.name .. "，灯会快乐！", 0)
    self:OnBack()
end

-- The card shows neither friendship nor the player's team.
function PlayerDetailInfoUI:ReceivePBFriendAddResponse() end
function PlayerDetailInfoUI:ShowTeamInfo() end
