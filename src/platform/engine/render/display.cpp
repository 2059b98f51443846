#include "platform/engine/render/display.h"

#include "platform/device/files.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/camera_drawing.h"
#include "platform/engine/render/gl/context.h"
#include "platform/engine/render/gl/painter.h"
#include "platform/engine/scene/world.h"

namespace lantern {

Display::Display() = default;
Display::~Display() = default;

void Display::Open(const DisplayOptions& options) {
    if (IsOpen()) throw Error("the display is open already");
    Screen::SetSize(options.width, options.height);
    headless_ = options.headless;
    context_ = std::make_unique<gl::Context>(options);
    painter_ = std::make_unique<gl::Painter>();
    FollowWindow();
    // Asked again before layout, since input may have just brought the new size.
    for (const FrameStage stage : {FrameStage::Input, FrameStage::Layout}) {
        World::Instance().EveryFrame(stage, [this] { FollowWindow(); });
    }
    World::Instance().EveryFrame(FrameStage::Drawing, [this] {
        if (++undrawnFrames_ >= drawInterval) DrawFrame();
    });
}

gl::Painter& Display::Painter() {
    return Required(painter_, "an open display");
}

void Display::FollowWindow() {
    if (headless_) return;
    const glm::ivec2 size = glm::clamp(context_->WindowSize(), 1, Image::longestSide);
    Screen::SetSize(size.x, size.y);
}

RenderTexture& Display::Picture() {
    const TargetShape shape{.width = Screen::Width(), .height = Screen::Height(), .hasDepth = true};
    if (!picture_ || picture_->Shape() != shape) picture_ = std::make_unique<RenderTexture>(shape);
    return *picture_;
}

void Display::DrawFrame() {
    undrawnFrames_ = 0;
    RenderTexture& picture = Picture();
    painter_->Begin(picture, {});
    painter_->Clear(Color::black);
    painter_->ClearDepth();
    for (const auto& camera : Camera::All()) {
        if (!camera || !camera->IsRunning()) continue;
        const auto target = camera->target;
        DrawCamera(*painter_, *camera, target ? *target : picture);
    }
    if (headless_) {
        context_->Flush();
    } else {
        painter_->CopyToWindow(picture);
        context_->Present();
    }
    RenderTexture::TrimPool();
    drawCalls_ = painter_->EndFrame();
}

Image Display::ReadPixels(const RenderTexture& target) {
    return Painter().Read(target);
}

Image Display::Screenshot() {
    if (undrawnFrames_ > 0) DrawFrame();
    Image image = ReadPixels(picture_ ? *picture_ : Picture());
    image.MakeOpaque();
    return image;
}

void Display::SaveScreenshot(const std::filesystem::path& pngFile) {
    WriteFileAtomically(pngFile, Screenshot().ToPng());
}

}  // namespace lantern
