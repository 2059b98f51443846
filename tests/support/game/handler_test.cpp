/*
 * Feeds a server message to its handler and compares everything observable that follows with an
 * expected list of effects, written as text like "open X" or "note 5". `Play` prepares the state
 * of a case, and `ExpectEffects` supplies what the expected effects need, takes readings,
 * dispatches the message and turns the differences into effects. Requests are read back from a
 * test server over the client's connection. Windows, notes and the game state are shared
 * singletons or fixture members, so the readings have to be taken right before the message.
 */
#include "support/game/handler_test.h"

#include <optional>
#include <set>

#include "assets/texture_factory.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/rows/text.h"
#include "core/game_manager.h"
#include "handlers/message_receive.h"
#include "net/send/message_send.h"
#include "net/tcp_connect.h"
#include "support/engine/frames.h"
#include "support/engine/sounds.h"
#include "support/net/catalogue.h"

namespace lantern {
namespace {

/// No request has this id. It marks the end of those sent so far.
constexpr int endMark = 1;

/// What follows `kind` in each effect of that kind.
std::vector<std::string> Named(const Effects& effects, std::string_view kind) {
    std::vector<std::string> names;
    for (const std::string& effect : effects) {
        // For the kind "open ", the effect "open Bag" yields "Bag".
        if (effect.starts_with(kind)) names.push_back(effect.substr(kind.size()));
    }
    return names;
}

void Append(Effects& effects, const std::string& kind, const auto& names) {
    for (const std::string& name : names) effects.push_back(kind + name);
}

std::set<std::string> OpenWindows() {
    const GUIManager& gui = GUIManager::Instance();
    std::set<std::string> names;
    // A window may be in either registry; the set merges duplicates and sorts the names, which
    // `Besides` needs. The message box is left out because its text is reported as a "box" effect.
    for (const WindowRegistry* registry : {&gui.saveList, &gui.cachedWnds}) {
        for (const auto& [name, window] : registry->Entries()) {
            if (name != "MessageBoxUI" && gui.IsWindowOpen(name)) names.insert(name);
        }
    }
    return names;
}

std::vector<std::string> Besides(const std::set<std::string>& names, const std::set<std::string>& others) {
    std::vector<std::string> rest;
    // set_difference needs both ranges sorted, which sets are. The answer is therefore in
    // alphabetical order.
    std::ranges::set_difference(names, others, std::back_inserter(rest));
    return rest;
}

// Decodes the body by the type that belongs to its command, and gives the type's name with its
// fields in braces.
std::string ShownRequest(const Envelope& request) {
    const auto* type = MessageTypeOf(request.cmd);
    const auto message = NewMessage(type->full_name());
    DecodeInto(*message, request.body);
    return fmt::format("{} {{{}}}", type->name(), message->ShortDebugString());
}

std::string StateEffect() {
    const GameManager& manager = GameManager::Instance();
    if (manager.NextStatus() == GameStatus::SPECIALUI) return fmt::format("scene {}", EnumName(manager.nowspecialUI));
    return fmt::format("state {}", EnumName(manager.NextStatus()));
}

// Drops the first `seen` entries: 5 notes with 3 seen leave the last 2. The minimum covers a list
// that has become shorter since, which leaves nothing.
Effects Since(Effects all, size_t seen) {
    all.erase(all.begin(), all.begin() + static_cast<ptrdiff_t>(std::min(seen, all.size())));
    return all;
}

}  // namespace

// The handlers are registered before the client connects, so they are in place for whatever
// arrives.
HandlerTest::HandlerTest() {
    PutRows<ConfigUIText>({{.id = 1248}, {.id = 1249}});
    MessageReceive::setEvent();
    server.ConnectClient();
    lua.Run("game = Database.game");
}

void HandlerTest::Dispatch(const AnswerText& answer) {
    const auto message = NewMessage("protobuf." + answer.type);
    // A failed ASSERT returns from this method only. The failure is recorded, but the caller
    // carries on.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(answer.fields, message.get())) << answer.fields;
    Envelope envelope = ToEnvelope(*message);
    // The handler is kept, so that the same message can be dispatched again.
    ASSERT_TRUE(MessageDispatcher::Instance().GetCallback(envelope.cmd, /*remove=*/false)) << "no handler";
    MessageDispatcher::Instance().Dispatch(envelope.cmd, std::move(envelope.body));
}

// Sends a marker after the client's own requests and reads up to it. The connection keeps the
// order, so what comes before the marker was sent earlier, and no waiting time has to be guessed.
// Without a working connection the marker could not be sent, hence the early answer.
Effects HandlerTest::TakeRequests() {
    if (TcpConnect::Instance().CurNetState != NetState::WORKING) return {"disconnect"};
    MessageSend::Instance().Send(endMark, "");
    Effects requests;
    for (Envelope request = server.Receive(); request.cmd != endMark; request = server.Receive()) {
        requests.push_back("send " + ShownRequest(request));
    }
    return requests;
}

// Stores the windows, sounds and texts that the expected effects name, so that the handler can
// find them.
void HandlerTest::Supply(const Effects& expected) const {
    for (const auto& window : Named(expected, "open ")) windows.AddRecorder(window);
    for (const auto& sound : Named(expected, "sound ")) {
        windows.AddArchive("Sound/", sound, {{sound + ".wav", SteadyWav(0.01F)}});
    }
    for (const char* kind : {"note ", "box "}) {
        for (const auto& text : Named(expected, kind)) {
            // A numeric text becomes a row whose text is its own id: "note 1234" stores row 1234
            // with the text "1234", so the shown note tells which row was used. Other texts need
            // no row.
            if (const auto id = TryParse(text)) PutRow(ConfigText{.id = *id, .text = text});
        }
    }
}

// The expected list must follow the order in which effects are gathered here, not the order in
// which they happened: recorded calls, closed and opened windows, notes, rewards, box, sounds,
// requests, state, error. Closed and opened windows are each sorted by name.
void HandlerTest::ExpectEffects(const AnswerText& answer, const Effects& expected) {
    Supply(expected);
    // Throws away the calls recorded during preparation.
    windows.TakeCalls();
    const auto openBefore = OpenWindows();
    const size_t notesBefore = windows.Notes().size();
    const size_t rewardsBefore = windows.RisingLines().size();
    const bool wasChanging = GameManager::Instance().Status() == GameStatus::CHANGE;

    std::string error;
    // An error is kept as an effect, so that whatever the handler did before it threw is still
    // compared.
    try {
        Dispatch(answer);
    } catch (const Error& thrown) {
        error = thrown.what();
    }
    // Read before the frames pass, so requests sent during those two frames are not part of this
    // list.
    const Effects requests = TakeRequests();
    StepFrames(2);

    Effects effects = windows.TakeCalls();
    Append(effects, "close ", Besides(openBefore, OpenWindows()));
    Append(effects, "open ", Besides(OpenWindows(), openBefore));
    Append(effects, "note ", Since(windows.Notes(), notesBefore));
    Append(effects, "reward ", Since(windows.RisingLines(), rewardsBefore));
    if (const std::string box = windows.MessageBoxText(); !box.empty()) effects.push_back("box " + box);
    // A sound that was not supplied fails the test by the error that its load logs.
    for (const auto& sound : Named(expected, "sound ")) {
        if (TextureFactory::Instance().GetAudioClip(sound)) effects.push_back("sound " + sound);
    }
    // The requests already carry their "send " or "disconnect", so no kind is put in front.
    Append(effects, "", requests);
    // Only a change that began with this answer counts; one under way beforehand is not reported
    // again.
    if (!wasChanging && GameManager::Instance().Status() == GameStatus::CHANGE) effects.push_back(StateEffect());
    if (!error.empty()) effects.push_back("error");
    EXPECT_EQ(effects, expected) << answer.type << " {" << answer.fields << "} " << error;
}

// The order matters: the earlier answers run first and their requests are dropped, then the script
// adjusts the data, and the state and windows are set last, right before the answer under test.
void HandlerCases::Play(const HandlerCase& test) {
    if (test.prepare) test.prepare();
    for (const AnswerText& earlier : test.after) Dispatch(earlier);
    TakeRequests();
    lua.Run(test.given);
    GameManager::Instance().ChangeState(test.state);
    for (const auto& name : test.open) windows.OpenRecorder(name);
    // Opened first and then hidden, so the window exists but does not count as open.
    for (const auto& name : test.hidden) windows.OpenRecorder(name)->Hide();

    std::optional<LogCapture> log;
    // Errors are captured only when the case expects one; otherwise they take their usual way.
    if (!test.logged.empty()) log.emplace();
    ExpectEffects(test.answer, test.effects);
    if (log) {
        const std::string prefix = fmt::format("{}: ", handlerError);
        using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::StartsWith;
        // Exactly one error may be logged, from the handler and with the expected text in it.
        EXPECT_THAT(log->errors, ElementsAre(AllOf(StartsWith(prefix), HasSubstr(test.logged))));
    }
    for (const ScriptCase& check : test.then) ExpectValues({check});
}

}  // namespace lantern
