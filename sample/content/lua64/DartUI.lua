require "Outing"
DartUI = Outing.MapWindow("DartUI", "DartRoute")

function DartUI:ShowMap() end

function DartUI:DartArriveAimToDestroy()
    GUIManager.Instance:ShowNote("灯车已送回镇上")
end

-- The sample's escort route shows no other player's cart, monster or cool-down.
function DartUI:LoadPlayerDart() end
function DartUI:ReceivePBDartHomeResponse() end
function DartUI:ReceivePBMonstopResponse() end
function DartUI:ReceivePBStartDartResponse() end
function DartUI:ReceivePBWBossCdTimeResponse() end
