/*
 * Owns the graphics context, the painter and the picture that screen cameras draw into, and hooks
 * them into the world's frame stages. Open must come first, and only once. Each drawn frame is
 * recorded before it is drawn; if the record equals the last one, the old picture is shown again.
 * Cameras with a target draw into that instead, in the same pass.
 */
#include "platform/engine/render/display.h"

#include "platform/device/files.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/camera_drawing.h"
#include "platform/engine/render/frame_record.h"
#include "platform/engine/render/gl/context.h"
#include "platform/engine/render/gl/painter.h"
#include "platform/engine/scene/world.h"

namespace lantern {

Display::Display() = default;
// Defined where gl::Context and gl::Painter are complete, which destroying their unique pointers
// requires.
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
        // An interval of 3 draws every third frame; DrawFrame sets the count back to 0.
        if (++undrawnFrames_ >= drawInterval) DrawFrame();
    });
}

gl::Painter& Display::Painter() {
    return Required(painter_, "an open display");
}

void Display::FollowWindow() {
    if (headless_) return;
    // A window can report a size of 0, as when minimised; at least 1 keeps the aspect and the
    // picture's shape valid.
    const glm::ivec2 size = glm::clamp(context_->WindowSize(), 1, Image::longestSide);
    Screen::SetSize(size.x, size.y);
}

RenderTexture& Display::Picture(bool hasDepth) {
    const TargetShape shape{.width = Screen::Width(), .height = Screen::Height(), .hasDepth = hasDepth};
    if (!picture_ || picture_->Shape() != shape) {
        picture_ = std::make_unique<RenderTexture>(shape);
        // A new picture holds nothing yet. Keeping the old record would let DrawFrame take it for
        // unchanged and show it undrawn.
        lastFrame_.reset();
    }
    return *picture_;
}

void Display::DrawFrame() {
    undrawnFrames_ = 0;
    std::vector<Camera*> cameras;
    for (const auto& camera : Camera::All()) {
        // Camera::All gives references that can be empty, so each is checked before its plain
        // pointer is kept.
        if (camera && camera->IsRunning()) cameras.push_back(camera.Get());
    }
    std::optional<FrameRecord> frame = FrameRecord::Take(cameras);
    // The software rasteriser has a much faster way for pictures without depths, and flat frames need none.
    RenderTexture& picture = Picture(!frame || frame->NeedsDepth());
    // Screens that wait draw the same for long, and without a graphics card a picture costs far more than its record.
    const bool unchanged = frame && lastFrame_ && *frame == *lastFrame_;
    if (!unchanged) DrawCameras(cameras, frame ? &*frame : nullptr, picture);
    // The record moves only now, because DrawCameras was reading its lists. A frame without a
    // record clears the last one, so the next is drawn in full.
    lastFrame_ = frame ? std::make_unique<FrameRecord>(std::move(*frame)) : nullptr;
    if (headless_) {
        context_->Flush();
    } else {
        painter_->CopyToWindow(picture);
        context_->Present();
    }
    RenderTexture::TrimPool();
    const int calls = painter_->EndFrame();
    // A repeated frame draws no cameras, so its count would say nothing about the scene; the last
    // full count stays.
    if (!unchanged) drawCalls_ = calls;
}

void Display::DrawCameras(const std::vector<Camera*>& cameras, const FrameRecord* frame, RenderTexture& picture) {
    // Clearing here gives a black picture even when no camera draws or the first one clears
    // nothing.
    painter_->Begin(picture, {});
    painter_->Clear(Color::black);
    painter_->ClearDepth();
    ++drawnFrames_;
    for (size_t i = 0; i < cameras.size(); ++i) {
        // Holding a share keeps the target alive through this turn, even if a hook gives the
        // camera another.
        const auto target = cameras[i]->target;
        DrawCamera(*painter_, *cameras[i], target ? *target : picture, frame ? frame->ListFor(i) : nullptr);
    }
}

Image Display::ReadPixels(const RenderTexture& target) {
    return Painter().Read(target);
}

Image Display::Screenshot() {
    // With an interval above 1 the picture can be some frames old, so it is brought up to date
    // first.
    if (undrawnFrames_ > 0) DrawFrame();
    Image image = ReadPixels(picture_ ? *picture_ : Picture(/*hasDepth=*/false));
    // Blending can leave alpha below full, which would make the saved picture see-through.
    image.MakeOpaque();
    return image;
}

void Display::SaveScreenshot(const std::filesystem::path& pngFile) {
    WriteFileAtomically(pngFile, Screenshot().ToPng());
}

}  // namespace lantern
