/*
 * Gives scripts helpers that act on scene objects: colours, sprites, animations, prefabs, layers
 * and zoom. Two functions fill one table each, Database and CommonFunManager, and a single binding
 * block runs them both. Helpers that are tasks are handed to GameManager to start.
 */
#include "data/scene_helpers.h"

#include "bindings/singleton_field.h"
#include "core/game_manager.h"
#include "data/control_helpers.h"
#include "features/common/objects.h"
#include "features/common/screen_measures.h"
#include "features/common/templates.h"
#include "platform/lua/binding.h"
#include "platform/widgets/pictures/sprite_widget.h"

namespace lantern {
namespace {

// The using directive stays inside this function for a reason: SetColor exists in both namespaces,
// and with both directives in one scope the bare name would be ambiguous.
void BindDatabaseHelpers(lua::State& state) {
    using namespace Database;
    using Name = const std::string&;
    // SetAtlas is bound twice, with and without the optional string, and lua::Taking picks the
    // overload. SetRedPacket returns the started task to the script.
    lua::Facade(state, "Database")
        .Op("ModificationSpeed", &ModificationSpeed)
        .Op("GetAnimation", &GetAnimation)
        .Op("SetAnimation", &SetAnimation)
        .Op("SetTalkHeroTexAni", &SetTalkHeroTexAni)
        .Op("SetColor", &SetColor)
        .Op("SetPos", &SetPos)
        .Op("SetAtlas", lua::Taking<SpriteWidget&, Name>(&SetAtlas))
        .Op("SetAtlas", lua::Taking<SpriteWidget&, Name, const std::optional<std::string>&>(&SetAtlas))
        .Op("SetTeamInfo", &SetTeamInfo)
        .Op("PlayOrPauseTween", &PlayOrPauseTween)
        .Op("SetImg", &SetImg)
        .Op("CallScrollGridFunction", &CallScrollGridFunction)
        .Op("CreatRedPacket", &CreatRedPacket)
        .Op("SetRedPacket", [] { return GameManager::Instance().StartTask(SetRedPacket()); });
}

void BindCommonHelpers(lua::State& state) {
    using namespace CommonFunManager;
    // InitNormalPrefab wants a pointer, so its lambda passes the address of the object it
    // receives. GetScreenSize gives the native value and GetScreenSizeLua the same result as a
    // table. GetZoomValue is registered as a variable, while SetZoomValue is a function to call.
    lua::Facade(state, "CommonFunManager")
        .Op("ChangeLayerIncludeChildren", &ChangeLayerIncludeChildren)
        .Op("DelObject", [](SceneObject& obj, float time) { obj.Destroy(time); })
        .Op("DelChildren", &DelChildren)
        .Op("SetMeshRender", &SetMeshRender)
        .Op("SetHeroCamp", &SetHeroCamp)
        .Op("SetHeroClasses", &SetHeroClasses)
        .Op("ChangeUISprite", &ChangeUISprite)
        .Op("ChangeSprite",
            [](const std::string& spriteName, SpriteWidget& sprite, bool isSnap) {
                // The started task is not returned, so unlike with SetRedPacket a script has
                // nothing to wait on here.
                GameManager::Instance().StartTask(ChangeSprite(spriteName, &sprite, isSnap));
            })
        .Op("SetLabelPivot", &SetLabelPivot)
        .Op("SetColor", &SetColor)
        .Op("ChangeAniState", &ChangeAniState)
        .Constant("animationSpeedConstant", animationSpeedConstant)
        .Op("SetAnimationSpeed", &SetAnimationSpeed)
        .Op("PlayAnim", &PlayAnim)
        .Op("SkillShowPlayAni", &SkillShowPlayAni)
        .Op("SetAniAndSpeed", &SetAniAndSpeed)

        .Op("CreatePrefab", &CreatePrefab)
        .Op("InitNormalPrefab", [](SceneObject& go) { InitNormalPrefab(&go); })
        .Op("InitNormalPrefabHaveParent", &InitNormalPrefabHaveParent)
        .Op("CreatePrefabEx", &CreatePrefabEx)
        .Op("LoadGuidPre", &LoadGuidPre)
        .Op("Yabiao", &Yabiao)
        .Op("CheckLuaPlus", &CheckLuaPlus)

        .Variable("zoomValue", FieldOfInstance(&ScreenZoom::zoomValue))
        .Variable("GetZoomValue", &GetZoomValue)
        .Op("SetZoomValue", &SetZoomValue)
        .Op("GetResolutionRatio", lua::AsTable(&GetResolutionRatio))
        .Op("GetScreenSize", &GetScreenSize)
        .Op("GetScreenSizeLua", lua::AsTable(&GetScreenSize))
        .Op("SetScViewClipping", &SetScViewClipping);
}

}  // namespace

SCRIPT_BINDINGS(SceneHelpers) {
    // The two calls fill different tables, so neither relies on the other having run.
    BindDatabaseHelpers(state);
    BindCommonHelpers(state);
}

}  // namespace lantern
