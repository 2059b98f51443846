#pragma once

#include <map>
#include <memory>

#include "platform/engine/render/drawable.h"
#include "platform/engine/render/gl/program.h"
#include "platform/engine/render/gl/twins.h"

namespace lantern::gl {

/// What common.glsl knows of the camera and the air.
struct View {
    Mat4 worldToClip{1};
    Vec3 eyePosition{};
    Vec3 eyeForward = axisForward;
    Vec3 ambientColor{};
    Vec3 lightColor{};
    Vec3 towardLight = axisUp;
    Vec3 fogColor{};
    Vec4 fogShape{};

    bool operator==(const View&) const = default;
};

/// Turns draw items into calls of OpenGL. It lives inside one context.
class Painter {
public:
    Painter();

    /// What follows goes to `target`, until the next `Begin` or copy.
    void Begin(const RenderTexture& target, const View& view);
    void SetProjector(const Mat4& worldToProjector) { worldToProjector_ = worldToProjector; }
    void Clear(Color color);
    void ClearDepth();
    /// Every pass of `shader`, which need not be the material's. One that does not compile is logged once.
    void Draw(const DrawItem& item, const std::shared_ptr<const Shader>& shader);
    /// One pass over the whole target, whatever its depths.
    void Cover(const std::shared_ptr<const Material>& material, size_t pass);

    void Copy(const RenderTexture& source, const RenderTexture& destination);
    void CopyToWindow(const RenderTexture& source);
    Image Read(const RenderTexture& source);

    /// Frees the twins of assets that are gone, and answers the number of draw calls since the last time.
    int EndFrame();

private:
    void DrawPass(const DrawItem& item, const std::shared_ptr<const Shader>& shader, size_t pass,
                  const ShaderPass& state);
    const Program* ProgramFor(const std::shared_ptr<const Shader>& shader, Variant variant);
    void SetView(const Program& program) const;
    void SetMaterial(const Program& program, const Material& material, const Shader& shader);
    void SetClips(const Program& program, std::span<const ClipRegion> clips);
    void SetBones(const std::vector<Mat4>& bones);
    bool ShowsOpaque(const DrawItem& item, const Shader& shader, const ShaderPass& state, const MeshTwin& mesh);
    /// What a material's slot reads: white when empty or when it is the target.
    const Texture& Readable(const Texture* texture) const;
    void BindTexture(int unit, const Texture* texture, Sampling usual);
    void Stretch(const RenderTexture& source, GLuint framebuffer, int width, int height);

    Twins<MeshTwin> meshes_;
    Twins<TextureTwin> textures_;
    /// Null for what did not compile.
    std::map<std::pair<std::shared_ptr<const Shader>, Variant>, std::unique_ptr<Program>> programs_;
    BufferHandle skeleton_;
    const Texture white_{Image(1, 1, Color::white)};
    std::shared_ptr<const Mesh> quad_;

    const RenderTexture* target_ = nullptr;
    View view_;
    Mat4 clipToWorld_{1};
    Mat4 worldToProjector_{1};
    int drawCalls_ = 0;
};

}  // namespace lantern::gl
