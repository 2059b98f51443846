-- Visits every feature scene as a new player: lantern-drive --login HOST:PORT sample/outings.lua
-- Each is left once while its window and models are still loading, and then entered again and used.
local steps = dofile(drive.folder .. "steps.lua")

local function Drag(x, y)
    local from = Vector2(Screen.width * 0.8, Screen.height * 0.6)
    drive.drag(from, from + Vector2(Screen.width * x, Screen.height * y), 4)
    drive.frames(2)
end

--- Taps an object of a scene where the scene's camera shows it.
local function TapThrough(cameraPath, path)
    local seen = drive.find(cameraPath):GetComponent("Camera"):WorldToScreen(drive.find(path).position)
    drive.tap(Vector2(seen.x, seen.y))
end

--- Drags, and expects the plate at a path to have moved with the camera.
local function DragPlates(plate, x, y)
    local before = drive.point(plate)
    Drag(x, y)
    assert((drive.point(plate).x - before.x) * x > 0, plate .. " did not follow the drag")
end

local function WaitFor(path)
    drive.wait(path, function() return drive.find(path) ~= nil end)
    return drive.find(path)
end

local function DrawCard()
    local material = drive.find("GetCardScene/card"):GetComponent("GetCardAniScripts").mata
    local first = material:GetTexture("_MainTex")
    drive.tap("GetCardUI/foot/draw")
    drive.seconds(0.9)
    assert(first and material:GetTexture("_MainTex") ~= first, "the card shows no new face")
    assert(drive.find("effects/getcardfxPrefab") and drive.find("GetCardScene/eye").position.z > -5)
end

local function PanFairyland()
    WaitFor("map_Fairyland/foxblade")
    assert(drive.find("road21") and not drive.find("road12") and drive.find("node9/veiled"))
    DragPlates("FairylandUI_HomeUI/pins/1", 0.03, -0.03)
end

local function StopVehicle()
    Drag(0, -0.3)
    assert(drive.find("DartRoute/rig").position.y > 0, "the drag did not pan the route")
    TapThrough("DartRoute/rig", "vehicle_2")
    steps.waitForWindow("jiebiaojiemianUI")
    assert(steps.text("jiebiaojiemianUI/cargo") == "2 号灯车")
    steps.screenshot("vehicle")
    drive.tap("jiebiaojiemianUI/rob")
    drive.wait("its arrival", function() return drive.find("vehicle_2") == nil end)
end

local function DefeatMonster()
    assert(drive.find("dead3") and drive.find("monster_2"))
    drive.tap("monsterhp_1")
    drive.frames(2)
    assert(drive.find("dead1") and not drive.find("monster_2"), "the monster did not fall")
end

local function SwapHeroes()
    local hero = WaitFor("pos1/guardian")
    for _, slot in ipairs({1, 5}) do drive.tap("BuZhengUI/pins/" .. slot) end
    drive.seconds(0.5)
    assert(Vector3.Distance(hero.position, drive.find("plinth5").position) < 0.2, "the hero did not move")
end

local function LookAroundFortress()
    WaitFor("fort2/burning")
    assert(drive.find("fort1/intact"))
    DragPlates("PenglaiUI_HomeUI/pins/1", 0.05, 0)
    drive.seconds(1)
end

local function GreetMaster()
    local master = WaitFor("master/swordsman"):GetComponent("AnimationPlayer")
    drive.tap("GuildUI/pins/1")
    drive.seconds(0.3)
    assert(master:IsPlaying("cheer01"), "the master did not greet")
end

local function PanAlliance()
    DragPlates("AllianceUI/pins/1", 0.1, -0.1)
end

local outings = {
    {window = "GetCardUI", scene = "GetCardScene", use = DrawCard},
    {window = "FairylandUI_HomeUI", scene = "map_Fairyland", use = PanFairyland},
    {window = "DartUI", scene = "DartRoute", use = StopVehicle},
    {window = "ArmygroupTowerUI", button = "ArmygroupTowerOpenUI", scene = "map_ArmygroupTower", use = DefeatMonster},
    {window = "BuZhengUI", scene = "buzhengMap", use = SwapHeroes},
    {window = "PenglaiUI_HomeUI", scene = "bg_fortressB", use = LookAroundFortress},
    {window = "GuildUI", scene = "bg_guild", use = GreetMaster},
    {window = "AllianceUI", scene = "AllianceMap", use = PanAlliance},
}

local function Enter(outing)
    steps.open("MainBtnUI/menu/outings", "OutingsUI")
    drive.tap("OutingsUI/" .. (outing.button or outing.window))
    steps.waitForState("SPECIALUI")
    assert(drive.find(outing.scene), outing.scene .. " is not shown")
end

local function ExpectCity(outing)
    steps.waitForCity()
    assert(not drive.find(outing.scene) and not IsWindowOpen(outing.window), outing.window .. " left something behind")
end

steps.startNewPlayer("ann")
steps.open("MainBtnUI/menu/outings", "OutingsUI")
steps.screenshot("outings")
steps.close("OutingsUI")

for _, outing in ipairs(outings) do
    Enter(outing)
    Outing.Leave()
    ExpectCity(outing)

    Enter(outing)
    steps.waitForWindow(outing.window)
    drive.frames(3)
    outing.use()
    steps.screenshot(outing.window)
    drive.tap(outing.window .. "/corner/close")
    ExpectCity(outing)
end

-- A fight answer takes the player out of the fortress, whose window stays open over the fight.
Enter(outings[6])
steps.waitForWindow("PenglaiUI_HomeUI")
MessageSend.Instance:Send(100022, "")
steps.skipReplay()
drive.seconds(3)
steps.leaveResult("FightResultUI_pvp")
