/*
 * Tests the battle's on-screen controls without their real layout. The fixture hangs plain labels,
 * sprites and objects on a FightUI by hand; a test then sends it clicks or values and reads what
 * reached the widgets, the time scale, the settings or the server. The team skill buttons are made
 * from a small template in the window cache, and their ids come from the formation in the
 * renderer's recordTurn.
 */
#include "battle/view/hud/fight_ui.h"

#include "config/rows/text.h"
#include "features/common/settings_stores.h"
#include "net/messages/fight.pb.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "support/engine/frames.h"
#include "support/game/presenter_test.h"

namespace lantern {
namespace {

class FightDisplay : public PresenterTest {
protected:
    static constexpr int teamSkill = 950;

    FightDisplay() {
        PutRow(ConfigUIText{.id = 2801, .text = "Round"});
        windows.CacheTemplate(PrefabsFactory::PREFAB, "FazhenSkillPrefab", R"({"components": [{"class": "BoxCollider"},
            {"class": "FazhenSkill", "rangeValueLab": "cost", "skillTexture": "icon", "cdLab": "wait", "maskSpr": "mask"}],
            "children": [{"name": "cost", "components": [{"class": "Label"}]}, {"name": "wait", "components": [{"class": "Label"}]},
                         {"name": "icon", "components": [{"class": "TextureWidget"}, {"class": "ChangeTexture"}]},
                         {"name": "mask", "components": [{"class": "SpriteWidget"}]}]})");
        renderer.recordTurn = std::make_shared<RecordTurn>();
        ui = SceneObject::Create("display")->Add<FightUI>();
        for (auto* label : {&ui->huihelabel, &ui->roundNumLab, &ui->turnNumLab, &ui->teamRangeLab, &ui->fpsLabel,
                            &ui->skillLab, &ui->muteStateLab}) {
            *label = NewPart()->Add<Label>();
        }
        for (auto* sprite :
             {&ui->speedSpr, &ui->autoBtnSpr, &ui->teamRangeSpr, &ui->start1, &ui->start2, &ui->start3}) {
            *sprite = NewPart()->Add<SpriteWidget>();
        }
        for (auto* object : {&ui->maskSprObj, &ui->jumpBtnObj, &ui->SkillNameObj}) *object = NewPart();
        ui->ShowTrunCountGrid = NewPart()->Add<Grid>();
        ui->fazhenSkillPosList = {NewPart(), NewPart(), NewPart()};
    }

    Ref<SceneObject> NewPart() const { return SceneObject::Create("part", ui->Object()); }
    // A click arrives as a message that carries an object with the button's name, so the name
    // alone decides what happens.
    void Press(const std::string& button) const { ui->Object().SendMessage("OnClick", SceneObject::Create(button)); }

    Ref<FightUI> ui;
};

TEST_F(FightDisplay, CyclesPausesAndSavesTheSpeed) {
    CommonFunManager::PlayerSettings()->GameSpeed = 3;
    ui->InitShowInfo(0);
    // One run in order, not separate cases: the saved 3 outlasts autoBtn, SpeedBtn then goes
    // through 1, 1.5 and 2, and the pause in between returns to 1.5. The sprite stays at twoSpeed
    // during the pause.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"autoBtn", 3, "threeSpeed"}, {"SpeedBtn", 1, "oneSpeed"},      {"SpeedBtn", 1.5, "twoSpeed"},
        {"pauseBtn", 0, "twoSpeed"},  {"continueBtn", 1.5, "twoSpeed"}, {"SpeedBtn", 2, "threeSpeed"}};
    for (const auto& [button, scale, sprite] : cases) {
        Press(button);
        EXPECT_EQ(Time::Scale(), scale) << button;
        EXPECT_EQ(ui->speedSpr->spriteName, sprite) << button;
    }
    ui->OnClose();
    EXPECT_EQ(CommonFunManager::PlayerSettings()->GameSpeed, 2);
}

TEST_F(FightDisplay, ShowsItsCountersAndItsBannerForAWhile) {
    ui->starHave = "lit";
    StepFrames();
    ui->SetStar(2);
    ui->SetTeamRange(50);
    ui->ShowSkill("Dawn");
    EXPECT_EQ(ui->start2->spriteName + "," + ui->start3->spriteName, "lit,");
    EXPECT_EQ(ui->roundNumLab->text + " " + ui->teamRangeLab->text, "1/20 50/200");
    // 50 of 200 is a quarter of the bar's width.
    EXPECT_EQ(ui->teamRangeSpr->Object().LocalScale().x, 0.25F);
    // The banner stays for 20 fixed steps, or one second: it is still there after 19 and gone with
    // the next.
    StepFixed(19);
    EXPECT_TRUE(ui->SkillNameObj->IsActive());
    StepFixed();
    EXPECT_FALSE(ui->SkillNameObj->IsActive());
}

TEST_F(FightDisplay, GivesEachTeamSkillAButtonWithItsCooldown) {
    const LogCapture log;
    // Filled before StepFrames, in which the display builds its buttons. The 0 leaves the first
    // place empty, and the repeated 950 is reported in the log.
    renderer.recordTurn->atkFormation = {0, teamSkill, teamSkill};
    StepFrames();
    EXPECT_THAT(log.errors, testing::Contains("有相同的法阵ID:950"));
    EXPECT_EQ(ui->fazhenSkillPosList[0]->ChildCount(), 0);
    const auto button = ui->fazhenSkillPosList[1]->Require("950")->Require<FazhenSkill>();
    // A wait of 2 shows its number and the mask. The 0 comes second, so that there is something
    // for it to clear.
    for (const auto& [rounds, text] : {std::pair{2, "2"}, {0, ""}}) {
        ui->UpdateGoldSkillInfo({.delta = teamSkill, .last = rounds});
        EXPECT_EQ(button->cdLab->text, text);
        EXPECT_EQ(button->maskSpr->Object().IsActive(), rounds > 0);
    }
}

TEST_F(FightDisplay, LeavesAPausedBattle) {
    Press("pauseBtn");
    // The exit comes while the time scale is 0, so it must not depend on game time going on.
    Press("exitGameBtn");
    EXPECT_EQ(server.Expect<protobuf::PBExitFightRequest>()->type(), 1);
    EXPECT_TRUE(renderer.HasEnded());
    EXPECT_EQ(manager.NextStatus(), GameStatus::HOME);
}

}  // namespace
}  // namespace lantern
