#pragma once

#include "battle/view/behaviours/find_atk_actor.h"
#include "battle/view/fight_renderer.h"
#include "effects/effect_stage.h"

namespace lantern {

/// Two actors to bind effects to: `hero` at x = -3 and `enemy` at x = 3. A model's hand is 1 above it, its head 2, and
/// its grin 2 above and 0.5 before it.
struct Duel : EffectStage {
    /// Frames of this length add up exactly.
    static constexpr float eighth = 0.125F;

    FightRenderer& renderer = FightRenderer::Instance();
    Ref<ShowActor> hero = AddActor(0, -3);
    Ref<ShowActor> enemy = AddActor(6, 3);

    Duel() { renderer.roots.Create(); }

    /// Clips of half a second; "stand" and "move" loop.
    static ArchiveEntries Assets() {
        ArchiveEntries assets{{"m.json", R"({"shader": "Lantern/Alpha"})"},
                              {"loop.json", R"({"length": 0.5, "wrap": "Loop"})"}};
        for (const char name : std::string_view("012345")) assets[fmt::format("{}.json", name)] = R"({"length": 0.5})";
        return assets;
    }

    Ref<ShowActor> AddActor(int position, float x) {
        const auto actor = SceneObject::Create("actor")->Add<ShowActor>();
        actor->Object().SetPosition({x, 0, 0});
        actor->TmpID = position;
        actor->isMine = position < slotCount;
        actor->ModelParent = SceneObject::Create("ModelParent", actor->Object());
        actor->ModelParent->Add<AnimationPlayer>();
        const auto model = Spawn(R"({"components": [
            {"class": "AnimationPlayer", "clips": {"stand": "loop.json", "move": "loop.json", "eat": "0.json"}},
            {"class": "RoleBonePos", "self": "/", "handR": "hand", "head": "head"},
            {"class": "ChangeFace", "norFace": "head", "changeFace": ["grin"]},
            {"class": "SetActiveByAniClip", "OpenObj": "grin"}],
            "children": [{"name": "hand", "localPosition": [0, 1, 0]}, {"name": "head", "localPosition": [0, 2, 0]},
                         {"name": "grin", "localPosition": [0, 2, 0.5], "active": false}]})",
                                 Assets());
        actor->SetModel(*model);
        model->DestroyNow();
        renderer.actors.GetShowActorList(actor->isMine).Add(actor);
        return actor;
    }

    /// An effect of `attacker`, created on `shownOn`, that carries one behaviour after a binder to the right hand. Its
    /// children "a" and "b" have a line each.
    static Ref<SceneObject> Cast(std::string_view behaviour, std::string_view fields, Ref<ShowActor> attacker,
                                 Ref<ShowActor> shownOn) {
        const auto effect = Spawn(fmt::format(R"({{"components": [
            {{"class": "FindAtkActor", "RolePosObj": "handR"}}, {{"class": "{0}"{1}{2}}}], "children": [
            {{"name": "a", "components": [{3}]}}, {{"name": "b", "localPosition": [0, -2, 0], "components": [{3}]}}]}})",
                                              behaviour, fields.empty() ? "" : ", ", fields,
                                              R"({"class": "LineRenderer", "materials": ["m.json"]})"),
                                  Assets());
        effect->SetPosition(shownOn->Object().Position());
        for (const auto& binder : effect->GetAll<FindAtkActor>()) {
            binder->AtkActorObj = attacker;
            binder->ShowActorObj = shownOn;
            binder->SetObj();
        }
        return effect;
    }
    Ref<SceneObject> Cast(std::string_view behaviour, std::string_view fields = "") const {
        return Cast(behaviour, fields, hero, enemy);
    }
};

}  // namespace lantern
