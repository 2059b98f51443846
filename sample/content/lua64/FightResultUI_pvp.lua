-- A replay has ended.
FightResultUI_pvp = GlobalLua.Result("FightResultUI_pvp")

function FightResultUI_pvp:OnLoad()
    return {"Slot"}
end

function FightResultUI_pvp:ShowResult()
    local result = Database.game.arenaFightResult
    local verdict = result.win == 1 and "victory" or "defeat"
    MusicManager.Instance:PlayMusicClip(verdict)
    self.verdict.spriteName = verdict
    self.comment.text = result.win == 1 and "满堂喝彩，这一场是你赢了！" or "棋逢对手，下次再来讨教。"
    GlobalLua.Fill(self.rewards, "Slot", GlobalLua.Rewards(result.rewards))
end

-- The sample's fairyland has no fights.
function FightResultUI_pvp:ReceiveFairyLandEndFight() end
