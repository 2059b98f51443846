ChatLine = Class()

local ownName, otherName = Color(0.5, 0.88, 0.69), Color(1, 0.84, 0.42)

function ChatLine:Show(line)
    local hero = GlobalLua.Row("ConfigHero", line.icon)
    self.face.spriteName = hero and hero.icon or "item_lantern"
    self.speaker.text = line.name ~= "" and line.name or "系统"
    self.speaker.color = line.pid == Database.game.player.pid and ownName or otherName

    local emoji = GlobalLua.Row("ConfigChatEmoji", Database.game.chatManager:CheckEmoji(line.message))
    self.emoji.spriteName = emoji and emoji.resource or ""
    self.words.text = emoji and "" or line.message
    self.bubble.object:SetActive(not emoji)
    self.bubble.width, self.bubble.height = self.words.width + 28, self.words.height + 16
end
