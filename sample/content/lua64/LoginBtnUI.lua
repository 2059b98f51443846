-- The account form. The client leads both a registration and a log-in to ReceivePreRegistResponse.
LoginBtnUI = Class()

-- The saved account logs in by itself only once, or nobody could change it.
local triedSavedAccount = false

function LoginBtnUI:OnOpen()
    self.account.input.defaultText = "请输入账号"
    self.password.input.defaultText = "请输入密码"
    self.password.input.onSubmit = function() self:OnLogIn() end

    local name, password = Database.GetLastLoginName():match("^(.-)@(.*)$")
    self.account.input.value = name or ""
    self.password.input.value = password or ""
end

function LoginBtnUI:OnCallBackOver()
    if not triedSavedAccount and self.password.input.value ~= "" then self:OnLogIn() end
    triedSavedAccount = true
end

function LoginBtnUI:OnRegister()
    local ownAccount = 0
    self:Submit(function(name, password)
        return MessageSend.Instance:SendPreRegistRequest(name, password, ownAccount)
    end)
end

function LoginBtnUI:OnLogIn()
    self:Submit(function(name, password) return MessageSend.Instance:SendPreLoginRequest(name, password) end)
end

function LoginBtnUI:Submit(send)
    local name, password = self.account.input.value, self.password.input.value
    if name == "" or password == "" then return GUIManager.Instance:ShowNote("请输入账号和密码") end
    if name:find("@") then return GUIManager.Instance:ShowNote("账号里不能有 @") end
    self.submitted = {name = name, password = password}
    if not send(name, password) then GUIManager.Instance:ShowNote("无法连接服务器") end
end

function LoginBtnUI:ReceivePreRegistResponse()
    Database.SaveLastLoginName(self.submitted.name, self.submitted.password)
    CloseWindow("LoginBtnUI")
    OpenWindow("EnterGameUI")
end

-- The sample has no visitor accounts.
function LoginBtnUI:SaveVisitorInfo() end
