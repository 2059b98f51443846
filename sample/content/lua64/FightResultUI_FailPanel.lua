-- A dungeon is lost.
FightResultUI_FailPanel = GlobalLua.Result("FightResultUI_FailPanel")

function FightResultUI_FailPanel:OnOpen()
    MusicManager.Instance:PlayMusicClip("defeat")
end
