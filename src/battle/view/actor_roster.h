#pragma once

#include "battle/position.h"
#include "battle/view/show_actor.h"

namespace lantern {

class FightRenderer;

/// Creates the actors of the wave on show, and finds them again.
class ActorRoster {
public:
    explicit ActorRoster(FightRenderer& renderer) : renderer_(renderer) {}

    /// The position of the own formation role. In a replay the player may be the second side.
    int myTeamFazhenSkillPosition = attackerFormationPosition;

    /// Creates the own team or the enemy's, with its formation actor.
    void CreateRole(bool attack);
    /// Creates one actor with its model and bar. It takes the place of any other at its position.
    void AddActorNew(const RecordRole& role, bool mine);
    /// Forgets them all; their objects go with the role root.
    void Clear();

    /// False when nobody stands there.
    Ref<ShowActor> GetActorById(int position) const { return allActorDic_.ValueOr(position); }
    /// The live list, in order of creation, with the dead and without the formation actor.
    ActorList GetShowActorList(bool isMine) const { return isMine ? attackActors_ : defendActors_; }
    /// Both teams.
    ActorList All() const;

    /// The own team plays the clip.
    void ActorDoAnim(const std::string& clip) const;
    void ClearAllBuffObj() const;
    void ResetAllHeroMeshAnim() const;
    bool CheckAllPlayOver() const;
    /// Whether the own team has won the wave just shown. Where the round limit decided it, the losers now fall.
    bool CheckMyteamWin() const;

private:
    void AddActor(int position, bool mine);
    void Place(ShowActor& actor) const;
    void Enlist(ShowActor& actor);
    void CreateHeroHpBarObj(ShowActor& actor) const;

    FightRenderer& renderer_;
    ActorList attackActors_;
    ActorList defendActors_;
    OrderedMap<int, Ref<ShowActor>> allActorDic_;
};

/// A simulated wave lists its formation roles too.
inline bool HasModel(const RecordRole& role) {
    return role.roleId != 0 && role.position < attackerFormationPosition;
}

/// The `ConfigRoleResourceTable` row of a role's model: its own, else that of its hero or monster, else the row whose
/// id is the default hero's.
int ResourceOf(int roleId, int resourceID);

}  // namespace lantern
