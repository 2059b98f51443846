/*
 * Gives the effect tests a common stage: a fixed random seed, a tagged main camera and a builder
 * for an object that bears one behaviour. With puts the template together, and Drawn and Shared
 * then read the two materials that the tests compare.
 */
#pragma once

#include <set>

#include "platform/engine/render/ribbon.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/scene/random.h"

namespace lantern {

struct EffectStage : Stage {
    static constexpr const char* mesh = "MeshRenderer";
    static constexpr const char* skinned = "SkinnedMeshRenderer";
    static constexpr const char* line = "LineRenderer";
    static constexpr const char* trail = "TrailRenderer";
    static constexpr const char* particles = "ParticleSystem";

    EffectStage() {
        // A fixed seed makes the draws repeat from run to run.
        Random::Seed(7);
        camera->Object().tag = Camera::mainTag;
    }

    /// An object with one behaviour and a companion, usually a renderer, which draws with "m.json". Its children are
    /// "a" and "b", at x = 1 and x = 2.
    static Ref<SceneObject> With(std::string_view behaviour, std::string_view fields = "",
                                 std::string_view companion = mesh) {
        // "ParticleSystem" draws too but does not end in "Renderer", so it is named separately.
        // Other companions, such as widgets, get no "materials" field.
        const bool isRenderer = companion.ends_with("Renderer") || companion == particles;
        // The companion is listed before the behaviour. The comma before `fields` is written only
        // if there are any, so behaviours can be spawned with their defaults.
        return Spawn(fmt::format(R"({{"components": [{{"class": "{}"{}}}, {{"class": "{}"{}{}}}], "children": [
                                     {{"name": "a", "localPosition": [1, 0, 0]}}, {{"name": "b", "localPosition": [2, 0, 0]}}]}})",
                                 companion, isRenderer ? R"(, "materials": ["m.json"])" : "", behaviour,
                                 fields.empty() ? "" : ", ", fields),
                     {{"m.json", R"({"shader": "Lantern/Alpha",
                         "values": {"_TexTrans": [2, 3, 4, 5], "_TintColor": "#FF0000", "_Params": [0.25, 0.5, 0, 0]},
                         "textures": {"_MainTex": {"offset": [0.5, 0.25]}, "_NoiseTex": {"offset": [199, -200.5]},
                                      "_AlphakTex": {"offset": [3, 4]}}})"},
                      {"blue.png", Image(1, 1, blue).ToPng()}});
    }

    /// The material that the object draws with, and the one that it shares.
    static Material& Drawn(Ref<SceneObject> object) { return *object->Require<Renderer>()->CurrentMaterials().at(0); }
    static Material& Shared(Ref<SceneObject> object) { return *object->Require<Renderer>()->SharedMaterial(); }
};

// Compares vectors by distance, so the error of the components together must stay below 0.001.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3F;
}

}  // namespace lantern
