#pragma once

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/gl/painter.h"

namespace lantern {

class RenderTexture;
struct Camera;

/// One camera's turn: its hooks, clearing, the sky, the opaque things, projectors, what blends, and its image effects.
/// Its list is drawn up after the hooks, unless it is given.
void DrawCamera(gl::Painter& painter, Camera& camera, RenderTexture& target, const DrawList* list = nullptr);
/// What the camera's shaders learn of it and of the air.
gl::View ViewOf(const Camera& camera);

}  // namespace lantern
