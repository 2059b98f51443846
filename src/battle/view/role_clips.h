#pragma once

// The clips of a role model that the presenter plays by name.

namespace lantern::RoleClip {

inline constexpr const char* appear = "appear";
inline constexpr const char* stand = "stand";
inline constexpr const char* move = "move";
inline constexpr const char* stun = "stun";
inline constexpr const char* die = "die";

}  // namespace lantern::RoleClip
