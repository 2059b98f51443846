/*
 * A table from the engine's keys to SDL key codes, fixed at compile time and shared by whoever
 * includes it.
 */
#pragma once

#include <SDL_keycode.h>

#include <utility>

#include "platform/engine/input/input_event.h"

namespace lantern {

// Escape and Return stand in two rows each, so one key can have several codes, but each code has
// one key.
inline constexpr std::pair<Key, SDL_Keycode> keyCodes[] = {
    {Key::Escape, SDLK_ESCAPE}, {Key::Escape, SDLK_AC_BACK},
    {Key::Return, SDLK_RETURN}, {Key::Return, SDLK_KP_ENTER},
    {Key::Tab, SDLK_TAB},       {Key::Backspace, SDLK_BACKSPACE},
    {Key::Delete, SDLK_DELETE}, {Key::Left, SDLK_LEFT},
    {Key::Right, SDLK_RIGHT},   {Key::Up, SDLK_UP},
    {Key::Down, SDLK_DOWN},     {Key::Home, SDLK_HOME},
    {Key::End, SDLK_END},       {Key::A, SDLK_a},
    {Key::C, SDLK_c},           {Key::V, SDLK_v},
    {Key::X, SDLK_x},
};

}  // namespace lantern
