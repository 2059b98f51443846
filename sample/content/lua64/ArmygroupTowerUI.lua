require "Outing"
ArmygroupTowerUI = Outing.Window("ArmygroupTowerUI")

local tower = ArmyGroupTowerMag.Instance

function ArmygroupTowerUI:Begin()
    tower.mapmag.TargetUI = GetUIManagerChild("ArmygroupTowerUI")
    tower:Clearallhps()
    tower:ShowMonsterAtts()
    for i, bar in ipairs(World.Find("Monsterhps"):GetChildren()) do
        CommonFunManager.InitNormalPrefab(bar)
        bar:SetActive(tower.allmonsters:ContainsKey(i))
        tower:Addhpobj(bar)
    end
    -- The map turns every slot that has a bar away from the camera.
    for _, monster in pairs(tower.allmonsters) do monster.localEuler = Vector3(0, 180, 0) end
end

function ArmygroupTowerUI:OnEnemy(bar)
    tower:Removeenemy(tower.hpobjs:IndexOf(bar) + 1)
    bar:SetActive(false)
end

-- The sample's tower shows no stand-ins, challenge counts or further floors.
function ArmygroupTowerUI:ReceiveTishen() end
function ArmygroupTowerUI:Receivetowerinfo() end
function ArmygroupTowerUI:Shwochallengespacenum() end
