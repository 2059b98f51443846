-- The button of a team skill in battle.
TeamSkill = Class()

local dimmed = Color(0.4, 0.4, 0.45)

function TeamSkill:Show(skill, onPick)
    self.skill, self.cooldown, self.queued = skill, 0, false
    self.icon.spriteName = skill.icon
    self.title.text = skill.name
    self.cost.text = tostring(skill.energyCost)
    GlobalLua.OnClick(self.icon.object, function() onPick(skill) end)
end

function TeamSkill:Refresh(energy)
    local ready = not self.queued and self.cooldown <= 0 and energy >= self.skill.energyCost
    self.glow:SetActive(ready)
    self.icon.color = ready and Color.white or dimmed
    self.state.text = self.queued and "待发" or self.cooldown > 0 and tostring(self.cooldown) or ""
end
