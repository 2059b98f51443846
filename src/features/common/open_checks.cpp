#include "features/common/open_checks.h"

#include "config/rows/global.h"
#include "data/session.h"

namespace lantern::CommonFunManager {

bool OpenUIbyID(int openUIID) {
    const auto session = Session();
    const auto& player = *session->player;
    const auto gate = ConfigSystemOpen::Get(openUIID);
    if (player.level < gate->open) {
        session->PlayerNeedLevel = gate->open;
        return false;
    }
    return player.CurDungeonID >= gate->dunid && player.CurTaskID >= gate->taskid;
}

}  // namespace lantern::CommonFunManager
