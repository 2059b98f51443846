#pragma once

#include <string>

#include "city/figures.h"
#include "city/models.h"
#include "ui/label_styles.h"

namespace lantern {

/// An avatar with the hero and the pet that run after it: what the player and the other players have in common.
class CityParty : public Component {
public:
    /// Carries the avatar's model.
    Ref<NavAgent> PlayerAgent;
    /// The model and its state; absent while its template loads.
    Ref<SceneObject> playerObj;
    Ref<CityPlayerState> Player;
    // The holders of the follower and the pet, each with its own agent.
    Ref<CityPlayerState> NPC;
    Ref<CityPlayerState> PetNPC;
    /// How near those two come.
    float distance = 2;
    /// The template of the latest pet.
    Ref<SceneObject> petModel;
    Ref<FontColorManager> TitleColor;
    bool isRun = false;
    bool isPetRun = false;

    /// `follow` is a role resource; 0 or less changes nothing.
    void AddPetFollow(int follow);
    void CreatPetModel(int follow);
    /// Rewrites the plate of the follower, if there is one.
    void RenameFollower(int heroID);

protected:
    /// Whose follower and pet they are, as their plates say.
    virtual std::string OwnerName() const = 0;
    /// How far in front of the avatar a new pet is put down.
    virtual float PetLead() const { return behind; }

    void TakeTitleColor();
    void SetChaseDistance();
    void RemoveAvatar();
    /// Builds it under the agent, from the cache.
    void BuildAvatar(const std::string& modelName);
    /// Replaces the follower; it is put down `lead` units in front of `place`.
    void BuildFollower(const Ref<SceneObject>& model, int heroID, Vec3 place, float lead);
    /// One frame of the follower and the pet.
    void Chase();
    Vec3 AvatarPosition() const { return PlayerAgent->Object().Position(); }

    static constexpr float behind = -2;
    ModelOrder avatarOrder_;
    ModelOrder followerOrder_;

private:
    std::string FollowerName(int heroID) const;
    void ChaseWith(CityPlayerState& holder, bool& running, float startsAt, void (*approach)(NavAgent&, Vec3 avatar));

    ModelOrder petOrder_;
};
BOOST_DESCRIBE_STRUCT(CityParty, (Component),
                      (PlayerAgent, playerObj, Player, NPC, PetNPC, distance, petModel, TitleColor, isRun, isPetRun,
                       AddPetFollow, CreatPetModel))

}  // namespace lantern
