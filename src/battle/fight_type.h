#pragma once

#include <cstdint>

#include <boost/describe.hpp>

namespace lantern {

/// The kind of battle: the first value of the start-fight answer, and the key of the battle's `ConfigPlay` row.
enum class FightType {
    NONE = 0,
    NORMAL = 1,
    GOLDCOIN = 2,
    TOWER = 3,
    PVP = 4,
    WORLDBOSS = 5,
    MINESWEEPER = 6,
    FAIRYLAND = 7,
    FUMO = 8,
    FAIRPVP = 9,
    DART = 10,
    QUNXIAN = 11,
    XIANLU = 12,
    ORE = 13,
    ARMYGROUPTOWER = 14,
    THEGUILDWAR = 15,
    KILLSTAR = 16,
    GODFIGHT = 17,
    PENGLAI = 18,
    TEAMTOWER = 21,
    CREATEPLAYER = 22,  ///< the opening battle: replayed from a file, and simulated only to record that file
    LEAGUEBATTLEPVP = 24,
    LEAGUEBATTLEBOSS = 25,
    LEAGUEBATTLCITY = 26,  ///< neither simulated nor replayed
    ELITEDUNGEON = 27,
    DRAWFIGHT = 28,
    STOWER = 29,
};
BOOST_DESCRIBE_ENUM(FightType, NONE, NORMAL, GOLDCOIN, TOWER, PVP, WORLDBOSS, MINESWEEPER, FAIRYLAND, FUMO, FAIRPVP,
                    DART, QUNXIAN, XIANLU, ORE, ARMYGROUPTOWER, THEGUILDWAR, KILLSTAR, GODFIGHT, PENGLAI, TEAMTOWER,
                    CREATEPLAYER, LEAGUEBATTLEPVP, LEAGUEBATTLEBOSS, LEAGUEBATTLCITY, ELITEDUNGEON, DRAWFIGHT, STOWER)

/// Whether the client plays this kind of battle from a finished record.
constexpr bool IsReplayed(FightType type) {
    constexpr uint32_t replayedTypes = 0x3367FF30;  // one bit per value
    const auto bit = static_cast<uint32_t>(type);
    return bit < 32 && (replayedTypes >> bit & 1) != 0;
}

/// How a battle stands after a step.
enum class FightResult { NONE, WIN, FAIL, NEXT };
BOOST_DESCRIBE_ENUM(FightResult, NONE, WIN, FAIL, NEXT)

}  // namespace lantern
