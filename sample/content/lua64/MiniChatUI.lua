-- The latest lines of chat. The client fills them in, and opens the chat window on a click.
MiniChatUI = Class()

function MiniChatUI:OnOpen()
    self.lines:GetComponent("MiniChatMgr"):RefreshInfo()
end
