/*
 * Runs the rows of all the handler tables through one shared body, and checks that handlers are
 * registered and can be called from scripts.
 */
#include "handlers/message_receive.h"
#include "net/messages/team.pb.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

TEST_P(HandlerCases, HaveTheirEffects) {
    Play(GetParam());
}

using HandlerFrame = HandlerTest;

TEST_F(HandlerFrame, TheDispatcherHoldsEveryAnswerAndPush) {
    // Adding or removing a handler means changing this count.
    EXPECT_EQ(MessageReceive::Handlers().size(), 293);
    for (const OnMsg& row : MessageReceive::Handlers()) {
        // A lookup with `remove` set would take the callback out of the dispatcher.
        EXPECT_TRUE(MessageDispatcher::Instance().GetCallback(row.cmd, /*remove=*/false)) << row.name;
    }
}

TEST_F(HandlerFrame, ScriptsCallAHandlerByItsName) {
    lua.SetGlobal("answer", FromText<protobuf::PBFormationResponse>("formation: [5, 4]"));
    lua.Run("MessageReceive.ReceivePBFormationResponse(answer)");
    ExpectValues({{"game.teamListInfo[0].formation[0]", "5"}});
    // Encoded bytes work as well as a message object, and the new formation replaces the old.
    lua.Run(R"(
        local bytes = require("pb").encode("protobuf.PBFormationResponse", {formation = {3}})
        MessageReceive.ReceivePBFormationResponse(bytes))");
    ExpectValues({{"game.teamListInfo[0].formation[0]", "3"}});
}

}  // namespace
}  // namespace lantern
