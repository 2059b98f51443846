/*
 * Runs a map of nine nodes in which fought nodes open roads and reveal the opponents that come
 * next. OnCreate indexes the roads and creates the nodes, and InitialModel then fills them from
 * the session's record. Each node holds one model: a placeholder at once, or a hero when its load
 * completes. Drags pass from the input events through FollowPointer and OnDrag into `vecPos` and
 * `Fla`, and OnFrame then moves the camera rig at most once a frame.
 */
#include "features/scenes/fairyland_map.h"

#include "base/parse.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "data/texts.h"
#include "features/scenes/figures.h"
#include "model/fairyland.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/register_component.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr int rowLength = 3;
constexpr int nodeCount = 9;
constexpr int tooFewOpponentsText = 4227;

bool IsFought(int node) {
    return Session()->fairylandInfo->fight.Contains(node);
}

int FirstHeroOf(int node) {
    const List<int> heroes = Session()->fairylandInfo->oppo.At(node)->heros;
    return heroes.empty() ? 0 : heroes[0];
}

bool IsInFairyland() {
    const GameManager& game = GameManager::Instance();
    return game.Status() == GameStatus::SPECIALUI && game.nowspecialUI == SpecialUIs::FAIRYLAND;
}

bool IsTipShown() {
    return Database::HasSession() && Session()->IsShowTip;
}

}  // namespace

ModelInfo::ModelInfo(FairylandMap& map, int node) : id(node), map_(map) {
    // Node 2 leads to node 3 by road 21 and to node 5 by road 22. Nodes 3, 6 and 9 end their rows,
    // and 7 to 9 have no row after them, so those links stay `none`.
    if (id % rowLength != 0) {
        leftobj = id + 1;
        leftline = id * 10 + 1;
    }
    if (id + rowLength <= nodeCount) {
        rightobj = id + rowLength;
        rightline = id * 10 + 2;
    }
}

void ModelInfo::ChangeState(int state) {
    state_ = state;
    SetState();
}

void ModelInfo::SetState() {
    const bool fought = state_ == 1;
    // While neither next node is fought, both roads show as choices. Once one is fought, only the
    // road to it stays; if both are, the left one wins.
    ShowRoad(leftline, fought && (IsFought(leftobj) || !IsFought(rightobj)));
    ShowRoad(rightline, fought && !IsFought(leftobj));
}

void ModelInfo::ShowRoad(int road, bool shown) const {
    // A link that is `none` finds no road here, so edge nodes need no test of their own.
    if (const auto object = map_->roadlines.ValueOr(road)) object->SetActive(shown);
}

void ModelInfo::SaveModel(Ref<SceneObject> obj) {
    Destorymodel();
    hero = std::move(obj);
}

void ModelInfo::Destorymodel() {
    if (hero) hero->Destroy();
}

REGISTER_COMPONENT(FairylandMap);

void FairylandMap::OnCreate() {
    constexpr int prefixLength = 4;
    SceneInstance::OnCreate();
    // The number after the four characters becomes the key, so a name that ends in 21 there is the
    // road from node 2 to node 3. This must precede the nodes, whose first state hides their roads
    // through this map.
    for (const auto& road : roads) roadlines.Set(Parse(road->name.substr(prefixLength)), road);
    for (int id = 1; id <= nodeCount; ++id) {
        hero.Add(std::make_shared<ModelInfo>(*this, id));
        hero.Last()->ChangeState(0);
    }
    InitialModel();
}

void FairylandMap::InitialModel() {
    // The loop below looks up an opponent for node 1 and the revealed nodes, so a short record
    // leaves the map without models.
    if (Session()->fairylandInfo->oppo.Count() < nodeCount) return ShowNote(UIText(tooFewOpponentsText));
    for (int id = 1; id <= nodeCount; ++id) {
        // Node 1 can be fought from the start, so it shows its opponent as soon as that has a
        // hero; the others wait until they are fought.
        if (id == 1 ? FirstHeroOf(id) != 0 : IsFought(id)) {
            ChangeModel(id);
        } else {
            AddShowModel(initobj, hero[id - 1], pos[id - 1]);
        }
        hero[id - 1]->ChangeState(IsFought(id) ? 1 : 0);
    }
    // Comes last, since it replaces placeholders that the loop has just set.
    SetHeroModel();
}

void FairylandMap::SetHeroModel() {
    const List<int> fought = Session()->fairylandInfo->fight.Keys();
    // With nodes 1, 2 and 5 fought, the furthest is 5, and nodes 6 and 8 are revealed.
    const int furthest = fought.empty() ? 0 : std::ranges::max(fought);
    if (furthest < 1 || furthest > nodeCount) return;
    for (const int next : {hero[furthest - 1]->leftobj, hero[furthest - 1]->rightobj}) {
        if (next != ModelInfo::none) ChangeModel(next);
    }
}

void FairylandMap::ChangeModel(int id) {
    AddShowModel(FirstHeroOf(id), hero[id - 1], pos[id - 1]);
}

void FairylandMap::AddShowModel(int modelID, Held<ModelInfo> roleObj, Ref<SceneObject> place) {
    const std::string name = HeroModelOr(modelID, "gunman");
    roleObj->order.Place(*this, PrefabsFactory::ROLE, name, [this, name, roleObj, place] {
        // Tested when the model arrives, as the player may have left the map during the load.
        if (IsInFairyland()) PlaceHero(name, *roleObj, *place);
    });
}

void FairylandMap::PlaceHero(const std::string& modelName, ModelInfo& node, const SceneObject& place) {
    constexpr float height = 2.2F;
    constexpr float scale = 1.2F;
    const auto figure = IdleFigure(modelName, Object(), Layer::GROUND, "stand1");
    figure->SetPosition({place.Position().x, height, place.Position().z});
    figure->SetLocalScale(Vec3(scale));
    figure->SetLocalEuler(facingTheViewer);
    LightFigure(*figure);
    node.SaveModel(figure);
}

void FairylandMap::AddShowModel(Ref<SceneObject> obj, Held<ModelInfo> roleObj, Ref<SceneObject> place) {
    // Without this, a hero still loading would later take the placeholder's place.
    roleObj->order.Cancel();
    const auto placeholder = StandUnder(obj, *place);
    placeholder->SetLocalScale(modelScale);
    placeholder->SetLocalEuler(facingTheViewer);
    LightFigure(*placeholder);
    roleObj->SaveModel(placeholder);
}

void FairylandMap::DestroyRoleObj(Ref<SceneObject> obj) {
    if (obj) obj->Destroy();
}

void FairylandMap::SetCamerapos() {
    GUICamera = GameManager::Instance().guiCamera;
    cameraMove->SetLocalPosition(MainCameraOffset);
    cameraMove->SetLocalEuler(SaveCameraRota);
    IfOpen(window).Call("SetPos");
}

void FairylandMap::OnDrag(Vec2 vec) {
    vecPos = {vec, 0};
    // Only notes the step; OnFrame makes the move.
    Fla = !IsTipShown();
}

void FairylandMap::OnFrame() {
    if (IsTipShown()) {
        // Forgets the pointer, so a drag does not resume after the tip until a pointer goes down
        // again.
        held_.reset();
        Fla = false;
        return;
    }
    // The pointer's own step replaces the window's report of it.
    Vec2 step{};
    for (const InputEvent& event : Input::Instance().Events()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) step += FollowPointer(*pointer);
    }
    // The y axis is flipped here and added in MoveCamera, so the rig moves against the pointer on
    // both axes.
    if (step != Vec2(0)) OnDrag({step.x, -step.y});
    if (std::exchange(Fla, false)) MoveCamera();
}

Vec2 FairylandMap::FollowPointer(const PointerEvent& event) {
    // The first pointer down is followed until it is up; other fingers are ignored meanwhile.
    if (event.phase == PointerPhase::Down && !held_) held_ = event;
    if (!held_ || held_->pointer != event.pointer) return {};
    const Vec2 step = event.position - std::exchange(held_->position, event.position);
    if (event.phase == PointerPhase::Up) held_.reset();
    return step;
}

void FairylandMap::MoveCamera() {
    constexpr float unitsPerPixel = 0.05F;
    const Vec3 from = cameraMove->Position();
    // A `vecPos.x` of 20 moves the rig by -1 in x; from -4.5 that would be -5.5, which is held at
    // -5.
    cameraMove->SetPosition({std::clamp(from.x - vecPos.x * unitsPerPixel, xMin, xMax), from.y,
                             std::clamp(from.z + vecPos.y * unitsPerPixel, zMin, zMax)});
    IfOpen(window).Call("SetPos");
}

}  // namespace lantern
