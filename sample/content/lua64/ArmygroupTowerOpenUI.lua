require "Outing"
ArmygroupTowerOpenUI = Class()

function ArmygroupTowerOpenUI:OnOpen()
    MessageSend.Instance:SendPBGTowerOpenRequest(0, 0)
end

function ArmygroupTowerOpenUI:OpenReceive()
    Outing.Await("ArmygroupTowerUI")
end
