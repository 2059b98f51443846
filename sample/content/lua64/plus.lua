-- The first module that the client loads, before its own globals exist.

require "GlobalLua"

--- A class. `base` lends it the functions that it lacks.
function Class(base)
    local class = setmetatable({}, base)
    class.__index = class
    return class
end

--- Makes the instance behind every window, control and list item that has a script.
function plusNew(class)
    return setmetatable({}, class)
end

--- A text that the server sends to the scripts.
function onResponse(_, text)
    GUIManager.Instance:ShowNote(text)
end

--- The server's day has turned. The sample has nothing that is daily.
function onRefreshNotice() end
