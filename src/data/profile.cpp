/*
 * Answers questions about the player's profile from the session: the current fashion, the titles
 * not held, and when the stamina and energy pools will be full.
 */
#include "data/profile.h"

#include "base/search.h"
#include "config/rows/player.h"
#include "data/session.h"
#include "net/messages/task.pb.h"

namespace lantern::Database {
namespace {

// The values are compared with the `type` column of the title table.
enum TitleType { lastingTitle = 1, timedTitle };
// The values are the keys of the session's `pointinfos`, so their order matters.
enum PointPool { staminaPool, energyPool };

List<int> TitlesExcept(TitleType type, const List<int>& held) {
    List<int> ids;
    for (const auto& title : ConfigTitle::All()) {
        if (title->type == type && !held.Contains(title->id)) ids.Add(title->id);
    }
    return ids;
}

// `attribute` and `maximum` must belong to the same pool as `pool`.
int64_t TimeWhenFull(PointPool pool, int attribute, int (PlayerInfo::*maximum)() const) {
    const auto timer = Session()->pointinfos.At(pool);
    if (timer->nextTime <= 0) return 0;
    const auto player = Session()->player;
    const int64_t missing = int64_t{(*player.*maximum)()} - player->attrs[attribute];
    // The next point comes at `nextTime` and each further one an interval later: with 3 missing,
    // `nextTime` 1000 and an interval of 300, the pool is full at 1600.
    return timer->nextTime + timer->interval * (missing - 1);
}

}  // namespace

int CurrentDressFashionID() {
    return Session()->player->attrs[PlayerAttrEnum::FASHION];
}

List<int> GetNoForever() {
    return TitlesExcept(lastingTitle, Session()->TittleForever);
}

List<int> GetNoLimit() {
    // Timed titles are held as records, so their ids are taken out first.
    return TitlesExcept(timedTitle, Mapped(Session()->TittleLimit, [](const auto& title) { return title->tid(); }));
}

int64_t GetAllVITTIME() {
    return TimeWhenFull(staminaPool, PlayerAttrEnum::VIT, &PlayerInfo::GetVITMax);
}

int64_t GetAllVIMTIME() {
    return TimeWhenFull(energyPool, PlayerAttrEnum::VIM, &PlayerInfo::GetVIMMax);
}

}  // namespace lantern::Database
