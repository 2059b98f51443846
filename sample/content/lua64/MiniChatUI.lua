-- The latest lines of chat. The client fills them in, and opens the chat window on a click.
MiniChatUI = Class()

function MiniChatUI:OnOpen()
    self.lines:GetComponent("MiniChatMgr"):RefreshInfo()
end

--- A red packet came with a broadcast, whose line follows.
function MiniChatUI:RefreshRedPackInfo()
    self.lines:GetComponent("MiniChatMgr"):RefreshInfo()
end
