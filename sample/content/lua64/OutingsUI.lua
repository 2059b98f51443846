-- The ways into the feature scenes.
require "Outing"
OutingsUI = GlobalLua.Sheet("OutingsUI")

-- The scenes that need nothing from the server before they are shown.
local scenes = {GetCardUI = SpecialUIs.GETCARD, BuZhengUI = SpecialUIs.BUZHENG, PenglaiUI_HomeUI = SpecialUIs.PENGLAI}

function OutingsUI:OnChoose(button)
    local window = button.name
    CloseWindow("OutingsUI")
    Outing.Go(window, scenes[window])
end
