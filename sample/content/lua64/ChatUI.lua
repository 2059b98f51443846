-- The world channel.
ChatUI = GlobalLua.Sheet("ChatUI")

local linesInView = 4

local function Say(text)
    Database.game.chatManager:SendChat(ChannelType.CHAN_WORLD, text, 0)
end

function ChatUI:OnLoad()
    return {"ChatLine", "EmojiButton"}
end

function ChatUI:OnOpen()
    self.draft.input.defaultText = "说点什么吧"
    self.draft.input.onSubmit = function() self:OnSend() end
    self.draft.label.markup = false
    local emoji = Database.GetTableNew("ConfigChatEmoji"):ToTable()
    GlobalLua.Fill(self.emoji, "EmojiButton", emoji, function(row) Say("<emoji>" .. row.id .. "</emoji>") end)
    self:RefreshChatinfo()
end

function ChatUI:OnClose()
    if not IsWindowOpen("MainBtnUI") then return end
    OpenWindow("MiniChatUI")
    GameManager.Instance:HideHandler(true)
end

function ChatUI:OnSend()
    if self.draft.input.value == "" then return end
    Say(self.draft.input.value)
    self.draft.input.value = ""
end

function ChatUI:RefreshChatinfo()
    local lines = Database.game.chatManager:GetChannel(ChannelType.CHAN_WORLD):GetChats()
    GlobalLua.Fill(self.lines, "ChatLine", lines)
    self.view:SetScrollViewPivot(#lines > linesInView and Pivot.Bottom or Pivot.Top)
    self.view.scrollView:ResetPosition()
end

--- The oldest line has gone. The refresh for the new one follows.
function ChatUI:Delinfobj() end

-- It shows the world channel alone.
function ChatUI:RefreshPrivate() end
function ChatUI:SetChannelred() end
