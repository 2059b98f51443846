/*
 * Feeds mail answers through the shared HandlerCases test and checks what the player's two mail
 * lists hold afterwards. Where a case names an answer in .after, that one fills the lists first.
 * Then .answer is handled, .effects lists what windows, notes and requests should follow, and
 * .then pairs script expressions with expected values.
 */
#include "support/game/handler_test.h"

namespace lantern {
namespace {

// Id 2 stands in both lists while 1 and 3 stand in one each, so a case can tell which list an id
// was looked up in.
const AnswerText mailbox = {"PBMailListResponse", "stamp: 9 mails {id: 1} mails {id: 2} tmails {id: 2} tmails {id: 3}"};

// For mid [2, 3, 99], id 2 is found in mails and leaves its double in tmails alone, 3 falls
// through to tmails, and 99 matches nothing and does no harm. Deleting therefore leaves 2 - 1 = 1
// in each list.
const HandlerCase cases[] = {
    {.what = "the list replaces the mails",
     .after = {mailbox},
     .open = {"MailUI", "MainBtnUI"},
     .answer = {"PBMailListResponse", "stamp: 12 stat: 1 mails {id: 4}"},
     .effects = {"MailUI.ShowMailListinfo()", "MainBtnUI.CheckTopBtn()"},
     .then = {{"{game.player.mails.Count, game.player.tmails.Count, game.player.stamp}", "{1, 0, 12}"}}},
    {.what = "a refusal changes nothing",
     .after = {mailbox},
     .open = {"MailUI"},
     .answer = {"PBMailListResponse", "result: 'busy'"},
     .effects = {"note busy"},
     .then = {{"game.player.mails.Count", "2"}}},
    {.what = "a player's mail goes before a tabled one of its id",
     .after = {mailbox},
     .hidden = {"MailUI"},
     .answer = {"PBMailOpenResponse", "mid: [2, 3, 99]"},
     .effects = {"MailUI.ShowMailinfo()"},
     .then = {{"{game.player.mails[2].open, game.player.tmails[2].open, game.player.tmails[3].open}", "{1, 0, 1}"}}},
    {.what = "deleting",
     .after = {mailbox},
     .hidden = {"MailUI"},
     .answer = {"PBMailDelResponse", "mid: [2, 3, 99]"},
     .effects = {"MailUI.ShowMailListinfo()"},
     .then = {{"{game.player.mails.Count, game.player.tmails.Count}", "{1, 1}"}}},
    {.what = "collecting",
     .after = {mailbox},
     .open = {"MailUI"},
     .answer = {"PBMailReceiveResponse", "mid: 1 rewards {key: 10001 value: 5}"},
     .effects = {"MailUI.ReceivePBMailReceiveResponse()", "reward herb×5", "sound get"},
     .then = {{"game.player.mails[1].stat", "1"}}},
    {.what = "collecting without ids asks for the list",
     .open = {"MailUI"},
     .answer = {"PBMailReceiveResponse", "rewards {key: 10001 value: 5}"},
     .effects = {"reward herb×5", "send PBMailListRequest {}"}},
};
// No name generator is given, so a case is known by its position, and inserting one renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Mail, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
