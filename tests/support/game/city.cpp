/*
 * Writes a miniature city as JSON templates and config rows, and then drives the game into it.
 * `AddContent` stores scenes, player controls, name plates and figures through `TestContent`, and
 * `Enter` switches the game state and steps frames until the city is reached. `Enter` stores
 * nothing itself, so the content has to be there first. The templates refer to each other and to
 * their own children by name, so a renamed node must be changed wherever a path mentions it.
 */
#include "support/game/city.h"

#include "config/rows/display.h"
#include "config/rows/pet.h"
#include "config/rows/story.h"
#include "config/rows/text.h"
#include "core/game_manager.h"
#include "core/states/states.h"
#include "support/config/tables.h"
#include "support/engine/frames.h"

namespace lantern::town {
namespace {

// The nodes that the controls and the wandering players have in common. Templates take it in with
// "from", so their archives must carry it as "party.json".
constexpr const char* party = R"({"children": [
    {"name": "agent", "components": [{"class": "NavAgent"}, {"class": "BoxCollider", "center": [0, 1, 0], "size": [1, 2, 1]}]},
    {"name": "follower", "components": [{"class": "NavAgent", "avoidancePriority": 70}, {"class": "CityPlayerState", "agent": "."}]},
    {"name": "pet", "components": [{"class": "NavAgent", "avoidancePriority": 70}, {"class": "CityPlayerState", "agent": "."}]}]})";

// The "name", "titleName" and "titleSpr" fields hold the names of the children below, which must
// stay the same on both sides.
constexpr const char* plate = R"({"layer": 5,
    "components": [{"class": "Panel"}, {"class": "HeadTitle", "name": "name", "titleName": "title", "titleSpr": "picture"}],
    "children": [{"name": "name", "components": [{"class": "Label", "effect": "Outline"}]},
                 {"name": "title", "components": [{"class": "Label"}]},
                 {"name": "picture", "components": [{"class": "SpriteWidget"}, {"class": "UISpriteAnimation"}]}]})";

// Both city modes use this layout and differ in the class of the root component. Its fields find
// nodes by path, such as "pivot/RoleCamera". The flat camera's mask 32 is 1 << 5, the bit of layer
// 5, where the canvas and the stick are; RoleCamera's 4097 is 4096 + 1, which leaves that layer
// out. The flat part sits at a height of 5000, far from the ground. Its camera stands at z = -5
// and reaches 20 units, enough for the canvas at z = 0 and UIControl at z = 1.
std::string Controller(const std::string& className) {
    return R"({"from": "party.json", "components": [{"class": ")" + className + R"(", "PlayerAgent": "agent",
        "NPC": "follower", "PetNPC": "pet", "Ride": "mount", "bindCamera": "pivot/RoleCamera", "CityUICamera": "flat",
        "ControlCanvas": "canvas", "joystick": "canvas/stick", "ScenePlayer": "wanderers", "showplayer": "slots",
        "InitRota": [0, 180, 0]}],
      "children": [
        {"name": "mount", "components": [{"class": "CityPlayerState"}]}, {"name": "wanderers"},
        {"name": "slots", "children": [{"name": "a", "children": [{"name": "empty"}]},
                                       {"name": "b", "children": [{"name": "empty"}]},
                                       {"name": "c", "children": [{"name": "empty"}]}]},
        {"name": "pivot", "localEuler": [0, 180, 0], "children": [
            {"name": "RoleCamera", "localPosition": [0, 0, -6], "components": [{"class": "Camera", "cullingMask": 4097}]}]},
        {"name": "flat", "localPosition": [0, 5000, -5], "components": [
            {"class": "Camera", "orthographic": true, "order": 5, "clearMode": "Depth", "cullingMask": 32, "farClip": 20}]},
        {"name": "UIControl", "layer": 5, "localPosition": [0, 5000, 1], "components": [
            {"class": "BoxCollider", "size": [4000, 0, 0]}, {"class": "BoxCollider", "size": [4000, 0, 0]},
            {"class": "DragScreen", "mOnDragObj": "/"}]},
        {"name": "canvas", "layer": 5, "localPosition": [0, 5000, 0], "components": [{"class": "Panel"}], "children": [
            {"name": "stick", "layer": 5, "localPosition": [-500, -200, 0], "components": [
                {"class": "BoxCollider", "size": [200, 200, 0]}, {"class": "Joystick", "agent": "agent"}]}]}]})";
}

// The ground box is 1 high and centred at -0.5, so its top lies at 0; 200 units across, it reaches
// from -100 to 100 on x and z. The root's name is a parameter because the two modes' scenes differ
// in it.
std::string Scene(const std::string& root) {
    return R"({"children": [{"name": "Directional light", "localEuler": [40, 120, 0]},
        {"name": ")" +
           root + R"(", "components": [{"class": "SetEnvSitting"}], "children": [{"name": "ground", "components": [
            {"class": "BoxCollider", "center": [0, -0.5, 0], "size": [200, 1, 200]},
            {"class": "NavSurface", "settings": {"cellSize": 1}}]}]}]})";
}

// Stores a figure that has exactly two clips, "move" and the given idle one, which is also its
// default. Both names point to the same looping track, so a test can tell them apart by the clip's
// name but not by the motion.
void AddFigure(const TestContent& content, PrefabsFactory::CacheType cache, const std::string& name,
               const std::string& idle) {
    // For the idle clip "stand" this gives {"move": "loop.json", "stand": "loop.json"}.
    const std::string clips = R"({"move": "loop.json", ")" + idle + R"(": "loop.json"})";
    content.AddTemplate(
        cache, name,
        R"({"components": [{"class": "AnimationPlayer", "defaultClip": ")" + idle + R"(", "clips": )" + clips +
            R"(}], "children": [
            {"name": "skin", "components": [{"class": "SkinnedMeshRenderer", "mesh": "quad", "materials": ["toon.json"]}]},
            {"name": "aura", "layer": 16, "components": [{"class": "ParticleSystem"}]}]})",
        {{"toon.json", R"({"shader": "Vantor/ForceToon"})"}, {"loop.json", R"({"wrap": "Loop", "tracks": [
                            {"path": "skin", "field": "localPosition.y", "keys": [[0, 1], [1, 1.1]]}]})"}});
}

void PutCityRows() {
    // Each resource name must match a figure that `AddContent` stores, since the row holds no more
    // than the name.
    PutRows<ConfigRoleResourceTable>({{.id = avatar, .resourceName = "gunman"},
                                      {.id = knight, .resourceName = "knight"},
                                      {.id = stranger, .resourceName = "stranger"},
                                      {.id = fox, .resourceName = "fox"},
                                      {.id = owl, .resourceName = "owl"}});
    // The fox is pet and resource under one id. The owl gets no row here, which leaves it a
    // resource without a pet.
    PutRows<ConfigPet>({{.id = fox, .name = "Fox", .resourceId = fox, .stand1 = "stand1", .move = "move"}});
    PutRows<ConfigUIText>({{.id = 1231, .text = "{0}'s {1}"}});
}

}  // namespace

void AddContent(const TestContent& content) {
    using Cache = PrefabsFactory;
    PutCityRows();
    content.AddTemplate(Cache::SCENE, "MainCityScene", Scene("MainCity"));
    content.AddTemplate(Cache::SCENE, "MainCitySceneSuperPlanA", Scene("MainCityRoot"));
    content.AddTemplate(Cache::PREFAB, "MainCityChangeGameObj", "{}");
    // The parent "taskPos" is moved by 9 on each axis, so a point's local and world positions
    // differ: "1" is at (7.5, 0, -17.9) locally but at (16.5, 9, -8.9) from the template's root.
    // Whoever mixes up the two gets visibly different numbers.
    content.AddTemplate(Cache::PREFAB, "MainCityObj", R"({"children": [
        {"name": "taskPos", "localPosition": [9, 9, 9], "children": [
            {"name": "1", "localPosition": [7.5, 0, -17.9]}, {"name": "2", "localPosition": [7.5, 0, -45]}]},
        {"name": "sceneplayerPos", "children": [
            {"name": "0", "localPosition": [-10, 0, -30]}, {"name": "1", "localPosition": [0, 0, -25]},
            {"name": "2", "localPosition": [10, 0, -30]}, {"name": "3", "localPosition": [15, 0, -25]},
            {"name": "4", "localPosition": [20, 0, -30]}]}]})");
    // The controls name "party.json" in "from", so it goes into the same archive; the same holds
    // for ScenePlayerRole below.
    content.AddTemplate(Cache::PREFAB, "CityControl", Controller("CityPlayerControl"), {{"party.json", party}});
    content.AddTemplate(Cache::PREFAB, "CityControlChangeGame", Controller("CityPlayerControlChangeGame"),
                        {{"party.json", party}});
    content.AddTemplate(Cache::PREFAB, "ScenePlayerRole", R"({"from": "party.json", "components": [
        {"class": "SceneplayerManager", "PlayerAgent": "agent", "NPC": "follower", "PetNPC": "pet"}]})",
                        {{"party.json", party}});
    content.AddTemplate(Cache::PREFAB, "TitleColor", R"({
        "components": [{"class": "FontColorManager", "Labs": [{"Label": "big"}]}],
        "children": [{"name": "big", "components": [{"class": "Label", "fontSize": 44}]}]})");
    for (const char* name : {"PlayerTitle", "NpcTitle"}) content.AddTemplate(Cache::PREFAB, name, plate);
    // "Nova_gunman" has a figure but no resource row of its own above.
    for (const char* name : {"gunman", "knight", "Nova_gunman"}) AddFigure(content, Cache::ROLE, name, "stand1");
    // Its idle clip is "stand" where the role figures above have "stand1", so asking it for
    // "stand1" finds no such clip.
    AddFigure(content, Cache::ROLE, "stranger", "stand");
    for (const char* name : {"fox", "owl"}) AddFigure(content, Cache::PET, name, "stand");
}

// The states are installed before the switch, which needs them to run.
void Enter() {
    InstallGameStates();
    GameManager& game = GameManager::Instance();
    game.SwitchThroughChange(GameStatus::HOME);
    // The status is checked before each step, so no frame passes once the city is reached. The
    // limit counts frames and not wall time: ten seconds' worth at the nominal rate, however
    // slowly the machine runs them.
    for (int frame = 0; game.Status() != GameStatus::HOME; ++frame) {
        if (frame == 10 * Time::framesPerSecond) throw Error("the city was not entered");
        StepFrames();
    }
}

}  // namespace lantern::town
