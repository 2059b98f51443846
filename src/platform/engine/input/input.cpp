/*
 * Collects SDL's events once a frame into a list of the engine's own. The constructor registers
 * Poll for the input stage; Poll drops the last frame's events and zoom, then passes each queued
 * event to Take, which converts it or leaves it to TakeFinger or TakeKey. The fingers that are
 * down and the last pointer position carry over from frame to frame, since later events build on
 * them.
 */
#include "platform/engine/input/input.h"

#include <SDL.h>

#include "platform/engine/input/key_codes.h"
#include "platform/engine/input/window_points.h"
#include "platform/engine/scene/world.h"

namespace lantern {
namespace {

/// Fingers that spread by this many pixels zoom as far as one notch of the wheel.
constexpr float pinchPerNotch = 40;

PointerPhase PhaseOf(uint32_t type) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) return PointerPhase::Down;
    return type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
}

}  // namespace

Input::Input() {
    // With these two hints off, SDL does not repeat touches as mouse events or the reverse, so a
    // tap is not reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets SDL send a composition too long for its plain event as SDL_TEXTEDITING_EXT, which Take
    // handles as well.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw Error("there is no input: {}", SDL_GetError());
    World::Instance().EveryFrame(FrameStage::Input, [this] { Poll(); });
}

Input::~Input() {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// True during the frame whose Poll took the key press. Repeats from a key held down count too.
bool Input::WasPressed(Key key) const {
    return std::ranges::any_of(events_, [key](const InputEvent& event) {
        const auto* stroke = std::get_if<KeyEvent>(&event);
        return stroke && stroke->key == key;
    });
}

void Input::BeginTextEntry(Rect caret) {
    // Stores the new caret and stops if it is the old one, so this can be called each frame. After
    // EndTextEntry there is no old caret, and entry starts again.
    if (std::exchange(caret_, caret) == caret) return;
    // Our y goes up and the window's goes down, so the rectangle's top left corner is at y +
    // height, and the size comes from the opposite corner.
    const glm::ivec2 corner = ToWindowPoint({caret.x, caret.y + caret.height});
    const glm::ivec2 size = ToWindowPoint({caret.x + caret.width, caret.y}) - corner;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Input::EndTextEntry() {
    caret_.reset();
    SDL_StopTextInput();
}

void Input::Poll() {
    events_.clear();
    zoom_ = 0;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Take(event);
}

void Input::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Report(mousePointer, PhaseOf(event.type), FromWindowPoint({event.button.x, event.button.y}));
        case SDL_MOUSEMOTION:
            return Report(mousePointer, PointerPhase::Move, FromWindowPoint({event.motion.x, event.motion.y}));
        case SDL_MOUSEWHEEL:
            // The wheel and pinching add to the same zoom. The event also carries the last pointer
            // position, since Take reads none from the wheel itself.
            zoom_ += event.wheel.preciseY;
            return events_.push_back(WheelEvent{event.wheel.preciseY, position_});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TakeFinger(PhaseOf(event.type), event.tfinger.fingerId,
                              Vec2(event.tfinger.x, 1 - event.tfinger.y) * Screen::Size());
        case SDL_KEYDOWN: return TakeKey(event.key.keysym.sym, event.key.keysym.mod);
        case SDL_TEXTINPUT: return events_.push_back(TextEvent{event.text.text});
        case SDL_TEXTEDITING: return events_.push_back(CompositionEvent{event.edit.text});
        case SDL_TEXTEDITING_EXT:
            events_.emplace_back(CompositionEvent{event.editExt.text});
            // SDL hands this text over to the receiver, which must free it, here after the event
            // has been made from it.
            return SDL_free(event.editExt.text);
        case SDL_QUIT: quitRequested_ = true;
    }
}

void Input::TakeFinger(PointerPhase phase, int64_t finger, Vec2 position) {
    // The finger is stored with its position before the spread is measured, so a second finger
    // landing does not zoom. A repeated Down keeps the finger's number.
    if (phase == PointerPhase::Down) fingers_.try_emplace(finger, Finger{FreeFingerNumber(), position});
    const auto found = fingers_.find(finger);
    // A finger whose Down was not seen is ignored.
    if (found == fingers_.end()) return;
    const float spreadBefore = Spread();
    found->second.position = position;
    // Only the change made by this event counts: from 100 to 180 pixels apart adds 2 notches.
    zoom_ += (Spread() - spreadBefore) / pinchPerNotch;
    Report(found->second.pointer, phase, position);
    // Erased after the report, so that the Up still carries the finger's number, which is then
    // free again.
    if (phase == PointerPhase::Up) fingers_.erase(found);
}

void Input::TakeKey(int keycode, unsigned modifiers) {
    // A key code that is not in the table yields no event.
    for (const auto& [key, code] : keyCodes) {
        if (code == keycode)
            events_.emplace_back(KeyEvent{key, (modifiers & KMOD_SHIFT) != 0, (modifiers & KMOD_CTRL) != 0});
    }
}

void Input::Report(int pointer, PointerPhase phase, Vec2 position) {
    position_ = position;
    events_.emplace_back(PointerEvent{pointer, phase, position});
}

// Gives the lowest number not in use: with 0 and 2 down, the next finger is 1.
int Input::FreeFingerNumber() const {
    int number = 0;
    while (std::ranges::any_of(fingers_, [&](const auto& entry) { return entry.second.pointer == number; })) ++number;
    return number;
}

float Input::Spread() const {
    // Only two fingers pinch. TakeFinger adds before it measures and erases after, so a third
    // finger coming or going causes no jump in the zoom.
    if (fingers_.size() != 2) return 0;
    return glm::distance(fingers_.begin()->second.position, fingers_.rbegin()->second.position);
}

}  // namespace lantern
