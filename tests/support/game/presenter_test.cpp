#include "support/game/presenter_test.h"

#include "base/text.h"
#include "config/rows/display.h"
#include "core/states/states.h"
#include "net/messages/record.pb.h"
#include "support/engine/frames.h"
#include "support/game/messages.h"

namespace lantern {
namespace {

using enum PrefabsFactory::CacheType;

// The clips name three files that `AddTemplates` supplies: `loop.json` and `hold.json` last 1
// second, `once.json` 0.3. The effect rows and the bone component find the child "chest" by its
// name, so a renamed child needs both changed.
constexpr const char* figure = R"({
  "components": [
    {"class": "AnimationPlayer", "defaultClip": "stand", "clips": {
      "stand": "loop.json", "move": "loop.json", "stun": "loop.json", "die": "hold.json",
      "appear": "once.json", "attack1": "once.json", "bruise1": "once.json"}},
    {"class": "RoleBonePos", "self": "/", "chest": "chest"},
    {"class": "SetActiveByAniClip", "OpenObj": "mark"}],
  "children": [
    {"name": "HpPos", "localPosition": [0, 2, 0]},
    {"name": "chest", "localPosition": [0, 1, 0], "components": [{"class": "RoleMeta"}]},
    {"name": "mark", "active": false}]})";

// Several fields share a child: "icon" serves as `campSpr` and `classesSpr`, and "number" as
// `powerNum` and `powerNumObj`. A check on one of them therefore sees what was last written
// through the other.
constexpr const char* bar = R"({
  "components": [{"class": "Panel"}, {"class": "HpBarManager",
    "hpBar": "fill", "hpAddBar": "trail", "campSpr": "icon", "classesSpr": "icon", "buffSprList": ["buff1", "buff2"],
    "jewelSkillObj": "jewel", "powerBeans": ["bean1", "bean2"], "powerNum": "number", "powerNumObj": "number"}],
  "children": [
    {"name": "fill", "from": "sprite.json"}, {"name": "trail", "from": "sprite.json"},
    {"name": "icon", "from": "sprite.json"}, {"name": "number", "from": "sprite.json"}, {"name": "jewel"},
    {"name": "buff1", "from": "sprite.json"}, {"name": "buff2", "from": "sprite.json"},
    {"name": "bean1", "from": "sprite.json", "children": [{"name": "core"}, {"name": "glow"}]},
    {"name": "bean2", "from": "sprite.json", "children": [{"name": "core"}, {"name": "glow"}]}]})";

constexpr const char* number = R"({"components": [{"class": "AnimationPlayer"}], "children": [
  {"name": "sprite", "components": [{"class": "SpriteWidget"}]}, {"name": "text", "components": [{"class": "Label"}]}]})";

// Gives the slots as JSON children joined by commas, without the brackets. Names count from 1
// while slots count from 0, and lanes 0, 1 and 2 land at x -2, 0 and 2. The first `laneCount`
// slots stand at `frontZ` and the rest at `backZ`: with the prefix "myPos_", slot 0 is "myPos_1"
// at z -2.
std::string Slots(const std::string& prefix, int frontZ, int backZ) {
    std::vector<std::string> slots;
    for (int slot = 0; slot < slotCount; ++slot) {
        slots.push_back(
            fmt::format(R"({{"name": "{}{}", "localPosition": [{}, 0, {}], "children": [{{"name": "row"}}]}})", prefix,
                        slot + 1, LaneOf(slot) * 2 - 2, slot < laneCount ? frontZ : backZ));
    }
    return Join(slots, ",");
}

void AddTemplates(const TestContent& content) {
    content.AddTemplate(ROLE, "figure", figure,
                        {{"loop.json", R"({"length": 1, "wrap": "Loop"})"},
                         {"hold.json", R"({"length": 1, "wrap": "Hold"})"},
                         {"once.json", R"({"length": 0.3})"}});
    content.AddTemplate(PREFAB, "HpPowerPrefabs", bar,
                        {{"sprite.json", R"({"components": [{"class": "SpriteWidget"}]})"}});
    content.AddTemplate(PREFAB, "NorFont", number);
    content.AddTemplate(PREFAB, "buffTips", R"({"components": [{"class": "Label"}]})");
    content.AddTemplate(PREFAB, "ModelParent", "{}");
    content.AddTemplate(UIPREFAB, "BattleStartPrefab", "{}");
    content.AddTemplate(EFFECT, "skillcamera", R"({"components": [{"class": "Camera"}]})");
    for (const char* name : {"targetdisplay_enemy", "targetdisplay_friend"}) {
        content.AddArchive("Effect/general/", name, {{fmt::format("{}.json", name), "{}"}});
    }
    for (const char* name : {"spark", "arrow", "ice"}) content.AddTemplate(EFFECT, name, R"({"layer": 13})");

    content.AddTemplate(MAPPREFAB, "startPos", R"({"children": [)" + Slots("startPos_", -12, -14) + "]}");
    content.AddTemplate(MAPPREFAB, "rolePos",
                        R"({"components": [{"class": "rolePos_Camera"}], "children": [
        {"name": "cameraPos"}, {"name": "myFront"}, {"name": "enemyFront"}, {"name": "myTeamCenter"},
        {"name": "enemyTeamCenter"},)" +
                            Slots("myPos_", -2, -4) + "," + Slots("enemyPos_", 2, 4) + "]}");
    // The lift does not play by itself, so it stays at height 0 until something starts its clip
    // "up", which raises it to 5.
    content.AddTemplate(SCENE, FightStage().sceneName, R"({"children": [{"name": "lift", "components": [
        {"class": "AnimationPlayer", "clips": {"up": "up.json"}, "defaultClip": "up", "playAutomatically": false}]}],
        "components": [{"class": "SceneLoad", "Elevators": ["lift"]}]})",
                        {{"up.json", R"({"tracks": [{"field": "localPosition.y", "keys": [[0, 0], [1, 5]]}]})"}});
}

}  // namespace

PresenterTest::PresenterTest() {
    InstallGameStates();
    manager.SetState(std::make_shared<GameState>(GameStatus::HOME));  // there is no city here
    server.ConnectClient();
    AddTemplates(windows);
    SetMap("");
    for (const char* name : {"LoadingUI", "FightUI", "FightDragCameraUI", "FightUI_ShowSkillName", "FightResultUI_pvp",
                             "UseSkillUI", "ShowBossUI", "TalkUI"}) {
        windows.AddRecorder(name);
    }
    manager.defaultHeroID = hero;
    game->CurrentFightTypeEnum = FightType::NORMAL;
    PutRow(ConfigRoleResourceTable{.id = model, .resourceName = "figure", .bornList = {{0, 0}}});
    // Works on a copy of the row, so that all its other values stay as they were and only the
    // model changes to the figure above.
    ConfigMonster shownMonster = *ConfigMonster::Get(monster);
    shownMonster.resourceID = model;
    PutRow(shownMonster);
    // `continueTime` counts tenths of a second: 5 is half a second and 3 is 0.3 seconds.
    PutRow(ConfigEffectTable{.id = spark, .name = "spark", .createEffectPos = "chest", .continueTime = 5});
    PutRow(ConfigEffectTable{.id = arrow, .name = "arrow", .createEffectPos = "chest", .continueTime = 3});
    PutRow(ConfigEffectTable{.id = ice, .name = "ice", .effectInitPos = 1, .createEffectPos = "self", .isFrozen = 1});
    // The hit comes at step 4 of the 8 in `atkAllTime`; the other two hit times are 0.
    // `byAtkEffectId` is the id of `spark` as text, so the two must change together.
    PutRow(ConfigAtkTypeModel{.id = usualRow,
                              .atkAni = 1,
                              .atkAllTime = 8,
                              .beAtkTime = {4, 0, 0},
                              .battackAni = 1,
                              .byAtkEffectId = "1",
                              .nearAtkPosOffset = "0,0,-1",
                              .startHide = -1});
}

void PresenterTest::SetMap(const std::string& settings, int groups) const {
    std::string anchors = R"({"name": "StartPos"},
        {"name": "TransPos1", "children": [{"name": "CameraTransPos", "localPosition": [0, 0, 15]}]})";
    // The groups are numbered from 1 but placed from 0: three of them give "rolePos_1" at z 0,
    // "rolePos_2" at 30 and "rolePos_3" at 60.
    for (int i = 0; i < groups; ++i) {
        anchors += fmt::format(R"(, {{"name": "rolePos_{}", "localPosition": [0, 0, {}]}})", i + 1, 30 * i);
    }
    // The comma before `settings` is added only when there are some, since a trailing comma would
    // spoil the JSON of the component.
    windows.AddTemplate(MAPPREFAB, FightStage().mapName,
                        fmt::format(R"({{"components": [{{"class": "MapManager"{}{}}}],
                            "children": [{{"name": "root"}}, {{"name": "RolePosPrefab", "children": [{}]}}]}})",
                                    settings.empty() ? "" : ", ", settings, anchors),
                        {{"enter.json", R"({"tracks": [{"field": "localPosition.z", "keys": [[0, -9], [1, 0]]}]})"}});
}

// Each wave becomes one `turnList` of the record, in order, so two waves give `myTeam { pid: 1 }
// turnList {...} turnList {...}`. Text that does not parse throws, but only after the fight type
// has been saved in the session.
void PresenterTest::SetReplay(FightType type, const std::vector<std::string>& waves) const {
    std::string record = "myTeam { pid: 1 }";
    for (const std::string& wave : waves) record += " turnList {" + wave + "}";
    game->SaveAreanFightResult(static_cast<int>(type), 1);
    game->AnalysisFightArena(*FromText<protobuf::PBRecordInfo>(record));
}

void PresenterTest::Enter(GameStatus status) const {
    manager.SwitchThroughChange(status);
    // Waits for the end of `CHANGE` and not for `status` itself, so that arriving in another state
    // fails the check below at once instead of running into the time limit. A failed `ASSERT_EQ`
    // leaves only this method; the test goes on.
    StepUntil([&] { return manager.Status() != GameStatus::CHANGE; });
    ASSERT_EQ(manager.Status(), status);
}

// The condition is looked at before each step, so one that already holds costs no frame, and one
// that comes true with the very last frame still counts. The limit is in frames of game time, not
// in real time.
void PresenterTest::StepUntil(const std::function<bool()>& holds) const {
    for (int frames = 0; !holds(); ++frames) {
        if (frames == 300 * Time::framesPerSecond) {
            throw Error("the presenter is stuck in state {}", static_cast<int>(renderer.State()));
        }
        StepFrames();
    }
}

// The state is compared between steps only, so one that is entered and left within a single step
// goes unnoticed and the wait runs on.
void PresenterTest::StepUntil(State state) const {
    StepUntil([&] { return renderer.State() == state; });
}

void PresenterTest::PlayToEnd() const {
    StepUntil([&] { return renderer.HasEnded(); });
}

// Walks the trees of all roots and compares whole names, so "arrow" does not count an object named
// "arrow2".
int PresenterTest::CountOf(const std::string& name) {
    int count = 0;
    for (const auto& root : World::Instance().Roots()) {
        for (const auto& object : root->Tree()) count += object->name == name ? 1 : 0;
    }
    return count;
}

}  // namespace lantern
