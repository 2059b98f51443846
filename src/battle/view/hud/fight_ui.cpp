/*
 * Drives the battle window: OnStart sets the first values and adds the skill buttons, setters then
 * redraw the counters, and OnClick acts on the names of buttons. The chosen speed lives in
 * curTimeScale as well as in the global time scale, so it outlasts a pause, which sets only the
 * latter to 0. Both banners count fixed steps, and showing one again restarts its count.
 */
#include "battle/view/hud/fight_ui.h"

#include "assets/prefabs_factory.h"
#include "base/log.h"
#include "battle/view/fight_renderer.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "data/texts.h"
#include "effects/register_effect.h"
#include "features/common/settings_stores.h"
#include "net/send/message_send.h"
#include "ui/controls/click_relays.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr int roundCaption = 2801;
constexpr int mostStars = 3;
constexpr float slowest = 1;
constexpr float fastest = 2;
constexpr float speedStep = 0.5F;

// Clamps to the range from 1 to 2 before counting, so 1.5 gives 3, while 0 gives 2 and 5 gives 4.
int InHalves(float speed) {
    return Truncate<int>(std::clamp(speed, slowest, fastest) / speedStep);
}

std::string OutOf(int value, int most) {
    return fmt::format("{}/{}", value, most);
}

void LeaveBattle() {
    // The time scale is global and is 0 when the player leaves from a pause, so it has to go back
    // to 1.
    Time::SetScale(1);
    FightRenderer::Instance().SetFightStateEnd();
    MessageSend::Instance().SendPBExitFightRequest(static_cast<int>(FightType::NORMAL));
    GameManager::Instance().SwitchThroughChange(GameStatus::HOME);
    Close("FightUI");
    Close("FightDragCameraUI");
}

}  // namespace

REGISTER_COMPONENT(FightUI);

void FightUI::OnStart() {
    ShowTrunCountGrid->Object().SetActive(false);
    maskSprObj->SetActive(false);
    fpsLabel->text = "FPS:0";
    fpsLabel->Object().SetActive(showFpsLab);
    huihelabel->text = UIText(roundCaption);
    SetRoundNum(1);
    SetTurnNum(TurnIndex);
    SetTeamRange(0);
    SetStar(mostStars);

    const auto skills = Held(FightRenderer::Instance().recordTurn)->atkFormation;
    for (int place = 0; place < skills.Count(); ++place) {
        // A place that holds 0 or less gets no button but still counts, so the third skill keeps
        // the third anchor.
        if (skills[place] > 0) AddSkillButton(skills[place], *At(fazhenSkillPosList, place));
    }
}

void FightUI::AddSkillButton(int skillId, SceneObject& anchor) {
    const auto button =
        PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::PREFAB, "FazhenSkillPrefab")->Copy(anchor);
    button->SetLocalPosition({});
    button->name = std::to_string(skillId);
    button->GetOrAdd<MobUIClickButton>()->SetSendMessageObj(Object());
    const auto skill = button->Require<FazhenSkill>();
    skill->SetInfo(skillId);
    // A repeated id leaves its copy on screen, but the dictionary keeps the first button, and
    // cooldowns reach that one alone.
    if (fazhenSkillDic.Contains(skillId)) return LogError("有相同的法阵ID:{}", skillId);
    fazhenSkillDic.Add(skillId, skill);
}

void FightUI::OnFrame() {
    if (!showFpsLab) return;
    ++fpsCount;
    // Unscaled time, so that a pause or double speed does not distort the rate.
    fpsTimeCount += Time::UnscaledDelta();
    if (fpsTimeCount < 1) return;
    fpsTimeCount = 0;
    fpsLabel->text = fmt::format("FPS:{}", std::exchange(fpsCount, 0));
}

void FightUI::OnFixedStep() {
    // The index moves only while the banner is up: with a count of 20 it disappears on the
    // twentieth fixed step.
    if (ShowTurnInfo && ++ShowTurnInfoIndex >= ShowTurnInfoCount) {
        ShowTurnInfo = false;
        ShowTrunCountGrid->Object().SetActive(false);
    }
    if (ShowSkillName && ++ShowSkillNameIndex >= ShowSkillNameCount) {
        ShowSkillName = false;
        SkillNameObj->SetActive(false);
        skillLab->text.clear();
    }
}

void FightUI::InitShowInfo(int state) {
    const auto saved = CommonFunManager::PlayerSettings();
    saveTimeScale = Session()->GameSpeed = saved->GameSpeed;
    Session()->GameSpeedIndex = saved->GameSpeedIndex;
    SetSpeed(saveTimeScale);
    if (state == 1) jumpBtnObj->SetActive(false);
    SkillNameObj->SetActive(false);
}

void FightUI::OnClose() {
    // The time scale itself would not do here: it may be 0 from a pause, or already 1 from
    // LeaveBattle.
    Session()->GameSpeed = curTimeScale;
    CommonFunManager::SetFightSpeed();
}

void FightUI::SetRoundNum(int round) {
    roundNumLab->text = OutOf(round, maxRoundCount);
}

// Also sets the wave that ShowTurnInfoPanel announces. SetMaxTurnCount leaves the label alone, so
// a new maximum appears with the next call here.
void FightUI::SetTurnNum(int wave) {
    TurnIndex = wave;
    turnNumLab->text = OutOf(wave, maxTrunCount);
}

void FightUI::SetTeamRange(int rage) {
    teamRangeLab->text = OutOf(rage, maxRangeCount);
    teamRangeSpr->Object().SetLocalScale({Quotient(static_cast<float>(rage), static_cast<float>(maxRangeCount)), 1, 1});
}

void FightUI::SetStar(int stars) {
    // The count falls by one with each sprite: for 2 stars, start1 and start2 are lit and start3
    // is not.
    for (const auto& star : {start1, start2, start3}) star->spriteName = stars-- > 0 ? starHave : starNotHave;
}

void FightUI::ShowSkill(const std::string& name) {
    SkillNameObj->SetActive(true);
    skillLab->text = name;
    ShowSkillName = true;
    ShowSkillNameIndex = 0;
}

void FightUI::ShowTurnInfoPanel() {
    // Waves count from 1 and the names from 0. The resize comes after the name, because it goes by
    // the new sprite.
    TurnNumSpr->spriteName = At(TurnNumArr, TurnIndex - 1);
    TurnNumSpr->MakePixelPerfect();
    ShowTrunCountGrid->Object().SetActive(true);
    ShowTurnInfo = true;
    ShowTurnInfoIndex = 0;
}

void FightUI::UpdateGoldSkillInfo(const RecordAttack& entry) {
    // The entry's delta holds the skill id here, and an id without a button is passed over.
    if (const auto skill = fazhenSkillDic.ValueOr(static_cast<int>(entry.delta))) skill->UpdateShowInfo(entry);
}

void FightUI::OnClick(Ref<SceneObject> button) {
    const std::string name = button->name;
    if (name == "pauseBtn" || name == "continueBtn") {
        SetPaused(name == "pauseBtn");
    } else if (name == "SpeedBtn") {
        SetSpeed(curTimeScale + speedStep > fastest ? slowest : curTimeScale + speedStep);
    } else if (name == "autoBtn") {
        autoState = !autoState;
        autoBtnSpr->spriteName = autoState ? autoSprName : notAutoSprName;
    } else if (name == "muteBtn") {
        muteState = !muteState;
        muteStateLab->text = muteState ? muteStateLab1 : muteStateLab2;
    } else if (name == "exitGameBtn") {
        LeaveBattle();
    } else if (name == "jumpBtn") {
        ShowNote("跳过战斗！");
    }
}

void FightUI::SetSpeed(float speed) {
    Time::SetScale(speed);
    curTimeScale = speed;
    curTimeIndex = InHalves(speed);
    // The slowest speed is 2 halves, so taking those off gives index 0 for speed 1, 1 for 1.5 and
    // 2 for 2.
    speedSpr->spriteName = At(speedSprNameArr, curTimeIndex - InHalves(slowest));
}

void FightUI::SetPaused(bool paused) const {
    maskSprObj->SetActive(paused);
    Time::SetScale(paused ? 0 : curTimeScale);
}

}  // namespace lantern
