#pragma once

#include <memory>

#include "platform/engine/render/material.h"
#include "platform/engine/scene/component.h"

namespace lantern {

enum class FogMode { Linear, Exponential, ExponentialSquared };
BOOST_DESCRIBE_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// The air of the scene. Each camera reads the current one as it begins to draw.
struct Environment {
    static Environment& Current();

    Color ambient{0.4F, 0.4F, 0.4F};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5F, 0.5F, 0.5F};
    /// For linear fog: distances in front of the camera.
    float fogStart = 0;
    float fogEnd = 300;
    /// For the other modes.
    float fogDensity = 0.01F;
    /// For cameras that clear to the sky; usually of the shader "Lantern/Sky".
    std::shared_ptr<Material> sky;
};
BOOST_DESCRIBE_STRUCT(Environment, (), (ambient, fog, fogMode, fogColor, fogStart, fogEnd, fogDensity, sky))

/// Lets a scene bring its environment along: it becomes the current one whenever this is enabled.
struct SceneEnvironment : Component, Environment {
    void OnEnable() override { Current() = *this; }
};
BOOST_DESCRIBE_STRUCT(SceneEnvironment, (Component, Environment), ())

/// Shines along its object's forward axis.
struct DirectionalLight : Component {
    /// The brightest running one, which alone lights the scene.
    static Ref<DirectionalLight> Main();

    Color color = Color::white;
    float intensity = 1;

    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(DirectionalLight, (Component), (color, intensity))

}  // namespace lantern
