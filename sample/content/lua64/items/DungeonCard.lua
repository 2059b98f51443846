DungeonCard = Class()

function DungeonCard:Show(dungeon, onPick)
    self.title.text = dungeon.name
    self.face.spriteName = dungeon.dunIcon
    self.advice.text = "推荐等级 " .. dungeon.showLevel
    GlobalLua.ShowStars(self.stars, GlobalLua.StarsOf(dungeon.id))

    local drops = GlobalLua.Rewards(GlobalLua.Row("ConfigDropShow", dungeon.dropShowID).reward)
    for i, slot in ipairs(self.drops:GetChildren()) do GetLuaObject(slot):Show(drops[i]) end
    GlobalLua.OnClick(self.go, function() onPick(dungeon) end)
end
