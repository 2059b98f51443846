require "Outing"
ArmygroupTowerOpenUI = Class()

function ArmygroupTowerOpenUI:OnOpen()
    MessageSend.Instance:SendPBGTowerOpenRequest(0, 0)
end

function ArmygroupTowerOpenUI:OpenReceive()
    Outing.Await("ArmygroupTowerUI")
end

-- It shows nothing: the tower's state is the tower's window's to show.
function ArmygroupTowerOpenUI:Receivehomeinfo() end
