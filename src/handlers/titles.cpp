// Titles and achievements.

#include "base/search.h"
#include "city/city.h"
#include "core/change_game.h"
#include "data/progress.h"
#include "data/red_points.h"
#include "data/reward_red_rules.h"
#include "handlers/steps.h"
#include "model/red_enum.h"
#include "model/task.h"
#include "net/messages/task.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

using TimedTitles = HeldList<PBTitleLimit>;

List<int> IdsOf(const TimedTitles& titles) {
    return Mapped(titles, [](const auto& title) { return title->tid(); });
}

/// Those of `ids` that `known` lacks, each once.
List<int> Besides(const List<int>& ids, const List<int>& known) {
    // The result keeps the order of `ids`. For ids 5, 7, 5, 9 and known 7 it is 5, 9, because the
    // second 5 is already in `others`.
    List<int> others;
    for (const int id : ids) {
        if (!known.Contains(id) && !others.Contains(id)) others.Add(id);
    }
    return others;
}

// Compares the incoming ids with the lists the session still holds, so it has to run before the
// caller replaces those lists. Ids already marked are not added twice.
void MarkNewTitles(GameData& session, const List<int>& lasting, const List<int>& timed) {
    List<int> marked = session.ShowTitleRed;
    const auto mark = [&](const List<int>& ids) { marked.AddRange(Besides(ids, marked)); };
    const auto timedBefore = IdsOf(session.TittleLimit);
    // Lasting titles are compared only when their count has grown: going from 1, 2 to 1, 2, 3
    // marks 3, while an equal count marks nothing. Timed titles are compared whatever their count.
    if (lasting.Count() > session.TittleForever.Count()) mark(Besides(lasting, session.TittleForever));
    mark(Besides(timed, timedBefore));
    // A timed title that was held before and is absent now loses its mark.
    for (const int expired : Besides(timedBefore, timed)) marked.Remove(expired);
}

void ReceivePBTItleHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBTItleHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    const auto lasting = ToList(answer->forever());
    const auto timed = Kept(answer->limit());
    // Until an answer has been accepted and the flag set below, there is nothing to compare with,
    // so such an answer only stores its lists. Later ones are compared first and stored
    // afterwards.
    if (session->IsJudgeTitleRed) MarkNewTitles(*session, lasting, IdsOf(timed));
    session->TittleForever = lasting;
    session->TittleLimit = timed;
    session->IsJudgeTitleRed = true;
    Database::SetRedbool(RedEnum::TITLE, false);
    IfOpen("chenghaoUI").Call("StoreTittleType");
}

// Goes on only if the push names removed titles or holds more lasting titles than the session.
// With three lasting titles on both sides and no removal it returns and leaves the session as it
// was.
void ReceivePBTitleRefresh(NetMessage& message) {
    const auto push = message.To<PBTitleRefresh>();
    const auto session = Session();
    if (!push->remove().empty()) {
        // The note tells the player that a title has expired.
        ShowNote("您有称号已到期");
    } else if (push->ever_size() <= session->TittleForever.Count()) {
        return;
    }
    const auto lasting = ToList(push->ever());
    const auto timed = Kept(push->limit());
    // Both differences are taken before the session's lists are overwritten below; afterwards they
    // would come out empty.
    const auto newLasting = Besides(lasting, session->TittleForever);
    const auto timedIds = IdsOf(timed);
    TimedTitles newTimed;
    // `timedIds` runs parallel to `timed`, so the position of an id is also the position of its
    // record. The lookup cannot miss, since these ids come from `timedIds` itself.
    for (const int id : Besides(timedIds, IdsOf(session->TittleLimit))) newTimed.Add(timed[timedIds.IndexOf(id)]);
    session->TittleRemove = ToList(push->remove());
    session->TittleForever = lasting;
    session->TittleLimit = timed;
    IfOpen("chenghaoUI").Call("RefreshTittle", newLasting, newTimed);
}

void ReceivePBTitleEquipResponse(NetMessage& message) {
    const auto answer = message.To<PBTitleEquipResponse>();
    if (Refused(*answer)) return;
    const auto player = Session()->player;
    // The window is called while the player's attribute still holds its previous value; the city
    // shows the title after the attribute has changed.
    IfOpen("chenghaoUI").Call("EquipTittle", answer->tid());
    player->attrs[PlayerAttrEnum::TITLE] = answer->tid();
    City::Instance().ShowOwnTitle();
}

void ReceivePBAchieveHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBAchieveHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // Only the contents are replaced, so `achieve` stays the same object for whoever refers to it.
    session->achieve.Items() = RecordsFrom<AchieveTask>(answer->achieve()).Items();
    session->reward = ToList(answer->reward());
    session->point = answer->point();
    SideStep(Database::GetAchieveRedPoint);
    IfOpen("AchievementUI").Call("HomeResponse");
    IfOpen("AchieveAwardUI").Call("AwardGoing");
    IfOpen("MainBtnUI").Call("CheckRedAchievePoint");
}

void ReceivePBAchieveRewardResponse(NetMessage& message) {
    const auto answer = message.To<PBAchieveRewardResponse>();
    if (Refused(*answer)) return;
    // Sent before the branches below, because the first of them returns early and the lists must
    // be fetched again either way.
    Server().SendPBAchieveHomeRequest();
    if (const auto awards = IfOpen("AchieveAwardUI")) return awards.Call("GetSuccess");
    // Reached only when the award window is closed. The emptiness test is needed because
    // `param(0)` requires at least one element.
    if (!answer->next().param().empty()) IfOpen("AchievementUI").Call("ShowNext", answer->next().param(0));
}

void ReceivePBAchieveFinishInform(NetMessage& message) {
    const auto push = message.To<PBAchieveFinishInform>();
    // An achievement already recorded as complete is not announced again. A push that arrives
    // during a game change is dropped before anything is recorded.
    if (Refused(*push) || Database::GetCompleteAchieveContain(push->cfgid()) || IsChangeGame()) return;
    OpenWith("CompleteAchieveUI").Call("ShowNowComplete", push->cfgid());
    Database::CompleteAchieveAdd(push->cfgid());
    Session()->IsJudgeAchieveRed = true;
    Database::SetRedbool(RedEnum::Achievered, true);
}

// The functions above have internal linkage and are referred to only here, so a new message needs
// its own row.
const HandlerTable handlers = {
    HANDLER(PBTItleHomeResponse, ReceivePBTItleHomeResponse),
    HANDLER(PBTitleRefresh, ReceivePBTitleRefresh),
    HANDLER(PBTitleEquipResponse, ReceivePBTitleEquipResponse),
    HANDLER(PBAchieveHomeResponse, ReceivePBAchieveHomeResponse),
    HANDLER(PBAchieveRewardResponse, ReceivePBAchieveRewardResponse),
    HANDLER(PBAchieveFinishInform, ReceivePBAchieveFinishInform),
};

}  // namespace
}  // namespace lantern
