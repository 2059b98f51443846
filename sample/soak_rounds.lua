-- Plays the same round again and again, to show that nothing leaks: SOAK_ROUNDS=N lantern-drive --login HOST:PORT
-- sample/soak_rounds.lua. A round logs in, opens and closes the city's windows, visits a scene, fights and logs out.
-- Every SOAK_EVERY rounds it prints the memory.
local steps = dofile(drive.folder .. "steps.lua")

local rounds = tonumber(os.getenv("SOAK_ROUNDS") or 200)
local every = tonumber(os.getenv("SOAK_EVERY") or 10)
local account, password = os.getenv("SOAK_ACCOUNT") or "soak", "lantern"

local function LookAround()
    steps.open("MainBtnUI/menu/heroes", "RoleinfoUI")
    for tab = 1, 2 do drive.tap("RoleinfoUI/tabs/GUITab_" .. tab) end
    steps.close("RoleinfoUI")
    steps.open("MainBtnUI/menu/bag", "PackUI")
    drive.tap("PackUI/tabs/GUITab_2")
    steps.close("PackUI")
    steps.glanceAt({dungeons = "DungeonUI", outings = "OutingsUI"})
    steps.open("MiniChatUI/foot/lines", "ChatUI")
    steps.close("ChatUI")
    steps.open("MainBtnUI/player/task", "NpcTalkUI")
    steps.open("NpcTalkUI/anywhere", "MainBtnUI")
end

-- The scenes whose windows need no more than a tap to close; a round visits the next one.
local outings = {
    {window = "GetCardUI", scene = "GetCardScene/card"},
    {window = "FairylandUI_HomeUI", scene = "map_Fairyland/foxblade"},
    {window = "BuZhengUI", scene = "pos1/guardian"},
    {window = "PenglaiUI_HomeUI", scene = "fort2/burning"},
    {window = "GuildUI", scene = "master/swordsman"},
    {window = "AllianceUI", scene = "AllianceMap"},
}

local function Visit(round)
    local outing = outings[(round - 1) % #outings + 1]
    steps.open("MainBtnUI/menu/outings", "OutingsUI")
    drive.tap("OutingsUI/" .. outing.window)
    steps.waitForWindow(outing.window)
    drive.wait(outing.scene, function() return drive.find(outing.scene) ~= nil end)
    drive.seconds(0.5)
    drive.tap(outing.window .. "/corner/close")
    steps.waitForCity()
end

--- A dungeon won on odd rounds, an arena match watched on even ones.
local function Fight(round)
    if round % 2 == 1 then
        steps.startDungeon(1)
        for _, switch in ipairs({"speed", "speed", "auto"}) do drive.tap("FightUI/switches/" .. switch) end
        steps.leaveResult("FightResultUI")
    else
        steps.startArenaMatch()
        steps.skipReplay()
        steps.leaveResult("FightResultUI_pvp")
    end
end

steps.printMemory("start")
for round = 1, rounds do
    if round == 1 then
        steps.startNewPlayer(account)
    else
        steps.logIn(account, password)
        steps.enterGame()
        steps.waitForCity()
    end
    LookAround()
    Visit(round)
    Fight(round)
    steps.logOut()
    if round == 1 or round % every == 0 then steps.printMemory(("round %d"):format(round)) end
end
