-- What a player does in the sample, step by step, for the scenarios of lantern-drive:
--     local steps = dofile(drive.folder .. "steps.lua")
local steps = {}

local screenshots = os.getenv("LANTERN_SCREENSHOTS")
local taken = 0

--- Saves the screen, if $LANTERN_SCREENSHOTS names a folder for it.
function steps.screenshot(name)
    drive.frames(3)
    taken = taken + 1
    if screenshots then drive.screenshot(("%s/%02d-%s.png"):format(screenshots, taken, name)) end
end

function steps.waitForWindow(name)
    drive.wait(name, function() return IsWindowOpen(name) end)
    drive.frames(2)
end

function steps.waitForState(name)
    drive.wait(name, function() return GameManager.Instance.CurState.type == GameStatus[name] end)
end

--- What the label at a path says.
function steps.text(path)
    return assert(drive.find(path), path .. " is not shown"):GetComponentInChildren("Label").text
end

--- Waits for a floating note that says the text.
function steps.waitForNote(text)
    drive.wait("the note " .. text, function()
        return drive.find("FixFloatingInfo/text") ~= nil and steps.text("FixFloatingInfo/text") == text
    end)
end

--- Taps a button, and waits for the window that it leads to.
function steps.open(button, window)
    drive.tap(button)
    steps.waitForWindow(window)
end

function steps.close(window)
    drive.tap(drive.find(window .. "/close") or window .. "/frame/close")
    assert(not IsWindowOpen(window), window .. " stayed open")
    drive.frames(2)
end

--- Opens each window by its button of the city's menu, and closes it again.
function steps.glanceAt(windowsByButton)
    for button, window in pairs(windowsByButton) do
        steps.open("MainBtnUI/menu/" .. button, window)
        steps.close(window)
    end
end

function steps.confirm()
    steps.waitForWindow("MessageBoxUI")
    drive.tap("MessageBoxUI/confirmbtn")
end

--- Replaces what an input field holds.
function steps.type(field, text)
    drive.tap(field)
    drive.key("End")
    for _ in drive.find(field):GetComponent("InputField").value:gmatch(".") do drive.key("Backspace") end
    drive.type(text)
    drive.frames(2)
end

-- Into the game

function steps.fillInAccount(account, password)
    steps.waitForWindow("LoginBtnUI")
    steps.type("LoginBtnUI/form/account", account)
    steps.type("LoginBtnUI/form/password", password)
end

function steps.register(account, password)
    steps.fillInAccount(account, password)
    steps.open("LoginBtnUI/form/register", "EnterGameUI")
end

function steps.logIn(account, password)
    steps.fillInAccount(account, password)
    steps.open("LoginBtnUI/form/logIn", "EnterGameUI")
end

function steps.enterGame()
    steps.waitForWindow("EnterGameUI")
    drive.tap("EnterGameUI/enter")
end

--- `role` is 1 or 2.
function steps.chooseCharacter(name, role)
    steps.waitForWindow("CreatePlayerUI")
    drive.tap("CreatePlayerUI/form/leads/" .. role)
    steps.type("CreatePlayerUI/form/name", name)
end

function steps.createCharacter()
    drive.tap("CreatePlayerUI/form/create")
end

function steps.skipReplay()
    steps.waitForWindow("FightUI")
    drive.tap("FightUI/switches/skip")
end

--- The city's controller, in either mode.
local function City()
    return GameManager.Instance.CityObj or GameManager.Instance.MainCityObj
end

function steps.waitForCity()
    steps.waitForWindow("MainBtnUI")
    drive.wait("the avatar", function() return City() and City().Player ~= nil end)
    drive.frames(2)
end

--- From the window that enters the game to the city, for an account without a character.
function steps.makeCharacter(name)
    steps.enterGame()
    steps.chooseCharacter(name, 1)
    steps.createCharacter()
    if not GameManager.Instance.isChangeGame then steps.skipReplay() end
    steps.waitForCity()
end

--- The short way from the start to the city, for a new player.
function steps.startNewPlayer(name)
    steps.register(name, "lantern")
    steps.makeCharacter(name)
end

--- Back to the log-in, by the city's settings button.
function steps.logOut()
    drive.tap("MainBtnUI/purse/settings")
    steps.confirm()
    steps.waitForWindow("LoginBtnUI")
end

-- In the city

function steps.avatarPosition()
    return City().PlayerAgent.object.position
end

function steps.cameraYaw()
    return City().bindCamera.object.euler.y
end

--- Holds the joystick in a direction: (0, 1) is away from the camera.
function steps.walk(direction, seconds)
    local centre = drive.point(City().joystick.object)
    drive.press(centre)
    drive.frames(1)
    drive.move(centre + direction * (Screen.height / 9))
    drive.seconds(seconds)
    drive.release(centre)
    drive.frames(2)
end

--- Drags across the city, by a share of the screen's width.
function steps.turnCamera(share)
    local from = Vector2(Screen.width * 0.5, Screen.height * 0.65)
    drive.drag(from, from + Vector2(Screen.width * share, 0), 8)
end

--- Where another player's chest is, as the camera sees it: x and y in pixels, z the distance.
local function Sighting(player)
    return City().bindCamera:WorldToScreen(player.PlayerAgent.object.position + Vector3(0, 1, 0))
end

local function NearestPlayer()
    local nearest, shortest = nil, math.huge
    for _, player in ipairs(City().ScenePlayer:GetChildren()) do
        local other = player:GetComponent("SceneplayerManager")
        local distance = Vector3.Distance(other.PlayerAgent.object.position, steps.avatarPosition())
        if distance < shortest then nearest, shortest = other, distance end
    end
    return nearest, shortest
end

--- Walks up to the nearest other player, and taps until their card opens.
function steps.tapPlayer()
    drive.wait("other players", function() return NearestPlayer() ~= nil end)
    for _ = 1, 100 do
        local player, distance = NearestPlayer()
        local way = player.PlayerAgent.object.position - steps.avatarPosition()
        local bearing = math.atan2(way.x, way.z) - math.rad(steps.cameraYaw())
        local sighting = Sighting(player)
        local aboveTheButtons = sighting.y > Screen.height / 4
        if distance > 2.5 or not aboveTheButtons then
            steps.walk(Vector2(math.sin(bearing), math.cos(bearing)), 0.3)
        else
            drive.tap(Vector2(sighting.x, sighting.y))
            if Database.game.ShowPlayerDetailsFlag or GUIManager.Instance:FindWindow("PlayerDetailInfoUI") then
                return steps.waitForWindow("PlayerDetailInfoUI")
            end
        end
    end
    error("no other player could be tapped")
end

function steps.lastChatLine()
    local lines = Database.game.chatManager:GetChannel(ChannelType.CHAN_WORLD):GetChats()
    return #lines > 0 and lines[#lines].message or ""
end

-- Fights

--- `number` counts the dungeon window's cards from 1.
function steps.startDungeon(number)
    if not IsWindowOpen("DungeonUI") then steps.open("MainBtnUI/menu/dungeons", "DungeonUI") end
    steps.open("DungeonUI/cards/" .. number .. "/go", "FightUI")
end

--- Waits until the team skill lights up, taps it, and waits until it is cast.
function steps.castTeamSkill(number)
    local button = "FightUI/team/skills/" .. number
    drive.wait("enough energy", function() return drive.find(button .. "/glow") ~= nil end)
    steps.open(button, "FightUI_ShowSkillName")
end

function steps.startArenaMatch()
    drive.tap("MainBtnUI/menu/arena")
    steps.confirm()
    steps.waitForWindow("FightUI")
end

function steps.leaveResult(window)
    steps.waitForWindow(window)
    drive.tap(window .. "/leave")
    steps.waitForCity()
end

-- Memory

--- Lua's memory after a full collection and the process's resident memory, both in KiB.
function steps.memory()
    collectgarbage("collect")
    local file = assert(io.open("/proc/self/status"))
    local status = file:read("*a")
    file:close()
    return collectgarbage("count"), tonumber(status:match("VmRSS:%s*(%d+)"))
end

function steps.printMemory(when)
    print(("%s: Lua %.0f KiB, resident %d KiB"):format(when, steps.memory()))
    io.stdout:flush()  -- for whoever follows a long run
end

return steps
