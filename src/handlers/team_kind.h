#pragma once

/// The plays whose teams share the room protocol: the `teamType` of every team message.
namespace lantern::TeamKind {

enum : int { demonHunt, contest, killStar, tower };

}  // namespace lantern::TeamKind

namespace lantern::RoomWindow {

inline constexpr const char* demonHunt = "FuMoUI_RoomUI";
inline constexpr const char* contest = "XianLuZhengFeng_RoomUI";
inline constexpr const char* killStar = "KillStarTeamRoomUI";
inline constexpr const char* tower = "TeamTowerUI";

}  // namespace lantern::RoomWindow
