/*
 * Fills the three places of the guild hall once it starts. ShowModel matches the members to
 * places, AddShowModel turns a number into a template name, and Place loads that template and sets
 * up the figure.
 */
#include "features/scenes/guild_hall.h"

#include "city/models.h"
#include "data/session.h"
#include "features/scenes/figures.h"
#include "model/guild.h"
#include "net/messages/common.pb.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(GuildManager);

void GuildManager::ShowModel() {
    constexpr int masterOffice = 1;
    const auto guild = Session()->myguildInfo;
    for (const auto& member : guild->guildMember->Values()) {
        // Not exclusive with the loop below: a master who is also chosen stands in both places.
        if (member->job == masterOffice) AddShowModel(member->resource, poss[0]);
        for (const int place : {1, 2}) {
            // The index is tested first, as fewer than two members may have been chosen.
            const bool chosen = guild->showModel->HasIndex(place) && guild->showModel[place]->key() == member->pid;
            if (chosen && member->resource > 0) AddShowModel(member->resource, poss[place]);
        }
    }
}

void GuildManager::AddShowModel(int modelID, Ref<SceneObject> pos) {
    // Read as a hero first, then as a role resource; "slug_00" stands in when neither is known.
    AddModel(HeroModelOr(modelID, ModelNameOr(modelID, "slug_00")), std::move(pos));
}

void GuildManager::AddModel(const std::string& modelName, Ref<SceneObject> pos) {
    StartTask(Place(modelName, std::move(pos)));
}

Task GuildManager::Place(std::string modelName, Ref<SceneObject> pos) {
    co_await PrefabsFactory::Instance().LoadPrefabIfMissing(PrefabsFactory::ROLE, modelName);
    // The place may have gone during the load.
    if (!pos || !PrefabsFactory::Instance().CheckPrefab(PrefabsFactory::ROLE, modelName)) co_return;
    const auto figure = IdleFigure(modelName, *pos, Layer::UI3D, "stand");
    figure->SetLocalScale(modelScale);
    figure->SetLocalEuler(facingTheViewer);
}

}  // namespace lantern
