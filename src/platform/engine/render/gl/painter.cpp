/*
 * Draws items into render textures with OpenGL, and copies or reads the results. Begin fixes the
 * target and view for the draws that follow. Draw runs every pass of a shader and Cover one pass
 * over a quad, both through DrawPass, which picks a program, feeds its uniforms, sets the state
 * and issues the call. Programs are cached by shader and variant. EndFrame tidies the stores of
 * meshes and textures, logs an error and hands back the count of draw calls.
 */
#include "platform/engine/render/gl/painter.h"

#include "base/log.h"
#include "platform/engine/render/shapes.h"

namespace lantern::gl {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void SetBlending(Blending blending) {
    Switch(GL_BLEND, blending != Blending::None);
    switch (blending) {
        case Blending::None: return;
        case Blending::Alpha:
            // The target's alpha builds up like coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
            // = 0.75. The two modes below leave it as it was.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blending::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case Blending::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

void SetState(const ShaderPass& pass, bool mirrored) {
    SetBlending(pass.blending);
    Switch(GL_CULL_FACE, pass.faces != Faces::Both);
    // `faces` names the sides that show, so the opposite side is culled.
    glCullFace(pass.faces == Faces::Back ? GL_FRONT : GL_BACK);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    // OpenGL writes no depth while the depth test is disabled, so the test stays enabled and a
    // pass without one lets everything through with GL_ALWAYS.
    glDepthFunc(pass.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(pass.depthWrite ? GL_TRUE : GL_FALSE);
}

Vec4 ValueOf(const Material& material, const Shader& shader, std::string_view name) {
    return material.Has(name) ? material.GetVector(name) : shader.DefaultOf(name);
}

bool IsMirrored(const DrawItem& item) {
    // Negative when an odd number of axes is flipped: a scale of (-1, 1, 1) gives -1, but (-1, -1,
    // 1) gives 1. The first bone speaks for the whole skeleton.
    return glm::determinant(glm::mat3(item.bones.empty() ? item.localToWorld : item.bones.front())) < 0;
}

}  // namespace

Painter::Painter() : quad_(std::make_shared<Mesh>(Required(ShapeNamed("quad"), "the quad"))) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, skeleton_);
}

void Painter::Begin(const RenderTexture& target, const View& view) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textures_.Of(target).Framebuffer());
    glViewport(0, 0, target.Width(), target.Height());
    // Kept as a bare pointer for SetView and Readable, so the target must outlive the draws into
    // it.
    target_ = &target;
    view_ = view;
    clipToWorld_ = glm::inverse(view.worldToClip);
}

void Painter::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::ClearDepth() {
    // glClear obeys the depth mask, which the last pass may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Painter::Draw(const DrawItem& item, const std::shared_ptr<const Shader>& shader) {
    // Uploaded once, since all passes read the same buffer.
    if (!item.bones.empty()) SetBones(item.bones);
    for (size_t pass = 0; pass < shader->passes.size(); ++pass) DrawPass(item, shader, pass, shader->passes[pass]);
}

void Painter::Cover(const std::shared_ptr<const Material>& material, size_t pass) {
    const Blending blending = material->GetShader()->passes.at(pass).blending;
    DrawPass({.mesh = quad_, .material = material}, material->GetShader(), pass,
             {.blending = blending, .faces = Faces::Both, .depthTest = false, .depthWrite = false});
}

void Painter::DrawPass(const DrawItem& item, const std::shared_ptr<const Shader>& shader, size_t pass,
                       const ShaderPass& state) {
    // An item with six clips is drawn with its first four; their number also picks the variant of
    // the program.
    const auto clips = std::span(item.clips).first(std::min(item.clips.size(), DrawItem::mostClips));
    const Program* program = ProgramFor(shader, {pass, !item.bones.empty(), clips.size()});
    if (!program) return;
    program->Use();
    program->Set("localToWorld", item.localToWorld);
    SetView(*program);
    SetMaterial(*program, *item.material, *shader);
    if (!clips.empty()) SetClips(*program, clips);
    MeshTwin& mesh = meshes_.Of(*item.mesh);
    ShaderPass drawn = state;
    if (ShowsOpaque(item, *shader, state, mesh)) drawn.blending = Blending::None;
    SetState(drawn, IsMirrored(item));
    if (program->ReadsHullNormals()) mesh.AddHullNormals(*item.mesh);
    mesh.Draw(item.mesh->Data().parts.at(item.part));
    ++drawCalls_;
}

const Program* Painter::ProgramFor(const std::shared_ptr<const Shader>& shader, Variant variant) {
    const auto [entry, isNew] = programs_.try_emplace({shader, variant});
    auto& program = entry->second;
    // The entry exists before the build, so a shader that fails leaves null there: it is not built
    // again, and DrawPass skips it.
    if (isNew) Guarded("shader " + shader->name, [&] { program = std::make_unique<Program>(*shader, variant); });
    return program.get();
}

void Painter::SetView(const Program& program) const {
    program.Set("worldToClip", view_.worldToClip);
    program.Set("clipToWorld", clipToWorld_);
    program.Set("worldToProjector", worldToProjector_);
    program.Set("eyePosition", view_.eyePosition);
    program.Set("eyeForward", view_.eyeForward);
    program.Set("targetSize", Vec4(target_->Width(), target_->Height(), 0, 0));
    program.Set("ambientColor", view_.ambientColor);
    program.Set("lightColor", view_.lightColor);
    program.Set("towardLight", view_.towardLight);
    program.Set("fogColor", view_.fogColor);
    program.Set("fogShape", view_.fogShape);
}

void Painter::SetMaterial(const Program& program, const Material& material, const Shader& shader) {
    for (const std::string& name : program.Values()) {
        program.Set(name, ValueOf(material, shader, name));
    }
    int unit = 0;
    for (const std::string& name : program.Textures()) {
        const TextureSlot slot = material.GetSlot(name);
        BindTexture(unit, slot.texture.get(), shader.sampling);
        program.Set(name, unit++);
        program.Set(name + placementSuffix, Vec4(slot.tiling, slot.offset));
    }
}

void Painter::SetClips(const Program& program, std::span<const ClipRegion> clips) {
    std::vector<Mat4> matrices;
    std::vector<Vec2> softness;
    for (const ClipRegion& clip : clips) {
        matrices.push_back(clip.worldToRegion);
        softness.push_back(clip.softness);
    }
    program.Set("worldToRegion", matrices);
    program.Set("regionSoftness", softness);

    const auto masked = std::ranges::find_if(clips, [](const ClipRegion& clip) { return clip.mask != nullptr; });
    // The material's textures fill the units from 0, so the mask takes the next one: unit 2 after
    // two textures.
    const auto unit = static_cast<int>(program.Textures().size());
    BindTexture(unit, masked != clips.end() ? masked->mask.get() : nullptr, {});
    program.Set("regionMask", unit);
    // With no mask this is the number of clips, one past the last region, and the white texture is
    // bound.
    program.Set("maskedRegion", static_cast<int>(masked - clips.begin()));
}

// Takes at most Mesh::mostBones matrices, as the buffer has no room for more.
void Painter::SetBones(const std::vector<Mat4>& bones) {
    glBindBuffer(GL_UNIFORM_BUFFER, skeleton_);
    // Fresh storage, so that this need not wait for the draw call that reads the last bones.
    glBufferData(GL_UNIFORM_BUFFER, Mesh::mostBones * sizeof(Mat4), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(bones.size() * sizeof(Mat4)), bones.data());
}

// At a source alpha of 1, blending gives 1 * source + 0 * target, so it can be switched off
// without changing the colours. Mesh colours, main colour and main texture must all be opaque.
// Clips can fade the picture, so an item with any clip does not count.
bool Painter::ShowsOpaque(const DrawItem& item, const Shader& shader, const ShaderPass& state, const MeshTwin& mesh) {
    if (!state.alphaOfInputs || state.blending != Blending::Alpha || !item.clips.empty()) return false;
    return mesh.HasOpaqueColors() && ValueOf(*item.material, shader, mainColor).a >= 1 &&
           textures_.Of(Readable(item.material->GetSlot(mainTexture).texture.get())).IsOpaque();
}

const Texture& Painter::Readable(const Texture* texture) const {
    // Reading the texture that is being drawn into is undefined.
    return texture && texture != target_ ? *texture : white_;
}

void Painter::BindTexture(int unit, const Texture* texture, Sampling usual) {
    const Texture& read = Readable(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    textures_.Of(read).Bind(&read == &white_ ? Sampling{TextureFilter::Nearest} : read.sampling.value_or(usual));
}

// Moves the draw framebuffer but neither `target_` nor the viewport, so Begin must be called again
// before the next draw. Only colours are copied.
void Painter::Stretch(const RenderTexture& source, GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, textures_.Of(source).Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Painter::Copy(const RenderTexture& source, const RenderTexture& destination) {
    if (&source == &destination) return;
    Stretch(source, textures_.Of(destination).Framebuffer(), destination.Width(), destination.Height());
}

void Painter::CopyToWindow(const RenderTexture& source) {
    // Framebuffer 0 is the window. Nothing is scaled, so the source needs the window's size to
    // fill it exactly.
    Stretch(source, 0, source.Width(), source.Height());
}

Image Painter::Read(const RenderTexture& source) {
    Image image(source.Width(), source.Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, textures_.Of(source).Framebuffer());
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes());
    return image.UpsideDown();
}

int Painter::EndFrame() {
    meshes_.DropOrphans();
    textures_.DropOrphans();
    // An error stays recorded until it is read, so one check serves the whole frame, though it
    // does not tell which call failed.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) LogError("OpenGL reports error {:#x}", error);
    return std::exchange(drawCalls_, 0);
}

}  // namespace lantern::gl
