DamageRow = Class()

local shortest, longest = 16, 220

function DamageRow:Show(entry)
    self.face.spriteName = entry.icon
    self.bar.width = shortest + (longest - shortest) * entry.share
    self.amount.text = tostring(entry.amount)
end
