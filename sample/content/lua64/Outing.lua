-- What the windows of the feature scenes share.
Outing = {}

--- The window whose scene the player is in, or on the way to.
local current

function Outing.Await(window)
    current = window
end

--- Goes from the city to a scene. Without one, the window opens first and finds the way there itself.
function Outing.Go(window, scene)
    Outing.Await(window)
    CloseWindow("MainBtnUI")
    if scene then Outing.Enter(scene) else OpenWindow(window) end
end

function Outing.Enter(scene)
    GameManager.Instance:SetChangeStateNextByIndex(GameStatus.SPECIALUI, scene)
    GameManager.Instance:ChangeState(GameStatus.CHANGE)
end

function Outing.Leave()
    local window = current
    current = nil
    CloseWindow(window)
    GameManager.Instance:SetChangeStateNext(GameStatus.HOME)
    GameManager.Instance:ChangeState(GameStatus.CHANGE)
end

--- The class of such a window. `Begin` takes the place of `OnOpen`, since the scene may be left while the window loads.
function Outing.Window(name, ...)
    local class, templates = Class(), {"Pin", ...}
    class.OnBack = Outing.Leave

    function class.OnLoad() return templates end

    function class:OnOpen()
        if current == name then self:Begin() else CloseWindow(name) end
    end

    --- Hangs a plate on objects of the scene: each entry has a `text` and a `target`.
    function class:Pin(entries, onPick)
        self.plates = GlobalLua.Fill(self.pins, "Pin", entries, onPick)
        self:SetPos()
    end

    --- The client calls it when a scene's camera has moved. A fight may have taken the player out of the scene, and
    --- the window stays open with nothing left to follow.
    function class:SetPos()
        if not self.camera or IsDestroyed(self.camera) then return end
        for _, plate in ipairs(self.plates or {}) do
            if not IsDestroyed(plate.entry.target) then plate:Follow(self.camera) end
        end
    end

    return class
end

--- The same for a window that brings its map along, as a template. It stands in the escort's scene, which is empty.
function Outing.MapWindow(name, template)
    local class = Outing.Window(name, template)

    function class:Begin()
        self.map = GetGUIPrefab(template):Copy()
        self.camera = self.map:GetComponentInChildren("Camera")
        self:ShowMap()
        Outing.Enter(SpecialUIs.DART)
    end

    function class:OnClose()
        if self.map then self.map:Destroy() end
    end

    return class
end
