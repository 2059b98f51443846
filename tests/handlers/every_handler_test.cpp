// Whatever a server sends, and whatever a script does meanwhile, a handler at worst throws an `Error`.

#include <filesystem>
#include <regex>
#include <set>

#include "core/game_manager.h"
#include "handlers/message_receive.h"
#include "net/tcp_connect.h"
#include "platform/device/files.h"
#include "support/base/temp_folder.h"
#include "support/game/handler_test.h"
#include "support/net/catalogue.h"

namespace lantern {
namespace {

using google::protobuf::FieldDescriptor;

/// The handlers that close the connection, or may.
const std::set<std::string_view> disconnecting = {
    "ReceivePBVersionResponse", "ReceivePBPreRegistResponse", "ReceivePBPreLoginResponse",
    "ReceivePBLoginResponse",   "ReceivePBSessionResponse",   "ReceiveSystemMessageResponse",
};

/// Empty, garbage, refused, and filled with the numbers that most handlers branch on.
std::vector<std::string> BodiesOf(int cmd) {
    // An empty body is a well-formed protobuf message with no field set, so it can get past
    // parsing and into the handler itself.
    std::vector<std::string> bodies = {"", "\x12\xFF\xFF garbage"};
    const std::string type = MessageTypeOf(cmd)->full_name();
    const auto refusal = NewMessage(type);
    // The message type is known only at run time, so the field is found by reflection. `SetString`
    // on a repeated or non-string field is a fatal error in protobuf, hence the checks; a type
    // without a plain string `result` gives five bodies instead of six.
    if (const auto* result = refusal->GetDescriptor()->FindFieldByName("result");
        result && !result->is_repeated() && result->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
        refusal->GetReflection()->SetString(refusal.get(), result, "no");
        bodies.push_back(Encode(*refusal));
    }
    for (const int number : {1, 2, -1}) {
        const auto filled = NewMessage(type);
        Fill(*filled, number);
        bodies.push_back(Encode(*filled));
    }
    return bodies;
}

/// The quoted names in the handlers' sources that look like those of windows.
std::set<std::string> WindowsOfHandlers() {
    // Only one of the two groups takes part in a match: `Open("FightResultUI_pvp")` fills the
    // first, a bare `"ShopUI"` the second. Names that don't end in `UI` are found only through the
    // calls listed here.
    const std::regex quoted(R"re((?:IfOpen|Unchecked|IsOpen|OpenWith|OpenThen|Open)\("(\w+)"|"(\w+UI)")re",
                            std::regex::optimize);
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("src/handlers"))) {
        const std::string source = ReadFile(file.path());
        // The iterator refers to `source` and `quoted` without copying them, so both must be named
        // objects that outlive the loop.
        for (std::sregex_iterator match(source.begin(), source.end(), quoted), end; match != end; ++match) {
            // The group that took no part yields an empty string, so joining the two gives the
            // name.
            names.insert(match->str(1) + match->str(2));
        }
    }
    return names;
}

class EveryHandler : public HandlerTest {
protected:
    EveryHandler() {
        TcpConnect::Instance().settings = {.loginHost = loginServer_.Address(), .loginPort = loginServer_.Port()};
    }

    void OpenAllWindows() {
        names_ = WindowsOfHandlers();
        // With a moved folder or a stale pattern the walk would pass without having met a window.
        // A fatal assertion leaves only this function, so `Walk` still runs, but the test counts
        // as failed.
        ASSERT_GT(names_.size(), 100);
        for (const auto& name : names_) windows.AddRecorder(name);
    }

    void Walk() {
        const LogCapture expected;
        for (const OnMsg& row : MessageReceive::Handlers()) {
            SCOPED_TRACE(row.name);
            // Windows are reopened once per handler, not per body, so a body that closes one
            // leaves the later bodies to run without it.
            ReopenWindows();
            for (const std::string& body : BodiesOf(row.cmd)) {
                // There is no session before a handler's first body, nor after a body or script
                // that ended it.
                if (!Database::HasSession()) world::Enter();
                try {
                    // Only `Error` is swallowed; another exception escapes and fails the test.
                    MessageDispatcher::Instance().Dispatch(row.cmd, body);
                } catch (const Error&) {
                }
            }
            if (disconnecting.contains(row.name)) {
                server.ConnectClient();
            } else {
                // Outside the list above, a disconnect is a failure even if the handler also
                // threw.
                ASSERT_THAT(TakeRequests(), testing::Not(testing::Contains("disconnect")));
            }
            Database::OnExitGame();
        }
    }

private:
    void ReopenWindows() const {
        // `names_` stays empty unless `OpenAllWindows` ran, and then this loop does nothing.
        for (const auto& name : names_) {
            if (!GUIManager::Instance().IsWindowOpen(name)) GUIManager::Instance().OpenWindow(name);
        }
        windows.Settle();
    }

    LoopbackPeer loginServer_;
    std::set<std::string> names_;
};

TEST_F(EveryHandler, SurvivesAnyBodyWithoutWindows) {
    Walk();
}

TEST_F(EveryHandler, SurvivesAnyBodyWithItsWindowsOpen) {
    OpenAllWindows();
    Walk();
}

TEST_F(EveryHandler, SurvivesAScriptThatEndsTheSession) {
    OpenAllWindows();
    // `EndSession` has to exist before a handler can set off `NoteCall`, which then takes the
    // session away while that handler is still running.
    lua.SetGlobal("EndSession", &Database::OnExitGame);
    lua.Run("NoteCall = function() EndSession() end");
    Walk();
}

TEST_F(EveryHandler, SurvivesAScriptThatReturnsToTheLogin) {
    windows.OpenRecorder("MainBtnUI");
    lua.Run("NoteCall = function() GameManager.Instance:backToLogin() end");
    const AnswerText push = {"PBRefreshPlayer", "money {key: 1} money {key: 2} attrs {key: 1}"};
    // The script's logout leaves the handler without a session partway through the push, and its
    // next use of one must throw instead of touching freed state.
    EXPECT_ERROR(Dispatch(push), "no session");
    EXPECT_EQ(GameManager::Instance().NextStatus(), GameStatus::LOGIN);
    EXPECT_FALSE(Database::HasSession());
}

}  // namespace
}  // namespace lantern
