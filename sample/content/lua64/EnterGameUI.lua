-- Shown once the account is accepted. The session's answer closes it.
EnterGameUI = Class()

function EnterGameUI:OnOpen()
    self.greeting.text = "欢迎，[FFD76A]" .. Database.game.account .. "[-]"
end

function EnterGameUI:OnSwitch()
    GameManager.Instance:backToLogin()
end

function EnterGameUI:OnEnter()
    if not MessageSend.Instance:SendSessionRequest() then GUIManager.Instance:ShowNote("无法连接服务器") end
end
