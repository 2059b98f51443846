/*
 * Passes the answers of the mole game on to its three windows and keeps nothing in the session.
 * One operation answer serves the start of a round, a hit and the end of the round, and its type
 * decides which script function is called. The windows share the function name HomeResponse but
 * each gets other arguments.
 */
#include "base/search.h"
#include "data/rankings.h"
#include "handlers/steps.h"
#include "model/mice_rank.h"
#include "net/messages/mole.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

void ReceivePBMoleActivityResponse(NetMessage& message) {
    const auto answer = message.To<PBMoleActivityResponse>();
    if (Refused(*answer)) return;
    IfOpen("HitMiceUI").Call("HomeResponse", answer->score(), answer->times());
}

void ShowRoundOver(const WindowScript& game, const PBMoleActivityOperationResponse& answer) {
    // An answer without rewards ends here, so the script gets no GameOverResponse either.
    if (answer.infos().empty()) return;
    // The entries are turned into terms once, so the reward display and the game's own window show
    // the same list.
    const auto rewards = Mapped(answer.infos(), [](const auto& each) { return IntIntTerm{each.key(), each.value()}; });
    ShowRewards(rewards);
    game.Call("GameOverResponse", lua::ToTable(rewards));
}

void ReceivePBMoleActivityOperationResponse(NetMessage& message) {
    const auto answer = message.To<PBMoleActivityOperationResponse>();
    if (Refused(*answer)) return;
    // Counts from 1, so hit is 2 and over is 3. Other types are ignored.
    enum Step { started = 1, hit, over };
    const auto game = IfOpen("HitMiceEnterUI");
    switch (answer->type()) {
        case started: return game.Call("HomeResponse", answer->roundid());
        case hit: return game.Call("HitResponse", answer->score());
        case over: return ShowRoundOver(game, *answer);
    }
}

void ReceivePBMoleRankActivityRespone(NetMessage& message) {
    const auto answer = message.To<PBMoleRankActivityRespone>();
    if (Refused(*answer)) return;
    // The ranking goes through the database helper before the script sees it, while the player's
    // own line is passed as it came.
    const auto ranks = Database::GetMiceRank(Kept(answer->rank()));
    IfOpen("HitMiceRankUI").Call("HomeResponse", Share(answer, answer->selfinfo()), ranks);
}

const HandlerTable handlers = {
    HANDLER(PBMoleActivityResponse, ReceivePBMoleActivityResponse),
    HANDLER(PBMoleActivityOperationResponse, ReceivePBMoleActivityOperationResponse),
    HANDLER(PBMoleRankActivityRespone, ReceivePBMoleRankActivityRespone),
};

}  // namespace
}  // namespace lantern
