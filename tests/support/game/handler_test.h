#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "support/game/windows.h"
#include "support/game/world.h"
#include "support/net/loopback_peer.h"

namespace lantern {

/// A message of the server in its text form: `{"PBSellResponse", "type: 2 money {key: 1002 value: 5}"}`.
struct AnswerText {
    std::string type;
    std::string fields;
};

/// What a handler does besides changing the session. They are listed by kind, in this order:
///
///     "PackUI.Refresh(3, <PBItemInfo>)"   the calls that recorders got, as `TestWindows::TakeCalls` has them
///     "close PackUI", "open ShopUI"       each kind in alphabetical order
///     "note 13", "note too poor"          the text of a `ConfigText` row is its id
///     "reward herb×5"                     an item without a row is "Unknown ID:501"
///     "box 307"                           the message box
///     "sound get"
///     "send PBBagRequest {type: 2}"       in the order sent; a field at its default is not shown
///     "disconnect"
///     "state HOME", "scene FAIRYLAND"     through `CHANGE`
///     "error"                             the handler threw
using Effects = std::vector<std::string>;

/// The world with real windows, every handler and binding, and a connection to `server`. Scripts know the session as
/// `game`.
class HandlerTest : public WorldTest {
protected:
    HandlerTest();

    /// Sends the encoded answer through the dispatcher. The recorders, note texts and sounds that `expected` names are
    /// supplied first.
    void ExpectEffects(const AnswerText& answer, const Effects& expected);
    /// Throws what the handler throws.
    static void Dispatch(const AnswerText& answer);
    /// The requests since the last time, as effects.
    Effects TakeRequests();

    TestWindows windows;
    LoopbackPeer server;
    lua::State& lua = lua::State::Instance();

private:
    void Supply(const Effects& expected) const;
};

/// One answer and all that it does, in a world of its own:
///
///     const HandlerCase cases[] = {...};
///     INSTANTIATE_TEST_SUITE_P(Mail, HandlerCases, testing::ValuesIn(cases));
struct HandlerCase {
    std::string what;
    /// Puts rows, and whatever else `given` cannot say.
    std::function<void()> prepare;
    /// Answers that came earlier, while no window was open. Their effects are not looked at.
    std::vector<AnswerText> after;
    /// Lua statements.
    std::string given;
    GameStatus state = GameStatus::PRELOAD;
    /// Recorders, opened in this order; and those that are loaded but not shown.
    std::vector<std::string> open;
    std::vector<std::string> hidden;

    AnswerText answer;

    Effects effects;
    /// Lua expressions, and their values afterwards as `Shown` has them.
    std::vector<ScriptCase> then;
    /// Part of the one error that a check of the handler logs as the handler goes on.
    std::string logged;

    friend void PrintTo(const HandlerCase& self, std::ostream* out) { *out << self.answer.type << ": " << self.what; }
};

class HandlerCases : public HandlerTest, public testing::WithParamInterface<HandlerCase> {
protected:
    void Play(const HandlerCase& test);
};

}  // namespace lantern
