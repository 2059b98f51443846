#pragma once

#include <string>

#include "support/game/windows.h"

namespace lantern {

/// The least content for the city, in both modes, with its rows. The ground is 200 units square, at the height of 0.
/// The task points lie at x = 7.5 and z = -17.9 and -45, and there are five wander points.
namespace town {

inline constexpr int avatar = 1;     ///< the resource of the world's lead hero: "gunman"
inline constexpr int knight = 101;   ///< that of its knight: "knight"
inline constexpr int stranger = 55;  ///< "stranger", whose only idle clip is "stand"
inline constexpr int fox = 60001;    ///< a pet and its resource: "fox"
inline constexpr int owl = 60002;    ///< a resource without a pet: "owl"

void AddContent(const TestContent& content);
/// Goes to `HOME` through `CHANGE`.
void Enter();

}  // namespace town
}  // namespace lantern
