-- Keeps a picture of 1280 by 720 covering a screen of any shape.
Backdrop = Class()

function Backdrop:update()
    local gui = GUIManager.Instance
    local scale = math.max(gui.GUIWidth / 1280, gui.GUIHeight / 720)
    self.picture.localScale = Vector3(scale, scale, 1)
end
