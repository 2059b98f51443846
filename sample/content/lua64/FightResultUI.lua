-- A dungeon is won.
FightResultUI = GlobalLua.Result("FightResultUI")

local teamSkillCaster, mostRows = 20000, 6

--- The highest first. `damage` is by hero.
local function Ranking(damage)
    local rows = {}
    for id, amount in pairs(damage) do
        local hero = id ~= teamSkillCaster and GlobalLua.Row("ConfigHero", id)
        table.insert(rows, {id = id, amount = amount, icon = hero and hero.icon or "skill_lanterns"})
    end
    table.sort(rows, function(a, b) return a.amount > b.amount or a.amount == b.amount and a.id < b.id end)
    for _, row in ipairs(rows) do row.share = row.amount / math.max(rows[1].amount, 1) end
    return {unpack(rows, 1, math.min(#rows, mostRows))}
end

function FightResultUI:OnLoad()
    return {"Slot", "DamageRow"}
end

function FightResultUI:ReceivePBEndFightResponse(answer, damage)
    MusicManager.Instance:PlayMusicClip("victory")
    GlobalLua.ShowStars(self.stars, GlobalLua.StarsOf(Database.game.CurrentFightDungeonID))
    GlobalLua.Fill(self.rewards, "Slot", GlobalLua.Rewards(answer.rewards))
    GlobalLua.Fill(self.damage, "DamageRow", Ranking(damage or {}))
end

-- The sample has no tower fights.
function FightResultUI:ReceiveTowerFightResponse() end
