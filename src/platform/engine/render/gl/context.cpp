/*
 * Starts SDL's video subsystem, opens a window, shown or hidden, and makes an OpenGL ES 3 context
 * for it. Each step needs the one before, and the members are destroyed in reverse: context,
 * window, video. When SDL cannot do one of these, an Error carries its message and the members
 * already built are released.
 */
#include "platform/engine/render/gl/context.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <vector>

#include "base/error.h"

namespace lantern::gl {
namespace {

constexpr const char* offscreenDriver = "offscreen";
constexpr int narrowestWindow = 320;
constexpr int lowestWindow = 180;

[[noreturn]] void FailToDraw() {
    throw Error("The game cannot draw: it needs a display and a graphics driver with OpenGL ES 3 ({})", SDL_GetError());
}

/// A graphics driver that is unloaded with its context strands the memory that its globals held, each time.
void KeepLibrariesLoaded() {
    std::vector<const char*> files;
    const auto list = [](dl_phdr_info* library, size_t, void* into) {
        static_cast<decltype(files)*>(into)->push_back(library->dlpi_name);
        return 0;
    };
    // The names are gathered first, so that the loader's list is not being walked while dlopen
    // works. RTLD_NOLOAD loads nothing new; RTLD_NODELETE marks what is already loaded to stay
    // until the program ends.
    dl_iterate_phdr(list, &files);
    for (const char* file : files) dlopen(file, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Context::Video::Video(bool headless) {
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreenDriver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint matters only while SDL picks its driver; left in place, it would send a later
    // display with a window offscreen too.
    if (headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) FailToDraw();
    // With no display SDL may fall back on drawing offscreen, and the game would run where nobody can see it.
    if (!headless && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        std::string_view(SDL_GetCurrentVideoDriver()) == offscreenDriver) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here. The error is set after that, for FailToDraw to read.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("no display was found");
        FailToDraw();
    }
}

Context::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Context::Context(const DisplayOptions& options)
    : video_(options.headless), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes while it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn into a texture; the window only gets a copy.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags));
    if (!window_) FailToDraw();
    if (!options.headless) SDL_SetWindowMinimumSize(window_.get(), narrowestWindow, lowestWindow);
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) FailToDraw();
    // The driver's libraries are loaded by now, so they are among those that get marked.
    KeepLibrariesLoaded();
}

glm::ivec2 Context::WindowSize() const {
    // In pixels, the unit of viewports and framebuffer copies.
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

void Context::Flush() {
    glFlush();
}

void Context::Present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace lantern::gl
