-- A plate at the foot of something in a scene.
Pin = Class()

function Pin:Show(entry, onPick)
    self.entry = entry
    self.caption.text = entry.text
    self:Mark(false)
    GlobalLua.OnClick(self.plate.object, onPick and function() onPick(entry, self) end)
end

function Pin:Mark(chosen)
    self.plate.spriteName = chosen and "buttonGold" or "tipsBg"
end

function Pin:Follow(camera)
    local below = 30
    local place = GameManager.Instance.guiCamera:ViewportToWorld(camera:WorldToViewport(self.entry.target.position))
    self.plate.object.position = Vector3(place.x, place.y - below, 0)
end
