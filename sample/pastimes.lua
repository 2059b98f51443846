-- Follows the guide, works the farm and hits mice: lantern-drive --login HOST:PORT sample/pastimes.lua
local steps = dofile(drive.folder .. "steps.lua")
local screenshot = steps.screenshot

--- A list that gets what `note` makes of each such answer, before its handler runs.
local function Overhear(command, message, note)
    local heard = {}
    RegistMessage(command, "protobuf." .. message, function(answer)
        heard[#heard + 1] = note(answer)
        return true
    end)
    return heard
end

local function FollowGuide()
    local reports = Overhear(200025, "PBNewPlayerGuideResponse", function() return Database.game.player.guide end)
    drive.tap("MainBtnUI/pastimes/guide")
    drive.wait("the first report", function() return #reports == 1 end)
    screenshot("guide")
    drive.tap("MainBtnUI/menu/heroes")
    assert(not IsWindowOpen("RoleinfoUI"), "a tap went through the mask")
    steps.open("GuideOverlay/bag", "PackUI")
    screenshot("guide-in-bag")
    drive.tap("GuideOverlay/close")
    assert(not IsWindowOpen("PackUI"))
    steps.waitForCity()

    steps.startDungeon(1)
    drive.wait("the guide in the battle", function() return drive.find("GuideOverlay/auto") ~= nil end)
    local function progress()
        return steps.text("FightUI/status/plate/round") .. steps.text("FightUI/status/plate/wave")
    end
    drive.seconds(5)
    local paused = progress()
    screenshot("guide-in-battle")
    drive.seconds(20)
    assert(progress() == paused, "the battle did not pause")
    drive.tap("GuideOverlay/GuidePre/skip")
    drive.wait("the battle to go on", function() return progress() ~= paused end)
    drive.tap("FightUI/leave/exit")
    steps.confirm()
    steps.waitForCity()
    assert(table.concat(reports, " ") == "1 2 3", "the guide reported " .. table.concat(reports, " "))
end

--- A driven clock outruns the server's, and each ping would turn it back. This lets one last ping do so.
local function SetClockForGood()
    local pings = 0
    RegistMessage(200006, "protobuf.PBPingResponse", function()
        pings = pings + 1
        return pings == 1
    end)
    MessageSend.Instance:SendPing()
    drive.wait("the server's time", function() return pings > 0 end)
end

local function WorkFarm()
    SetClockForGood()
    local farm = Database.game.manorinfo[0]
    local harvests = Overhear(214005, "PBManorHarvestResponse", function(answer)
        assert(CommonFunManager.GetSynNowTime() >= farm.nextTime, "a harvest came before its time")
        return answer.reward.Count
    end)
    steps.open("MainBtnUI/pastimes/farm", "Manor_HomeUI")
    drive.wait("the first harvest", function() return #harvests > 0 end)
    drive.seconds(1)
    screenshot("fallow-farm")
    for seed = 1, 3 do drive.tap("Manor_HomeUI/seeds/" .. seed) end
    drive.wait("the last plant", function() return drive.find("Farm/right/lanterns") ~= nil end)
    drive.wait("a full harvest", function() return harvests[#harvests] == 3 end)
    screenshot("harvest")
    local seen = #harvests
    drive.wait("the next harvest", function() return #harvests > seen end)

    drive.tap("Manor_HomeUI/corner/leave")
    steps.waitForCity()
    assert(ManorManager.Instance == nil)
    steps.open("MainBtnUI/pastimes/farm", "Manor_HomeUI")
    assert(drive.find("Farm/left/rice"), "the crops are gone")
    drive.tap("Manor_HomeUI/corner/leave")
    steps.waitForCity()
end

--- The holes in which a mouse or a bomb is up, by their frames' prefix if one is given.
local function HolesWith(prefix)
    local holes = {}
    for _, hole in pairs(Database.game.hitMice.micePos) do
        local mouse = drive.find("HitMiceEnterUI/lawn/board/" .. hole.name .. "/mouse")
        if mouse and mouse:GetComponent("SpriteWidget").spriteName:find(prefix or "") then holes[#holes + 1] = hole end
    end
    return holes
end

local function RoundIsOver()
    return drive.find("HitMiceEnterUI/begin") ~= nil
end

local function StartRound()
    drive.tap("HitMiceEnterUI/begin")
    drive.wait("the round", function() return not RoundIsOver() end)
end

--- Hits what has that prefix until the round ends.
local function Hunt(prefix, onHit)
    repeat
        local hole = HolesWith(prefix)[1]
        if hole then drive.tap(hole) end
        drive.frames(2)
        if hole and onHit then onHit() end
        drive.frames(4)
    until RoundIsOver()
end

local function HitMice()
    steps.open("MainBtnUI/pastimes/mice", "HitMiceEnterUI")
    StartRound()
    local pictured = false
    Hunt("^[nm].*_%d", function()
        if not pictured and #HolesWith() >= 3 then
            pictured = true
            screenshot("mice")
        end
    end)
    assert(steps.text("HitMiceEnterUI/score") ~= "得分 0", "no hit was counted")

    local leftOver = HolesWith("star_gray")
    StartRound()
    assert(#HolesWith("star_gray") == 0, #leftOver .. " mice were left over")
    assert(#HolesWith() > 0, "the second round has no mice")
    Hunt("^boom_")
    screenshot("bomb")
    steps.close("HitMiceEnterUI")
end

steps.startNewPlayer("小园丁")
FollowGuide()
WorkFarm()
HitMice()
