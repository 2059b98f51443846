/*
 * Carries out the steps that handlers have in common, mostly by passing them to the game's
 * managers, the event book and the session. The functions keep no state of their own. For a fight,
 * `KeepReplay` has to come before the switch to the arena.
 */
#include "handlers/steps.h"

#include "assets/music_manager.h"
#include "core/game_manager.h"
#include "model/pvp.h"
#include "ui/gui_manager.h"

namespace lantern {

void PlaySound(const std::string& name) {
    MusicManager::Instance().PlayMusicClip(name);
}

void ShowRemappedRewards(const SharedEntries& rewards) {
    GUIManager::Instance().ShowAwardUseIntIntEntry(Entries::From(rewards));
}

// The slot is written outside the side step, so an error there reaches the caller; only telling
// the main screen is guarded.
void ReportEvent(EventSlot slot, int left, bool type) {
    Database::WriteEventSlot(slot, left, type);
    SideStep(Database::ReceiveEventsHomeRequest);
}

// The order of the arguments is the order of preference when several are open.
WindowScript FirstOpen(std::initializer_list<const char*> windows) {
    const auto open = std::ranges::find_if(windows, IsOpen);
    return IfOpen(open != windows.end() ? *open : "");
}

void EndWaiting() {
    Session()->WaitingState.clear();
    Close("WaitingUI");
}

// Replaces count and play together, so the count of the play before is gone.
void KeepEncouragements(FightType play, int count) {
    *Session()->guwuCounts = {.guwucount = count, .playtypenum = static_cast<int>(play)};
}

bool InState(GameStatus status) {
    return GameManager::Instance().Status() == status;
}

void SwitchTo(GameStatus status) {
    GameManager::Instance().SwitchThroughChange(status);
}

void SwitchTo(SpecialUIs scene) {
    GameManager::Instance().SwitchThroughChange(scene);
}

// Without rewards from the caller, an empty list is passed on to the session.
void KeepReplay(FightType type, int win, const protobuf::PBRecordInfo& record,
                const google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>& rewards) {
    const auto session = Session();
    session->SaveAreanFightResult(static_cast<int>(type), win);
    session->SaveAreaFightRewards(Kept(rewards));
    session->AnalysisFightArena(record);
}

}  // namespace lantern
