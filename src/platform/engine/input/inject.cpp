/*
 * Turns simulated input into SDL events and adds them to the queue that Input::Poll empties. Each
 * public function fills in the fields that Input::Take reads back and hands the event to Queue, so
 * simulated and real input share one path from there on.
 */
#include "platform/engine/input/inject.h"

#include <SDL.h>

#include <algorithm>

#include "base/utf8.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/key_codes.h"
#include "platform/engine/input/window_points.h"

namespace lantern::Inject {
namespace {

// Added to the queue directly: a push would drop text while no field has turned the input method on.
void Queue(SDL_Event event) {
    // Input's constructor starts SDL's events, so the instance has to exist before anything is
    // added.
    Input::Instance();
    if (SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0) != 1) throw Error("an event is refused: {}", SDL_GetError());
}

}  // namespace

void Mouse(PointerPhase phase, Vec2 position) {
    const glm::ivec2 point = ToWindowPoint(position);
    if (phase == PointerPhase::Move) return Queue({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
    const uint32_t type = phase == PointerPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    Queue({.button = {.type = type, .button = SDL_BUTTON_LEFT, .clicks = 1, .x = point.x, .y = point.y}});
}

void Finger(int finger, PointerPhase phase, Vec2 position) {
    // Indexed by the phase's number, so the order has to follow PointerPhase.
    constexpr uint32_t types[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    // SDL gives fingers as shares of the window, from the top. On a screen of 800 by 600, (200,
    // 150) is sent as (0.25, 0.75), and Input turns it back.
    const Vec2 share = position / Screen::Size();
    Queue(
        {.tfinger = {.type = At(types, static_cast<int>(phase)), .fingerId = finger, .x = share.x, .y = 1 - share.y}});
}

void Wheel(float notches) {
    // Input reads preciseY, so half a notch still counts.
    Queue({.wheel = {.type = SDL_MOUSEWHEEL, .y = Truncate(notches), .preciseY = notches}});
}

void Keystroke(KeyEvent stroke) {
    const auto* entry = std::ranges::find(keyCodes, stroke.key, &std::pair<Key, SDL_Keycode>::first);
    if (entry == std::end(keyCodes)) throw Error("there is no key {}", static_cast<int>(stroke.key));
    const auto modifiers = static_cast<uint16_t>((stroke.shift ? KMOD_LSHIFT : 0) | (stroke.control ? KMOD_LCTRL : 0));
    for (const uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
        Queue({.key = {.type = type, .keysym = {.sym = entry->second, .mod = modifiers}}});
    }
}

void Text(std::string_view text) {
    // SDL's text event has a small fixed buffer, so each character travels in an event of its own.
    // The rest of the buffer is zero, which ends the string.
    while (!text.empty()) {
        std::string character;
        AppendCharacter(character, TakeCharacter(text));
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        std::ranges::copy(character, event.text.text);
        Queue(event);
    }
}

void Composition(std::string_view text) {
    // Input::Take releases the text with SDL_free, so the copy must come from SDL's own allocator.
    Queue({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(std::string(text).c_str())}});
}

void Quit() {
    Queue({.quit = {.type = SDL_QUIT}});
}

}  // namespace lantern::Inject
