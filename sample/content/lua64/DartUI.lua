require "Outing"
DartUI = Outing.MapWindow("DartUI", "DartRoute")

function DartUI:ShowMap() end

function DartUI:DartArriveAimToDestroy()
    GUIManager.Instance:ShowNote("灯车已送回镇上")
end
