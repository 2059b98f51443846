// Sweeps and star boxes of the story dungeons. Their list is part of entering the game: see entry.cpp.

#include "data/dungeons.h"
#include "base/log.h"
#include "handlers/steps.h"
#include "model/dungeon.h"
#include "net/messages/dungeon.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

/// A sweep does not go by fight type.
enum Swept { normalDungeon = 1, eliteDungeon };

// The number in the answer is stored as it comes; nothing is added up here. Both stores are
// written before the windows are called, so a window that reads them while it refreshes finds the
// new number.
void ReceivePBDungeonSweepResponse(NetMessage& message) {
    const auto answer = message.To<PBDungeonSweepResponse>();
    if (Refused(*answer)) return;
    if (answer->type() == normalDungeon) Database::SetDungeonFightTimes(answer->fid(), answer->num());
    if (answer->type() == eliteDungeon) Database::SetEliteDungeonFightTimes(answer->fid(), answer->num());
    IfOpen("DungeonUI_SaoDangePanel").Call("ReceivePBDungeonSweepResponse", answer);
    IfOpen("DungeonUI").Call("RefreshCoin");
    IfOpen("DungeonUI_ChapterInfoPanel").Call("RefreshShowInfo");
}

void OpenStarBox(DungeonInfoManager& progress, const WindowScript& window,
                 const std::shared_ptr<PBStarRewardResponse>& answer) {
    // Chapter 3 with rid 2 gives the key "3-2". The dash keeps chapter 1 with rid 12 apart from
    // chapter 11 with rid 2.
    const std::string box = fmt::format("{}-{}", answer->chapter(), answer->rid());
    // A box that is on the list already is logged and not added again. The window still gets the
    // answer either way.
    progress.starRewardList.Contains(box) ? LogError("{}宝箱已经领取！", box) : progress.starRewardList.Add(box);
    window.Call("ReceivePBStarRewardResponse", lua::ToTable(answer));
    window.Call("RefreshCoin");
}

void ReceivePBStarRewardResponse(NetMessage& message) {
    const auto answer = message.To<PBStarRewardResponse>();
    if (Refused(*answer)) return;
    const auto type = static_cast<FightType>(answer->type());
    // A star box does go by fight type, so the values of `Swept` do not apply here. An answer of
    // another type changes neither list, but its rewards are still shown below.
    if (type == FightType::NORMAL) OpenStarBox(*Session()->dungeonInfo, IfOpen("DungeonUI"), answer);
    if (type == FightType::ELITEDUNGEON) OpenStarBox(*Session()->eliteDungeonInfo, IfOpen("EliteDungeonUI"), answer);
    ShowRemappedRewards(Share(answer, answer->rewards()));
    if (const auto panel = IfOpen("DungeonUI_BigBoxPanel")) {
        panel.Call("ReceivePBStarRewardResponse");
        PlaySound("get");
    }
}

const HandlerTable handlers = {
    HANDLER(PBDungeonSweepResponse, ReceivePBDungeonSweepResponse),
    HANDLER(PBStarRewardResponse, ReceivePBStarRewardResponse),
};

}  // namespace
}  // namespace lantern
