-- A framed icon with a note in its corner.
Slot = Class()

--- `entry` has an icon, a quality and perhaps a note. Without one the slot is empty.
function Slot:Show(entry, onPick)
    self.entry = entry
    self.frame.spriteName = entry and "quality" .. entry.quality or "slot"
    self.icon.spriteName = entry and entry.icon or ""
    self.note.text = tostring(entry and entry.note or "")
    self:Mark(nil)
    GlobalLua.OnClick(self.frame.object, entry and onPick and function() onPick(entry) end)
end

function Slot:Mark(chosen)
    self.mark:SetActive(chosen ~= nil and chosen == self.entry)
end
