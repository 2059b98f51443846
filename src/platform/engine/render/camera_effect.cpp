/*
 * Runs full-picture passes and copies through the open display's painter.
 */
#include "platform/engine/render/camera_effect.h"

#include "base/checked.h"
#include "platform/engine/render/display.h"
#include "platform/engine/render/gl/painter.h"

namespace lantern {

void DrawImage(std::shared_ptr<Texture> source, RenderTexture& destination, const Material& material, int pass) {
    // The texture is set on a clone, so the caller's material keeps its own.
    const auto reading = material.Clone();
    reading->SetTexture(mainTexture, std::move(source));
    gl::Painter& painter = Display::Instance().Painter();
    painter.Begin(destination, {});
    // The pass is checked against the shader's count before it is used as an index.
    painter.Cover(reading, CheckedIndex(pass, material.GetShader()->passes.size()));
}

void CopyImage(const RenderTexture& source, RenderTexture& destination) {
    Display::Instance().Painter().Copy(source, destination);
}

}  // namespace lantern
