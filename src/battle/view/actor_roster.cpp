/*
 * Builds the actors that show a battle's combatants and keeps them in two team lists and in a
 * dictionary by position. CreateRole reads one side of the renderer's recordTurn; for each role
 * AddActorNew makes an actor, enlists and places it and gives it an hp bar. Last comes an extra
 * actor for the side's formation, which goes into the dictionary alone. The own side has to be
 * created first, as it settles which formation position is whose.
 */
#include "battle/view/actor_roster.h"

#include "assets/prefabs_factory.h"
#include "base/log.h"
#include "battle/view/battle_effects.h"
#include "battle/view/fight_renderer.h"
#include "battle/view/hp_bar_manager.h"
#include "battle/view/role_clips.h"
#include "config/rows/display.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "features/common/numbers.h"
#include "platform/engine/scene/time.h"
#include "ui/template_binding.h"

namespace lantern {
namespace {

/// The model that stands in for a missing one: the default hero's id serves as a resource id.
int DefaultResource() {
    return GameManager::Instance().defaultHeroID;
}

Ref<ShowActor> CreateActor(std::string name, Ref<SceneObject> parent, int position, int roleId, bool mine) {
    const auto modelParent = PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::PREFAB, "ModelParent");
    const auto actor = SceneObject::Create(std::move(name), parent)->Add<ShowActor>();
    actor->TmpID = position;
    actor->roleID = roleId;
    actor->isMine = mine;
    actor->ModelParent = modelParent->Copy(actor->Object());
    actor->ModelParent->SetLocalPosition({});
    actor->ModelParent->SetLocalScale(Vec3(1));
    return actor;
}

/// The first role at the position, or else the first of all.
const RecordRole& GetRecordRoleInfo(const List<std::shared_ptr<RecordRole>>& roles, int position) {
    const auto found = std::ranges::find(roles, position, &RecordRole::position);
    return found == roles.end() ? *roles[0] : **found;
}

bool IsAnyAlive(const ActorList& team) {
    return std::ranges::any_of(team, [](const auto& actor) { return !actor->isDie; });
}

/// A team that has lost someone goes on with fewer roles; another team of the same size has other roles.
bool OwnTeamGoesOn(const RecordTurn& before, const RecordTurn& after) {
    // The hp at the start of the wave is not compared, so a team that is only wounded still counts
    // as the same.
    const auto isSame = [](const auto& a, const auto& b) { return a->fullHP == b->fullHP && a->roleId == b->roleId; };
    return before.attacker.size() != after.attacker.size() ||
           std::ranges::equal(before.attacker, after.attacker, isSame);
}

}  // namespace

// A given id wins; otherwise the role's table decides. A hero id without a hero row goes straight
// to the default and is not looked up among the monsters.
int ResourceOf(int roleId, int resourceID) {
    if (resourceID >= 1) return resourceID;
    if (CommonFunManager::CheckHeroMonster(roleId)) {
        if (const auto hero = ConfigHero::Find(roleId)) return hero->resourceID;
    } else if (const auto monster = ConfigMonster::Find(roleId)) {
        return monster->resourceID;
    }
    return DefaultResource();
}

void ActorRoster::CreateRole(bool attack) {
    if (!renderer_.recordTurn) return LogError("回合信息错误！");
    const auto roles = attack ? renderer_.recordTurn->attacker : renderer_.recordTurn->defender;
    GetShowActorList(attack).Clear();
    for (const auto& role : roles) {
        if (HasModel(*role)) Guarded("An actor cannot be shown", [&] { AddActorNew(*role, attack); });
    }
    if (attack) {
        // Only the own side's call sets this, from its first role; a team without roles counts as
        // the first side.
        const bool isSecondSide = !roles.empty() && roles[0]->position >= slotCount;
        myTeamFazhenSkillPosition = isSecondSide ? defenderFormationPosition : attackerFormationPosition;
    }
    // True for the own side when it stands first, and for the enemy when the own side stands
    // second.
    const bool isFirstSide = (myTeamFazhenSkillPosition == attackerFormationPosition) == attack;
    AddActor(isFirstSide ? attackerFormationPosition : defenderFormationPosition, attack);
}

void ActorRoster::AddActorNew(const RecordRole& role, bool mine) {
    int resourceID = ResourceOf(role.roleId, role.resourceID);
    // ResourceOf covers a missing id, this line an id whose model is missing. If the id chosen
    // here has no row either, the role gets no actor.
    if (!GameManager::Instance().GetModelResource(resourceID)) resourceID = DefaultResource();
    const auto resource = ConfigRoleResourceTable::Find(resourceID);
    if (!resource) return LogError("resource load err:{}", resourceID);
    const auto model = PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::ROLE, resource->resourceName);

    const SceneRoots& roots = renderer_.roots;
    const auto row = SlotOf(role.position) < laneCount ? roots.myTeamFrontRoot : roots.myTeamBackRoot;
    const auto actor = CreateActor(fmt::format("Player{}", role.roleId), mine ? row : roots.RoleManager, role.position,
                                   role.roleId, mine);
    actor->resourceID = resourceID;
    actor->modelScale = Vec3(static_cast<float>(role.scale) / naturalScale);
    actor->Object().SetLocalScale(actor->modelScale);
    actor->SetHeroHideTimeCount(resource->die);
    actor->SetModel(*model);
    // bornAni counts fixed steps: 50 of them at a step of 0.02 s ask for a wait of 1 s.
    renderer_.director.WaitAtLeast(static_cast<float>(resource->bornAni) * Time::FixedStep());

    Enlist(*actor);
    Place(*actor);
    // Done after SetModel, so that the model's objects are among the children that get the layer.
    actor->Object().SetLayerInChildren(LayerIndex(Layer::PLAYER));
    CreateHeroHpBarObj(*actor);
}

// Since it joins no team list, this actor is neither counted among the living nor reached by All.
// Its position doubles as its role id.
void ActorRoster::AddActor(int position, bool mine) {
    const std::string name = fmt::format("zhengfa{}", position);
    const auto actor = CreateActor(name, renderer_.roots.RoleManager, position, position, mine);
    SceneObject::Create(name, actor->ModelParent);
    allActorDic_.Set(position, actor);
}

// While the own team runs in, its members start at the map's StartPos and play the move clip. In
// other states they stand on their anchors at once and get the same effect as the enemies.
void ActorRoster::Place(ShowActor& actor) const {
    const bool runsIn = actor.isMine && renderer_.State() == FightRenderer::CurrentFightState::RunIntoScene;
    const SceneObject& anchor = runsIn ? *At(MapManager::Instance()->StartPos, SlotOf(actor.TmpID))
                                       : renderer_.Anchors().Slot(actor.isMine, actor.TmpID);
    actor.Object().SetPosition(anchor.Position());
    actor.Object().SetRotation(anchor.Rotation());
    if (runsIn) {
        actor.ActorDoAnim(RoleClip::move);
    } else {
        DoCreateEnemyEffect(actor);
    }
}

// A position has one actor: the newcomer hides the old one and its bar, which must be looked up
// before Set overwrites the entry. Of two roles recorded at one position, only the later stays in
// view.
void ActorRoster::Enlist(ShowActor& actor) {
    if (const auto replaced = GetActorById(actor.TmpID)) {
        renderer_.spotlight.Forget(*replaced);
        replaced->Object().SetActive(false);
        if (replaced->hpbarManager) replaced->hpbarManager->Object().SetActive(false);
    }
    allActorDic_.Set(actor.TmpID, actor);
    ActorList team = GetShowActorList(actor.isMine);
    team.RemoveIf([&](const auto& other) { return other->TmpID == actor.TmpID; });
    team.Add(actor);
}

void ActorRoster::CreateHeroHpBarObj(ShowActor& actor) const {
    if (!actor.hpBarTransform) return;
    const auto object = PrefabsFactory::Instance()
                            .RequirePrefab(PrefabsFactory::PREFAB, "HpPowerPrefabs")
                            ->Copy(renderer_.roots.HpBarManager);
    InitGUIPrefab(object);
    object->name = actor.Object().name + "Bar";
    object->SetLocalScale(Vec3(1));

    const RecordTurn& wave = *renderer_.recordTurn;
    // A position that the wave does not have shows the first role's figures, so this side of the
    // wave needs at least one role.
    const RecordRole& role = GetRecordRoleInfo(actor.isMine ? wave.attacker : wave.defender, actor.TmpID);
    const auto bar = actor.hpbarManager = object->Require<HpBarManager>();
    bar->Init(actor.roleID, actor.hpBarTransform);
    bar->SetHP(role.initHP, role.fullHP);
    bar->SetPower(role.initRage);
}

// Lets go of the roster's references only; unlike Enlist, it deactivates no object.
void ActorRoster::Clear() {
    attackActors_.Clear();
    defendActors_.Clear();
    allActorDic_.Clear();
}

ActorList ActorRoster::All() const {
    // Cloned so that the defenders are not appended to attackActors_ itself.
    ActorList all = attackActors_.Clone();
    all.AddRange(defendActors_);
    return all;
}

void ActorRoster::ActorDoAnim(const std::string& clip) const {
    for (const auto& actor : attackActors_) actor->ActorDoAnim(clip);
}

void ActorRoster::ClearAllBuffObj() const {
    for (const auto& actor : All()) actor->ClearAllBuff();
}

void ActorRoster::ResetAllHeroMeshAnim() const {
    for (const auto& actor : All()) actor->ResetMeshAnims();
}

// An empty roster counts as finished.
bool ActorRoster::CheckAllPlayOver() const {
    return std::ranges::all_of(All(), [](const auto& actor) { return actor->PlayRecordAttackOver(); });
}

bool ActorRoster::CheckMyteamWin() const {
    // Settled at once when exactly one side has someone alive. If both or neither do, the
    // attackers recorded in the two waves decide: five before and four now is a win, and so are
    // the same five, but five others are a loss.
    if (IsAnyAlive(attackActors_) != IsAnyAlive(defendActors_)) return IsAnyAlive(attackActors_);
    const bool won = OwnTeamGoesOn(Required(renderer_.oldRecordTurn, "the wave before"), *renderer_.recordTurn);
    // Reached only when the records decided, so in that case asking for the winner also makes the
    // losing actors die.
    for (const auto& loser : GetShowActorList(!won)) loser->DoHeroDie();
    return won;
}

}  // namespace lantern
