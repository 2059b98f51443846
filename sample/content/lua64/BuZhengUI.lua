require "Outing"
BuZhengUI = Outing.Window("BuZhengUI")

function BuZhengUI:Begin()
    local map, slots = World.Find("buzhengMap"), {}
    for slot = 1, 6 do slots[slot] = {slot = slot, text = slot .. " 号位", target = map:Find("plinth" .. slot)} end
    self.camera = map:GetComponentInChildren("Camera")
    self:Pin(slots, function(entry) self:Choose(entry.slot) end)
end

--- The second choice swaps the two, in the view alone: the practice server keeps one formation.
function BuZhengUI:Choose(slot)
    local first = self.chosen
    if first then Database.game:ChangePos(first, slot) end
    self.chosen = not first and slot or nil
    for i, plate in ipairs(self.plates) do plate:Mark(i == self.chosen) end
end
