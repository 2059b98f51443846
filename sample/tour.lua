-- Plays the whole sample as a new player would: lantern-drive --login HOST:PORT sample/tour.lua
local steps = dofile(drive.folder .. "steps.lua")
local screenshot = steps.screenshot

local function Coins()
    return tonumber(steps.text("MainBtnUI/purse/coins"))
end

local function SignUp()
    steps.fillInAccount("traveller", "lantern")
    screenshot("log-in")
    steps.open("LoginBtnUI/form/register", "EnterGameUI")
    screenshot("welcome")
    steps.enterGame()
    steps.chooseCharacter("江流萤", 2)
    screenshot("new-character")
    steps.createCharacter()
    steps.waitForWindow("LoadingUI")
    screenshot("loading")
end

local function WatchOpeningBattle()
    steps.waitForWindow("FightUI")
    drive.seconds(6)
    screenshot("opening-battle")
    steps.skipReplay()
end

local function Stroll()
    steps.waitForCity()
    assert(steps.text("MainBtnUI/player/name") == "江流萤")
    drive.seconds(1)
    screenshot("city")

    local start, yaw = steps.avatarPosition(), steps.cameraYaw()
    steps.walk(Vector2(-1, -0.4), 1)
    assert(Vector3.Distance(start, steps.avatarPosition()) > 1, "the joystick did not move the avatar")
    steps.turnCamera(0.12)
    assert(steps.cameraYaw() ~= yaw, "the drag did not turn the camera")
    screenshot("walk")
    steps.turnCamera(-0.12)

    steps.tapPlayer()
    screenshot("player-card")
    drive.tap("PlayerDetailInfoUI/frame/greet")

    steps.open("MainBtnUI/player/task", "NpcTalkUI")
    screenshot("mayor")
    steps.open("NpcTalkUI/anywhere", "MainBtnUI")
end

local function LookAtHeroes()
    steps.open("MainBtnUI/menu/heroes", "RoleinfoUI")
    screenshot("heroes")
    drive.tap("RoleinfoUI/roster/grid/7")
    drive.tap("RoleinfoUI/tabs/GUITab_1")
    assert(steps.text("RoleinfoUI/pages/skills/rage/name") == "月落霜天")
    screenshot("hero-skills")
    drive.tap("RoleinfoUI/roster/grid/8")
    drive.tap("RoleinfoUI/tabs/GUITab_2")
    screenshot("hero-story")
    steps.close("RoleinfoUI")
end

local function LookIntoBag()
    steps.open("MainBtnUI/menu/bag", "PackUI")
    drive.tap("PackUI/shelf/view/grid/1/2")
    screenshot("bag")
    local shelf = drive.point("PackUI/shelf/touch")
    drive.drag(shelf, shelf + Vector2(0, Screen.height * 0.45), 6)
    drive.wait("later rows", function() return drive.find("PackUI/shelf/view/grid/8") ~= nil end)
    drive.tap("PackUI/tabs/GUITab_2")
    drive.tap("PackUI/shelf/view/grid/1/1")
    assert(steps.text("PackUI/capacity") == "容量 4/200")
    screenshot("equipment")
    steps.close("PackUI")
end

local function Chat()
    steps.open("MiniChatUI/foot/lines", "ChatUI")
    steps.type("ChatUI/draft", "我去竹林把灯找回来！")
    drive.tap("ChatUI/send")
    drive.tap("ChatUI/emoji/grid/10")
    drive.wait("the emoji", function() return steps.lastChatLine() == "<emoji>10</emoji>" end)
    screenshot("chat")
    steps.close("ChatUI")
end

local function WinDungeon()
    local coins = Coins()
    steps.open("MainBtnUI/menu/dungeons", "DungeonUI")
    screenshot("dungeons")
    steps.startDungeon(1)
    drive.seconds(0.7)
    screenshot("run-in")
    steps.castTeamSkill(1)
    drive.seconds(0.9)
    screenshot("team-skill")
    for _, switch in ipairs({"speed", "speed", "auto"}) do drive.tap("FightUI/switches/" .. switch) end
    drive.wait("the last wave", function() return steps.text("FightUI/status/plate/wave") == "第 3/3 波" end)
    drive.wait("its banner", function() return drive.find("FightUI/banner") ~= nil end)
    screenshot("boss")
    steps.waitForWindow("FightResultUI")
    screenshot("victory")
    steps.leaveResult("FightResultUI")
    assert(Coins() > coins, "the server did not reward the win")
end

local function WatchArenaMatch()
    steps.startArenaMatch()
    drive.seconds(6)
    screenshot("arena")
    steps.skipReplay()
    steps.waitForWindow("FightResultUI_pvp")
    screenshot("arena-result")
    steps.leaveResult("FightResultUI_pvp")
    screenshot("home-again")
end

SignUp()
WatchOpeningBattle()
Stroll()
LookAtHeroes()
LookIntoBag()
Chat()
WinDungeon()
WatchArenaMatch()
