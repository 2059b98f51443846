-- Names a team skill for a moment. It slides in from the side that casts it.
FightUI_ShowSkillName = Class()

local shownSeconds, slideSeconds, slide = 1.4, 0.2, 240

function FightUI_ShowSkillName:SetShowInfo(name, isMine, icon)
    self.name.text, self.icon.spriteName = name, icon
    self.side, self.age = isMine and -1 or 1, 0
end

function FightUI_ShowSkillName:update(seconds)
    if not self.age then return end
    self.age = self.age + seconds
    local place = self.plate.localPosition
    place.x = self.side * slide * math.max(0, 1 - self.age / slideSeconds)
    self.plate.localPosition = place
    if self.age > shownSeconds then CloseWindow("FightUI_ShowSkillName") end
end
