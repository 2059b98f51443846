DungeonUI = GlobalLua.Sheet("DungeonUI")

local onlyChapter = 1
local dungeonFight = 1

local function Challenge(dungeon)
    Database.game.CurrentFightChapterID = onlyChapter
    Database.game.CurrentFightDungeonID = dungeon.id
    MessageSend.Instance:SendPBStartFightRequest(dungeonFight, {onlyChapter, dungeon.id})
end

function DungeonUI:OnLoad()
    return {"DungeonCard"}
end

function DungeonUI:OnOpen()
    local chapter, dungeons = GlobalLua.Row("ConfigChapter", onlyChapter), {}
    self.chapterName.text = chapter.chapterPageName .. " · " .. chapter.chapterName
    for i, id in pairs(chapter.dun) do dungeons[i + 1] = GlobalLua.Row("ConfigDungeon", id) end
    GlobalLua.Fill(self.cards, "DungeonCard", dungeons, Challenge)
end

-- The sample's dungeons have no star boxes, and the window shows no money.
function DungeonUI:ReceivePBStarRewardResponse() end
function DungeonUI:RefreshCoin() end
function DungeonUI:FreshCoin() end
