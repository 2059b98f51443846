/*
 * Checks how answers about summoning, spells and training reach the windows, first as independent
 * table rows and then as one sequence. The rows show that the same answer acts differently by
 * WaitingState, by which windows are open and by how many heroes were drawn. The closing test
 * sends several draws into one session, because what it proves is which of them changes the stored
 * boxes and which leaves them alone.
 */
#include "support/game/handler_test.h"

namespace lantern {
namespace {

// The entries are empty, so freetime starts at its default of 0, which the sequence test needs to
// tell an untouched box from an updated one.
const AnswerText threeBoxes = {"PBBoxHomeResponse", "boxes {} boxes {} boxes {}"};

// Builds a draw answer with the given number of heroes. Draw(1, 2) gives "type: 1 boxInfo
// {freetime: 77} heros {key: 20101} heros {key: 20101}". The key and freetime are fixed, so rows
// differ just by type and count.
AnswerText Draw(int type, int heroes) {
    // Doubled braces are the fmt escape for literal ones.
    std::string fields = fmt::format("type: {} boxInfo {{freetime: 77}}", type);
    // This is a plain string, not a format, so its braces stay single. The leading space separates
    // it from the field before.
    for (int i = 0; i < heroes; ++i) fields += " heros {key: 20101}";
    return {"PBBoxOpenResponse", fields};
}

// One hero goes to ShowOneInfo and ten to ShowtenInfo, while five must reach neither and merely
// refresh the coins. Type 11 goes through CardFxUI unless GetCardBoo is false, in which case
// ShowBoxModelUI gets the hero directly.
const HandlerCase cases[] = {
    {.what = "a refusal ends the wait for the summon window",
     .given = "game.WaitingState = 'GetCardUI'",
     .open = {"WaitingUI"},
     .answer = {"PBBoxHomeResponse", "result: 'shut'"},
     .effects = {"close WaitingUI", "note shut"}},
    {.what = "but no other wait",
     .open = {"WaitingUI"},
     .answer = {"PBBoxHomeResponse", "result: 'shut'"},
     .effects = {"note shut"}},
    {.what = "a window that must load is only opened",
     .given = "game.WaitingState = 'GetCardUI'",
     .answer = threeBoxes,
     .effects = {"open GetCardUI"}},
    {.what = "an open one is filled",
     .given = "game.WaitingState = 'GetCardUI'",
     .open = {"GetCardUI", "WaitingUI"},
     .answer = threeBoxes,
     .effects = {"GetCardUI.ShowGetCardHomeinfo(<List>)", "GetCardUI.ShowBoxWishHeroInfo(<PBBoxHomeResponse>)",
                 "close WaitingUI"}},
    {.what = "five heroes are not shown",
     .open = {"GetCardUI"},
     .answer = Draw(1, 5),
     .effects = {"GetCardUI.RefreshCoin()"}},
    {.what = "drawing again frees the button",
     .open = {"ShowBoxModelUI"},
     .answer = Draw(1, 1),
     .effects = {"ShowBoxModelUI.ShowOneInfo(20101, 1, <PBBoxOpenResponse>)", "ShowBoxModelUI.BtnClickEnabled(true)"}},
    {.what = "a showcase draw has its effect",
     .open = {"GetCardUI"},
     .answer = Draw(11, 1),
     .effects = {"CardFxUI.ReciveoneHero(20101, 11, <PBBoxOpenResponse>)", "open CardFxUI"},
     .then = {{"game.curGetCardHeros.Count", "1"}}},
    {.what = "unless effects are off",
     .given = "game.GetCardBoo = false",
     .open = {"ShowBoxModelUI"},
     .answer = Draw(11, 1),
     .effects = {"ShowBoxModelUI.ShowOneInfo(20101, 11, <PBBoxOpenResponse>)"}},
    {.what = "a spell reset",
     .given = "game.Spellreset = 3",
     .answer = {"PBSpellResetResponse"},
     .then = {{"{game.SpellListInfo.Count, game.teamListInfo[0].spells.Count, game.Spellreset}", "{0, 0, 4}"}}},
    {.what = "the training game is only counted",
     .answer = {"PBSpellHitPlayResponse", "info {playNum: 2}"},
     .then = {{"game.EventBookinfo.alleventnum[0]", "2"}}},
    {.what = "a jump resumes it",
     .given = "game.JumpToTrainingFlag = true",
     .answer = {"PBSpellHitPlayResponse", "info {isOpen: 1}"},
     .effects = {"TrainingUI.ShowTraining(<PBSpellHitInfo>, 0)", "open TrainingUI"},
     .then = {{"game.JumpToTrainingFlag", "true"}}},
};
INSTANTIATE_TEST_SUITE_P(Summons, HandlerCases, testing::ValuesIn(cases));

using SummonHandlers = HandlerTest;

// Steps depend on one another here, so they share a fixture instead of being table rows.
TEST_F(SummonHandlers, OnlyASingleDearDrawMovesTheFreeTime) {
    // The boxes must be stored first, or the draws would have no entry to update.
    Dispatch(threeBoxes);
    windows.OpenRecorder("GetCardUI");
    windows.OpenRecorder("ShowBoxModelUI");
    Dispatch(Draw(1, 1));
    Dispatch(Draw(2, 10));
    // Both draws carried freetime 77, yet the stored box still has 0, while GetCardUI was handed
    // the 77. The index on Recorded picks an argument of the call, so the length is that of the
    // first argument to ShowtenInfo.
    ExpectValues({{"game.boxes[2].freetime", "0"},
                  {"#Recorded['ShowBoxModelUI.ShowtenInfo'][1]", "10"},
                  {"Recorded['GetCardUI.SethighGetCardinfo'][1].freetime", "77"}});
    // Same type as the ten-hero draw but with one hero, and now the 77 is stored.
    Dispatch(Draw(2, 1));
    ExpectValues({{"game.boxes[2].freetime", "77"}});
}

}  // namespace
}  // namespace lantern
