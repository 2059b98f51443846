#pragma once

namespace lantern {

class RenderTexture;
struct Camera;

namespace gl {
class Painter;
}

/// One camera's turn: its hooks, clearing, the sky, the opaque things, projectors, what blends, and its image effects.
void DrawCamera(gl::Painter& painter, Camera& camera, RenderTexture& target);

}  // namespace lantern
