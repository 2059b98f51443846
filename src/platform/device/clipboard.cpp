/*
 * Reads and sets the clipboard through SDL, keeping its video subsystem open for the object's
 * whole life because the clipboard calls depend on it.
 */
#include "platform/device/clipboard.h"

#include <SDL.h>

#include <memory>

#include "base/error.h"

namespace lantern {

Clipboard::Clipboard() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("there is no clipboard: {}", SDL_GetError());
}

Clipboard::~Clipboard() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Clipboard::Text() const {
    // The text belongs to the caller and must go back through `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) throw Error("the text cannot be copied: {}", SDL_GetError());
}

}  // namespace lantern
