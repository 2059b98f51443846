/*
 * Connects Lua to the behaviours of several feature scenes: the card draw, the fairyland map, the
 * escort map, the guild scenes and others. Some are published as classes, with `Instance` where
 * scripts need to reach the running one. Others are reached through flat functions of `Database`
 * and `CommonFunManager`, which find the scene's instance or the component of a passed object and
 * forward the call. `BindCardDraw` and `BindFairyland` hold the two larger groups, and the block
 * at the end runs them and adds the rest.
 */
#include "features/scenes/alliance_map.h"
#include "features/scenes/card_draw.h"
#include "features/scenes/escort_map.h"
#include "features/scenes/fairyland_map.h"
#include "features/scenes/formation_map.h"
#include "features/scenes/fortress.h"
#include "features/scenes/guild_hall.h"
#include "features/scenes/tower_map.h"
#include "platform/engine/render/material.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

/// An operation of the scene's behaviour, as one of a facade.
template <class T, class Result, class... Args>
auto OfScene(Result (T::*operation)(Args...)) {
    // Captures only the member pointer and looks the instance up on each call, so an operation can
    // be bound before its scene exists. By the time a script calls it the instance must be there,
    // as it is dereferenced at once.
    return [operation](Args... args) { return ((*T::Instance()).*operation)(args...); };
}

// Gives the card's mover its route and speed. The mover is a component of the passed object, not a
// single instance, so several cards can move at once.
void GetCardMoves(SceneObject& obj, Vec3 targetPos, Vec3 startPos, float speed, Vec3 pos) {
    const auto mover = obj.Get<GetCardMove>();
    // An object without the component is left as it is, and the script gets no error.
    if (!mover) return;
    mover->targetPos = targetPos;
    // The height comes from `pos`, the rest from `startPos`: a start of (1, 2, 3) with a `pos.y`
    // of 5 gives (1, 5, 3). The x and z of `pos` are not used.
    mover->starPos = {startPos.x, pos.y, startPos.z};
    mover->speed = speed;
}

void GetTexture(SceneObject& obj) {
    // Does nothing for an object that has no `GetCardAniScripts`.
    if (const auto card = obj.Get<GetCardAniScripts>()) card->CardChangeTexture();
}

void BindCardDraw(lua::State& state) {
    lua::Class<GetCardManager>(state, "GetCardManager").Instance();
    lua::Class<GetCardCallScript>(state, "GetCardCallScript").Instance();
    lua::Class<GetCardAniScripts>(state, "GetCardAniScripts");
    lua::Class<GetCardMove>(state, "GetCardMove");
    // The first two operations act on the object they are given, the others on the one
    // `GetCardCallScript` instance. `SetFxObjActive` is written out because it reaches through a
    // field, which `OfScene` cannot do.
    lua::Facade(state, "Database")
        .Op("GetCardMoves", &GetCardMoves)
        .Op("GetTexture", &GetTexture)
        .Op("PlayAniClip", OfScene(&GetCardCallScript::PlayAniClip))
        .Op("PlayAni", OfScene(&GetCardCallScript::PlayAni))
        .Op("StopAni", OfScene(&GetCardCallScript::StopAni))
        .Op("GetAniClipTime", OfScene(&GetCardCallScript::GetAniClipTime))
        .Op("SetObjActive", OfScene(&GetCardCallScript::SetObjActive))
        .Op("SetFxObjActive", [](bool shown) { GetCardCallScript::Instance()->fxObj->SetActive(shown); })
        .Op("SetAudio", OfScene(&GetCardCallScript::SetAudio))
        .Op("PlaySound", OfScene(&GetCardCallScript::PlayerSound))
        .Op("SetPos", OfScene(&GetCardCallScript::SetPos));
    // The camera operations go to `GetCardManager`, a different behaviour from the one that plays
    // the clips above.
    lua::Facade(state, "CommonFunManager")
        .Op("SetCameraPos", OfScene(&GetCardManager::SetCameraPos))
        .Op("StartCameraMove", OfScene(&GetCardManager::StartCameraMove))
        .Op("StartCameraMoveOut", OfScene(&GetCardManager::StartCameraMoveOut));
}

void BindFairyland(lua::State& state) {
    using Object = Ref<SceneObject>;
    lua::Class<ModelInfo>(state, "ModelInfo");
    // `AddShowModel` is bound twice under one name, and the two forms differ in the first
    // argument: a number or a scene object. `Taking` spells out the parameters to pick the C++
    // overload, since a bare member pointer would be ambiguous.
    lua::Class<FairylandMap>(state, "FairylandMap")
        .Instance()
        .Field("hero", &FairylandMap::hero)
        .Field("roadlines", &FairylandMap::roadlines)
        .Method("AddShowModel", lua::Taking<int, Held<ModelInfo>, Object>(&FairylandMap::AddShowModel))
        .Method("AddShowModel", lua::Taking<Object, Held<ModelInfo>, Object>(&FairylandMap::AddShowModel));
}

}  // namespace

SCRIPT_BINDINGS(FeatureScenes) {
    BindCardDraw(state);
    BindFairyland(state);
    lua::Class<DartMap>(state, "DartMap").Instance();
    lua::Class<DartCameraCtr>(state, "DartCameraCtr");
    lua::Class<DartPrefab>(state, "DartPrefab");
    lua::Class<ArmyGroupTowerMag>(state, "ArmyGroupTowerMag").Instance();
    lua::Class<ArmyGroupMapMag>(state, "ArmyGroupMapMag");
    lua::Class<ArmyGTDragCamera>(state, "ArmyGTDragCamera").Instance();
    lua::Class<BuzhengMapManager>(state, "BuzhengMapManager");
    lua::Class<PengLaiManager>(state, "PengLaiManager");
    lua::Class<GuildManager>(state, "GuildManager").Instance();
    lua::Class<AlliancMovePrefab>(state, "AlliancMovePrefab");
    // Plain functions, so they need no `OfScene`.
    lua::Facade(state, "Database").Op("SetFort", &Database::SetFort);
    lua::Facade(state, "CommonFunManager")
        .Op("DestroyNowDart", &CommonFunManager::DestroyNowDart)
        .Op("Buzhen", &CommonFunManager::Buzhen);
}

}  // namespace lantern
