/*
 * Feeds chat, friend-list and broadcast answers to the game one row at a time, then compares the
 * effects raised and the values that script expressions read back. The shared answers serve
 * several rows, some as the answer under test and some as earlier traffic in .after, so changing a
 * pid or a count in one of them shifts the expected numbers of every row that names it.
 * Neighbouring rows often differ in a single condition, such as an earlier message or an open
 * window.
 */
#include "core/change_game.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

// Sets global 15005 to 5. Both rows that call it dispatch chat or broadcast lines and list no
// effects.
void PutSilence() {
    PutGlobals({{15005, 5}});
}

// Sent once, it introduces pid 5 as a new partner. Sent again after itself, it brings the private
// chat to two lines and the sound is expected.
const AnswerText whisper = {"PBSendChatResponse", "channel: 2 chats {pid: 5 name: 'Bea'}"};
// The pid is repeated on purpose: disshowId must still count 1.
const AnswerText blackList = {"PBFriendListResponse", "type: 2 list {pid: 5} list {pid: 5}"};
// Pid 5 comes twice with different levels, so the first entry must win: the dictionary holds 5 and
// 6, and the level of 5 stays 1.
const AnswerText gifts = {"PBFriendListResponse",
                          "type: 1 list {pid: 5 level: 1} list {pid: 5 level: 2} list {pid: 6}"};
// One content string feeds three checks: the banner drops both markers and shows Happy, channel 0
// keeps the text whole, and the pack marker yields "77" for readlt and 5 for redPackCount.
const AnswerText redPacket = {"PBBroadcastResponse",
                              "infos {channels: [-1, 0, 9] content: '{%pack:77,5}Happy{rabate}'}"};

// Designated initialisers must follow the member order of HandlerCase, so keep prepare, after,
// given, state, open, answer, effects, then in that order. Expressions mix index bases:
// GetChats()[1] is the first chat, whereas readlt[0] is the first entry of its list.
const HandlerCase cases[] = {
    {.what = "the banner has a red packet's greeting, and the channel all of it",
     .prepare = PutSilence,
     .answer = redPacket,
     .then = {{"GUIManager.Instance.rollingInfo.info", R"("Happy")"},
              {"game.chatManager:GetChannel(0):GetChats()[1].message", R"("{%pack:77,5}Happy{rabate}")"},
              {"{game.redPackCount, game.readlt[0], game.chatManager.minichatList.Count}", R"({5, "77", 1})"}}},
    {.what = "the change-game mode has no broadcasts",
     .prepare = [] { SetChangeGame(true); },
     .answer = redPacket,
     .then = {{"game.chatManager.minichatList.Count", "0"}}},
    {.what = "a new partner is shown, in silence",
     .answer = whisper,
     .then = {{"{game.chatManager.nowprivatpid, game.chatManager:Getprivateplayerdic()[1].name}", R"({5, "Bea"})"},
              {"{game.RedStateDic[32], game.RedStateDic[35]}", "{true, true}"}}},
    {.what = "a known one rings",
     .after = {whisper},
     .answer = whisper,
     .effects = {"sound tinkle"},
     .then = {{"#game.chatManager:GetChannel(2):GetPrivatechats(5)", "2"}}},
    {.what = "only the black-listed line is skipped",
     .prepare = PutSilence,
     .after = {blackList},
     .answer = {"PBSendChatResponse", "channel: 5 chats {pid: 5} chats {pid: 6}"},
     .then = {{"{game.disshowId.Count, game.chatManager:GetChannel(5):GetChats()[1].pid, game.RedStateDic[31]}",
               "{1, 6, true}"}}},
    {.what = "black-listed lines alone light nothing",
     .after = {blackList},
     .answer = whisper,
     .then = {{"game.RedStateDic[35]", "false"}}},
    {.what = "a screened channel takes nothing",
     .given = "game.chatManager:GetChannel(2).isscreen = true",
     .answer = whisper,
     .then = {{"game.chatManager.minichatList.Count", "0"}}},
    {.what = "the channel on show is not marked",
     .open = {"ChatUI"},
     .answer = {"PBSendChatResponse", "channel: 0"},
     .then = {{"game.RedStateDic[33]", "false"}}},
    {.what = "another one is",
     .open = {"ChatUI"},
     .answer = {"PBSendChatResponse", "channel: 2"},
     .effects = {"ChatUI.SetChannelred(2)"},
     .then = {{"{game.RedStateDic[32], game.RedStateDic[35]}", "{false, true}"}}},
    {.what = "gifts beyond today's limit are listed but not counted",
     .given = "game.localFriendListInfo.data = 10",
     .answer = gifts,
     .then = {{"{game.EventBookinfo.alleventnum[7], game.giftFriendDic.Count, game.giftFriendDic[5].level}",
               "{0, 2, 1}"}}},
    {.what = "gifts are taken",
     .after = {gifts},
     .hidden = {"FriendUI"},
     .answer = {"PBGetPresentVimResponse", "pid: [5, 9]"},
     .effects = {"FriendUI.ReceivePBGetPresentVimResponse(<PBGetPresentVimResponse>)"},
     .then = {{"{game.EventBookinfo.alleventnum[7], game.giftFriendDic.Count, game.localFriendListInfo.data}",
               "{3, 1, 2}"}}},
    {.what = "a list of another kind changes nothing, but is shown",
     .open = {"FriendUI", "MainBtnUI"},
     .answer = {"PBFriendListResponse", "type: 4 list {pid: 5}"},
     .effects = {"FriendUI.ReceivePBFriendListResponse(<PBFriendListResponse>)", "MainBtnUI.ShowGiftBtninfo()"},
     .then = {{"{game.disshowId.Count, game.giftFriendDic.Count, game.applyFriendDic.Count}", "{0, 0, 0}"}}},
    {.what = "the farm's friends open their window",
     .open = {"MainBtnUI"},
     .answer = {"PBFriendListResponse", "type: 7"},
     .effects = {"MainBtnUI.ShowGiftBtninfo()", "Manor_FriendUI.ShowInfo()", "open Manor_FriendUI"}},
    {.what = "an application is accepted",
     .after = {{"PBFriendListResponse", "type: 3 list {pid: 5}"}},
     .open = {"FriendUI", "OtherapplyFriendUI"},
     .answer = {"PBFriendAddResponse", "pid: 5"},
     .effects = {"OtherapplyFriendUI.ReceivePBFriendAddResponse(<PBFriendAddResponse>)"},
     .then = {{"game.applyFriendDic.Count", "0"}}},
};
INSTANTIATE_TEST_SUITE_P(Social, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
