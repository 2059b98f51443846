-- Taps, drags and presses keys at random all over the game, to show that no input breaks it:
-- SOAK_TAPS=N lantern-drive --seed S --login HOST:PORT sample/soak_taps.lua
-- The points come from the random source that --seed seeds. Every SOAK_EVERY actions it prints the memory.
local steps = dofile(drive.folder .. "steps.lua")

local actions = tonumber(os.getenv("SOAK_TAPS") or 100000)
local every = tonumber(os.getenv("SOAK_EVERY") or 10000)
local account, password = os.getenv("SOAK_ACCOUNT") or "tapper", "lantern"
-- Actions away from the city before the player is taken back to it: long enough for a battle or a scene to be used.
local patience = 600
local keys = {"Escape", "Return", "Tab", "Backspace", "Delete", "Left", "Right", "Home", "End"}

local function AnyPoint()
    return Vector2(Random.Real(0, Screen.width), Random.Real(0, Screen.height))
end

--- Mostly taps, some drags, a few keys and a little text.
local function Act()
    local roll = Random.Int(0, 100)
    if roll < 75 then
        drive.tap(AnyPoint())
    elseif roll < 92 then
        drive.drag(AnyPoint(), AnyPoint(), Random.Int(2, 10))
    elseif roll < 98 then
        drive.key(keys[Random.Int(1, #keys + 1)])
    else
        drive.type("灯" .. Random.Int(0, 100))
    end
    drive.frames(Random.Int(1, 6))
end

--- Back to the log-in, as the settings button leads, and into the city again.
local function BackToCity()
    if not IsWindowOpen("LoginBtnUI") then GameManager.Instance:backToLogin() end
    steps.logIn(account, password)
    steps.enterGame()
    steps.waitForCity()
end

steps.startNewPlayer(account)
steps.printMemory("start")
local awaySince, recoveries = 0, 0
for action = 1, actions do
    Act()
    if IsWindowOpen("MainBtnUI") then
        awaySince = action
    elseif action - awaySince > patience then
        BackToCity()
        awaySince, recoveries = action, recoveries + 1
    end
    if action % every == 0 then steps.printMemory(("action %d (%d recoveries)"):format(action, recoveries)) end
end
