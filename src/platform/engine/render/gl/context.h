#pragma once

#include <memory>

#include "platform/engine/render/display.h"

struct SDL_Window;

namespace lantern::gl {

/// The window, shown or not, and its OpenGL ES 3 context, which is current while this lives.
class Context {
public:
    explicit Context(const DisplayOptions& options);

    glm::ivec2 WindowSize() const;
    void Present();
    /// Ends a frame that is not presented. The driver would otherwise keep every frame, and all that it used, queued.
    void Flush();

private:
    struct Video {
        explicit Video(bool headless);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace lantern::gl
