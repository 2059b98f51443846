/*
 * Checks how answers about pets change the pack, the team and the output that pets bring in over
 * time. The output cases follow one flow: a home answer either just updates the event book or, if
 * the player had asked for it, ends the output or opens a window. An end answer then shows the
 * rewards or, without any, asks for the home again behind the waiting window.
 */
#include "support/game/play_cases.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

// With this flag set, the home answer is acted on: a finished output is ended, a running one
// shown, and a missing one leads to the set-up.
constexpr const char* asked = "game.EventBookPetGuajiFlag = true";
// Slot 16 reads {1, true} while a finished output waits, and {0, false} once it runs again or has
// been ended.
constexpr const char* eventSlot = "{game.EventBookinfo.alleventnum[16], game.EventBookinfo.alleventtype[16]}";
// An end 999 past the test's clock still counts as finished, while the running case uses 1000, so
// the two pin the boundary from both sides.
const AnswerText finished = {"PBPetOutputHomeResponse", fmt::format("floor: 3 endTime: {}", world::now + 999)};

// In the first case chip 1 is overwritten with 4, not added up to 5. Chip 2 arrives and is removed
// by the same answer, and 9 is not held, so one chip remains. Were removal done first, chip 2
// would stay and the count be 2.
const HandlerCase cases[] = {
    {.what = "pets add up, and removal comes last",
     .after = {{"PBPetListResponse", "pets {id: 60002} chips {cid: 1 num: 1}"}},
     .answer = {"PBRefreshPetList", "chips {cid: 1 num: 4} chips {cid: 2} chipids: [2, 9]"},
     .then = {{"{game.petPackInfo.pets.Count, game.petPackInfo.chips.Count, game.petPackInfo.chips[1].num}",
               "{2, 1, 4}"}}},
    {.what = "a refusal asks for the pets again",
     .open = {"PetinfoUI"},
     .answer = {"PBPetLevelUpResponse", "result: 'poor'"},
     .effects = {"note poor", "send PBPetListRequest {}"}},
    {.what = "a silent refusal", .open = {"RuneRebornUI"}, .answer = {"PBRuneRebornResponse", "result: 'poor'"}},
    {.what = "the way back from the choice skips the old pet",
     .prepare =
         [] {
             // The old pet's window is queued beneath the pack's, yet the effects name just the
             // closing of SelectPetUI, so reopening PetinfoUI would fail the case.
             GUIManager::Instance().openQueue.Add(Hold(GuiRecord{"PetinfoUI", GUIRecordType::RECORD_MAIN}));
             GUIManager::Instance().openQueue.Add(Hold(GuiRecord{"PetPackUI", GUIRecordType::RECORD_NONE}));
         },
     .open = {"MainBtnUI", "SelectPetUI"},
     .answer = {"PBPetEquipResponse", "pos: 1 index: 1 eid: 60001"},
     .effects = {"close SelectPetUI"},
     .then = {{"game.teamListInfo[0].list[1].pets[1]", "60001"}}},
    {.what = "a place that does not exist", .answer = {"PBPetEquipResponse", "index: 2"}, .effects = {"error"}},

    {.what = "a finished output goes into the event book",
     .open = {"WaitingUI"},
     .answer = finished,
     .effects = {"close WaitingUI"},
     .then = {{eventSlot, "{1, true}"}}},
    {.what = "a finished output that was asked for is ended",
     .given = asked,
     .answer = finished,
     .effects = {"send PBPetOutputEndRequest {}"},
     .then = {{"game.EventBookPetGuajiFlag", "false"}}},
    {.what = "a running output that was asked for is shown",
     .after = {finished},
     .given = asked,
     .open = {"PackUI"},
     .answer = {"PBPetOutputHomeResponse", fmt::format("floor: 3 endTime: {}", world::now + 1000)},
     .effects = {"PetGuajiShowUI.ReceivePBPetOutputHomeResponse(<PBPetOutputHomeResponse>)", "close PackUI",
                 "open PetGuajiShowUI"},
     .then = {{eventSlot, "{0, false}"}}},
    {.what = "without an output the set-up is shown",
     .given = asked,
     .answer = {"PBPetOutputHomeResponse", ""},
     .effects = {"PetGuajiUI.ReceivePBPetOutputHomeResponse(<PBPetOutputHomeResponse>)", "open PetGuajiUI"}},
    {.what = "the output's rewards",
     .after = {finished},
     .answer = {"PBPetOutputEndResponse", "reward {key: 10001 value: 1}"},
     .effects = {"Pack_dropoutPropUI.ShowPetGuajiAward(<List>)", "open Pack_dropoutPropUI"},
     .then = {{eventSlot, "{0, false}"}}},
    {.what = "no rewards lead back to the set-up",
     .prepare = LockEventBook,
     .open = {"MainBtnUI", "PetGuajiShowUI"},
     .answer = {"PBPetOutputEndResponse", ""},
     .effects = {"PetGuajiShowUI.ReceivePBPetOutputEndResponse()", "close PetGuajiShowUI", "open WaitingUI",
                 "send PBPetOutputHomeRequest {}"}},
};
INSTANTIATE_TEST_SUITE_P(Pets, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
