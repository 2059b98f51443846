-- The window over a battle or a replay.
FightUI = Class()
FightUI.bannerLeft = 0

local speeds = {"x1", "x1.25", "x1.5"}
local fullEnergy = 100
local bannerSeconds = 1.2

local function Fight()
    return Database.game.fightInfo
end

function FightUI:OnLoad()
    return {"TeamSkill"}
end

function FightUI:OnOpen()
    self.buttons, self.energy, self.bannerLeft = {}, 0, 0
end

function FightUI:OnClose()
    CommonFunManager.ChangeGameSpeed(1)
end

function FightUI:update(seconds)
    self.bannerLeft = self.bannerLeft - seconds
    self.banner:SetActive(self.bannerLeft > 0)
    if self.automatic then self.auto:Find("icon"):Rotate(Vector3(0, 0, -180 * seconds)) end
end

-- What the client tells the window

function FightUI:InitShowInfo()
    local replay = GameManager.Instance.CurState.type == GameStatus.ARENA
    self.skip:SetActive(replay)
    for _, control in ipairs({self.exit, self.auto, self.team}) do control:SetActive(not replay) end
    self:SetSpeed(Database.game.GameSpeedIndex)
    self:SetTurnNum(1)
    self:SetRoundNum(1)
    if replay then return end

    local skills = {}
    for _, id in ipairs(Fight():GetAtkFormation()) do skills[#skills + 1] = GlobalLua.Row("ConfigSkill", id) end
    local function use(skill) Fight():AddUseFormation(skill.id) end
    for _, button in ipairs(GlobalLua.Fill(self.skills, "TeamSkill", skills, use)) do
        self.buttons[button.skill.id] = button
    end
    self:SetAuto(CommonFunManager.GetAutoFightState())
    self:SetTeamRange(GlobalLua.Row("ConfigGlobal", 5001).param)
end

function FightUI:SetRoundNum(round)
    self.round.text = ("回合 %d/%d"):format(round, Database.GetFightRoundMax())
end

function FightUI:SetTurnNum(wave)
    self.waveNumber = wave
    self.wave.text = ("第 %d/%d 波"):format(wave, Database.GetFightTurnMax())
end

function FightUI:ShowTurnNum()
    if self.waveNumber == 1 then return end -- the client's own banner opens the battle
    GlobalLua.SetText(self.banner, "label", ("第 %d 波"):format(self.waveNumber))
    self.bannerLeft = bannerSeconds
end

function FightUI:SetTeamRange(energy)
    self.energy = energy
    self.energyBar:ChangePlan(energy / fullEnergy)
    self.energyBar.planLabel.text = "灯火 " .. energy
    self:RefreshSkills()
end

function FightUI:UseSkill(id)
    for skillId, button in pairs(self.buttons) do button.queued = skillId == id end
    self:RefreshSkills()
end

function FightUI:UpdateGoldSkillInfo(entry)
    local button = self.buttons[entry.delta]
    if button then button.cooldown, button.queued = entry.last, false end
    self:RefreshSkills()
end

function FightUI:UpdateAllGoldSkillInfoSubTime(rounds)
    for _, button in pairs(self.buttons) do button.cooldown = button.cooldown - rounds end
    self:RefreshSkills()
end

--- The sample has no guide.
function FightUI:ReleaseGuideUIInfo() end

--- The team skills stand in their row from the start of the battle.
function FightUI:ShowFaZhenSkill()
    self:RefreshSkills()
end

--- A new wave of a battle of several teams: every team skill is ready again.
function FightUI:ResetGoldSkillInfo()
    for _, button in pairs(self.buttons) do button.cooldown, button.queued = 0, false end
    self:RefreshSkills()
end

--- The sample's window shows no order of the teams that fight in turn.
function FightUI:InitFumoTeamInfo() end
function FightUI:ShowFumoTeamInfo() end

function FightUI:RefreshSkills()
    for _, button in pairs(self.buttons) do button:Refresh(self.energy) end
end

-- What the player does

function FightUI:OnSpeed()
    self:SetSpeed(Database.game.GameSpeedIndex % #speeds + 1)
    CommonFunManager.SetFightSpeed()
end

function FightUI:SetSpeed(index)
    Database.game.GameSpeedIndex = index
    CommonFunManager.ChangeGameSpeed(index)
    self.speed.text = speeds[index]
end

function FightUI:OnAuto()
    self:SetAuto(not self.automatic)
    CommonFunManager.SetAutoFightState()
end

function FightUI:SetAuto(automatic)
    self.automatic, Database.game.IsAutoFight = automatic, automatic
    Fight():SetAutoState(automatic)
    GlobalLua.SetText(self.auto, "text", automatic and "自动" or "手动")
end

function FightUI:OnSkip()
    Fight():JumpFight()
end

function FightUI:OnExit()
    Fight():SetGamePause(true)
    GlobalLua.Ask("现在撤退得不到奖励，确定吗？", function(agreed)
        if agreed then Fight():SetExitFight() else Fight():SetGamePause(false) end
    end)
end
