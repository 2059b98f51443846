#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "battle/view/hud/fazhen_skill.h"
#include "platform/widgets/layout/grid.h"
#include "ui/gui_control.h"

namespace lantern {

/// The speed, auto-fight, sound, pause and skip buttons of `FightUI`.
struct FightButtons {
    Ref<SpriteWidget> speedSpr;
    std::vector<std::string> speedSprNameArr{"oneSpeed", "twoSpeed", "threeSpeed"};
    float curTimeScale = 1;
    float saveTimeScale = 1;
    /// The speed in halves.
    int curTimeIndex = 1;

    Ref<SpriteWidget> autoBtnSpr;
    bool autoState = true;
    std::string autoSprName = "imgGuaji";
    std::string notAutoSprName = "img_539";

    Ref<Label> muteStateLab;
    bool muteState = true;
    std::string muteStateLab1 = "声音：开";
    std::string muteStateLab2 = "声音：关";

    /// Covers the battle while it is paused.
    Ref<SceneObject> maskSprObj;
    Ref<SceneObject> jumpBtnObj;
};
BOOST_DESCRIBE_STRUCT(FightButtons, (),
                      (speedSpr, speedSprNameArr, curTimeScale, saveTimeScale, curTimeIndex, autoBtnSpr, autoState,
                       autoSprName, notAutoSprName, muteStateLab, muteState, muteStateLab1, muteStateLab2, maskSprObj,
                       jumpBtnObj))

/// Its round, wave, team rage, stars and frame rate.
struct FightCounters {
    /// The caption of the round.
    Ref<Label> huihelabel;
    Ref<Label> roundNumLab;
    int maxRoundCount = 20;
    Ref<Label> turnNumLab;
    int TurnIndex = 1;
    int maxTrunCount = 3;
    Ref<Label> teamRangeLab;
    Ref<SpriteWidget> teamRangeSpr;
    int maxRangeCount = 200;

    Ref<SpriteWidget> start1;
    Ref<SpriteWidget> start2;
    Ref<SpriteWidget> start3;
    std::string starHave;
    std::string starNotHave;

    bool showFpsLab = true;
    Ref<Label> fpsLabel;
    float fpsTimeCount = 0;
    int fpsCount = 0;
};
BOOST_DESCRIBE_STRUCT(FightCounters, (),
                      (huihelabel, roundNumLab, maxRoundCount, turnNumLab, TurnIndex, maxTrunCount, teamRangeLab,
                       teamRangeSpr, maxRangeCount, start1, start2, start3, starHave, starNotHave, showFpsLab,
                       fpsLabel))

/// Its banners for the wave and for a skill's name. Each is shown until its index reaches its count of fixed steps.
struct FightBanners {
    Ref<Grid> ShowTrunCountGrid;
    Ref<SpriteWidget> TurnNumSpr;
    std::vector<std::string> TurnNumArr{"sprNum_1", "spNum_2", "sprNum_3", "sprNum_4"};
    bool ShowTurnInfo = false;
    int ShowTurnInfoIndex = 0;
    int ShowTurnInfoCount = 20;

    Ref<SceneObject> SkillNameObj;
    Ref<Label> skillLab;
    bool ShowSkillName = false;
    int ShowSkillNameIndex = 0;
    int ShowSkillNameCount = 20;
};
BOOST_DESCRIBE_STRUCT(FightBanners, (),
                      (ShowTrunCountGrid, TurnNumSpr, TurnNumArr, ShowTurnInfo, ShowTurnInfoCount, SkillNameObj,
                       skillLab, ShowSkillName, ShowSkillNameCount))

/// A ready-made battle display, for a window template that wants one. The script of the window "FightUI" usually does
/// the same by itself.
class FightUI : public GUIControl, public FightButtons, public FightCounters, public FightBanners {
public:
    /// One anchor for each place of the team's skills.
    std::vector<Ref<SceneObject>> fazhenSkillPosList;
    /// The buttons by skill id.
    OrderedMap<int, Ref<FazhenSkill>> fazhenSkillDic;

    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;

    /// Takes the player's saved speed. A state of 1 hides the skip button.
    void InitShowInfo(int state);
    /// Saves the speed.
    void OnClose();

    void SetRoundNum(int round);
    void SetTurnNum(int wave);
    void SetMaxTurnCount(int waves) { maxTrunCount = waves; }
    void SetTeamRange(int rage);
    void SetStar(int stars);
    void ShowSkill(const std::string& name);
    void ShowTurnInfoPanel();
    void UpdateGoldSkillInfo(const RecordAttack& entry);

    using GUIControl::OnClick;
    /// The buttons go by their objects' names.
    void OnClick(Ref<SceneObject> button);

private:
    void AddSkillButton(int skillId, SceneObject& anchor);
    void SetSpeed(float speed);
    void SetPaused(bool paused) const;
};
BOOST_DESCRIBE_STRUCT(FightUI, (GUIControl, FightButtons, FightCounters, FightBanners),
                      (fazhenSkillPosList, InitShowInfo, OnClose, SetRoundNum, SetTurnNum, SetMaxTurnCount,
                       SetTeamRange, SetStar, ShowSkill, ShowTurnInfoPanel, UpdateGoldSkillInfo,
                       (void(Ref<SceneObject>))OnClick))

}  // namespace lantern
