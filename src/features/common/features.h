#pragma once

namespace lantern {

/// The rows of `ConfigSystemOpen` that the code asks `CommonFunManager::OpenUIbyID` about.
namespace Feature {
enum : int {
    heroStars = 1,
    heroAwakening = 2,
    heroFlyUp = 3,
    equipLevels = 4,
    equipBreakthrough = 5,
    equipStars = 6,
    jewelLevels = 7,
    constellation = 8,
    spells = 9,
    training = 10,
    pets = 11,
    gems = 12,
    cardDraw = 14,
    dungeons = 15,
    friends = 16,
    titles = 18,
    guild = 19,
    dailyActivities = 20,
    farm = 21,
    achievements = 23,
    farmWish = 25,
    vip = 27,
    roleBook = 33,
    eventBook = 35,
    freeDraw = 37,
    runes = 42,
    jewelAwakening = 43,
};
}  // namespace Feature

/// The rows of `ConfigPlay` that the code asks `Database::GetPlayisOpen` about.
namespace PlayId {
enum : int {
    goldDungeon = 2,
    minesweeper = 6,
    fairyland = 7,
    escort = 10,
    guildTower = 14,
    godFight = 17,
    guildFeast = 20,
};
}  // namespace PlayId

}  // namespace lantern
