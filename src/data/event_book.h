#pragma once

// The main screen's book of the daily activities that still have something to do: `GameData::EventBookinfo`.

namespace lantern {

/// The answer that tells an activity's state writes its slot.
enum class EventSlot {
    training,
    escort,
    goldDungeon,
    fairyland,
    godFight,
    farmWish,
    farmHarvest,
    friends,
    guildSignIn,
    moneyPot,
    jewelShop,
    guildBattleSignUp,
    guildBattle,
    minesweeper,
    guildFood,
    guildTower,
    petOutput,
};

namespace Database {

/// `left` is a count or a flag; 0 means nothing to do. The main screen learns of it by `ReceiveEventsHomeRequest`.
void WriteEventSlot(EventSlot slot, int left, bool type = true);

/// Asks the server about every activity that is open to the player, and empties the slots of some that are not.
void SendEventsHomeRequest();
/// Lists the slots that are not empty in `GameData::EventIdArray`, counted from 1, and tells the main screen.
void ReceiveEventsHomeRequest();

}  // namespace Database

}  // namespace lantern
