NpcTalkUI = Class()

function NpcTalkUI:Say(npc, words)
    self.face.spriteName = "head_" .. GlobalLua.Row("ConfigRoleResourceTable", npc.resourceID).resourceName
    self.speaker.text = npc.name
    self.words.text = words
end

function NpcTalkUI:OnOpen()
    CloseWindow("MainBtnUI")
    GameManager.Instance:HideHandler(false)
end

function NpcTalkUI:OnDone()
    CloseWindow("NpcTalkUI")
    GameManager.Instance:HideHandler(true)
    OpenRecord("NpcTalkUI")
end
