#pragma once

#include <memory>

#include "platform/engine/render/material.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/scene/component.h"

namespace lantern {

/// A behaviour on a camera's object that is called around that camera's drawing.
struct CameraHook : Component {
    virtual void OnBeforeCamera() {}
    /// Before the image effects.
    virtual void OnAfterCamera() {}
};
BOOST_DESCRIBE_STRUCT(CameraHook, (Component), ())

/// A behaviour on a camera's object that reworks the picture, with whatever earlier cameras left in it. Several run
/// in the order of the components. One that throws leaves the picture as it was.
struct ImageEffect : Component {
    /// Must fill `destination`.
    virtual void OnImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) = 0;
};
BOOST_DESCRIBE_STRUCT(ImageEffect, (Component), ())

// These need an open display.

/// Covers `destination` with one pass of the material's shader, which reads `source` as "_MainTex".
void DrawImage(std::shared_ptr<Texture> source, RenderTexture& destination, const Material& material, int pass);
void CopyImage(const RenderTexture& source, RenderTexture& destination);

}  // namespace lantern
