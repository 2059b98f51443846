#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/render/screen.h"

namespace lantern {

class FrameRecord;
struct Camera;

namespace gl {
class Context;
class Painter;
}  // namespace gl

struct DisplayOptions {
    std::string title = "Lantern";
    int width = Screen::defaultWidth;
    int height = Screen::defaultHeight;
    /// No window is shown and no display is needed; the pictures are the same.
    bool headless = false;
};

/// The window and the picture in it. Once it is open, every step of the world draws the cameras.
class Display : public Singleton<Display> {
public:
    Display();
    ~Display();

    /// Throws an error that a player can read when there is no window or no OpenGL ES 3 to be had.
    void Open(const DisplayOptions& options);
    bool IsOpen() const { return painter_ != nullptr; }

    /// Draws only every so many frames, and for a screenshot. It saves time where nobody watches.
    int drawInterval = 1;

    /// The last frame; black before the first.
    Image Screenshot();
    void SaveScreenshot(const std::filesystem::path& pngFile);
    Image ReadPixels(const RenderTexture& target);
    /// In the last frame that was drawn. A frame that would draw just what the last one drew leaves the picture.
    int DrawCalls() const { return drawCalls_; }
    /// Pictures drawn since the display was opened.
    int DrawnFrames() const { return drawnFrames_; }

    /// Throws unless the display is open.
    gl::Painter& Painter();

private:
    void FollowWindow();
    void DrawFrame();
    void DrawCameras(const std::vector<Camera*>& cameras, const FrameRecord* frame, RenderTexture& picture);
    RenderTexture& Picture(bool hasDepth);

    // The painter's objects must go while their context still stands.
    std::unique_ptr<gl::Context> context_;
    std::unique_ptr<gl::Painter> painter_;
    std::unique_ptr<RenderTexture> picture_;
    std::unique_ptr<FrameRecord> lastFrame_;
    bool headless_ = false;
    int drawCalls_ = 0;
    int drawnFrames_ = 0;
    int undrawnFrames_ = 0;
};

}  // namespace lantern
