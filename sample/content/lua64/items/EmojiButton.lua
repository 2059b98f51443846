EmojiButton = Class()

function EmojiButton:Show(emoji, onPick)
    self.picture.spriteName = emoji.resource
    GlobalLua.OnClick(self.picture.object, function() onPick(emoji) end)
end
