/*
 * Unpacks flag words, shortens large numbers for display, and looks up friendship levels and the
 * player's stamina.
 */
#include "features/common/numbers.h"

#include <algorithm>

#include "config/rows/social.h"
#include "data/session.h"
#include "data/texts.h"

namespace lantern::CommonFunManager {

List<int> getbitnum(int typenum, int bitnum) {
    constexpr int mostBits = 1024;
    if (bitnum > mostBits) throw Error("a flag word has no {} bits", bitnum);
    List<int> bits;
    // Bits past 31 read as 0, so a `bitnum` of 40 gives 32 real bits and eight zeros.
    for (int index = 0; index < bitnum; ++index) bits.Add(GetIntValue(typenum, index));
    return bits;
}

std::string GetTenThousandNum(int64_t num) {
    constexpr int tenThousandsText = 1848;
    // The division drops the rest: 1,239,999 shows as 123 and the unit text.
    return num < 1'000'000 ? std::to_string(num) : std::to_string(num / 10'000) + UITextOfMode(tenThousandsText);
}

List<int> GetFriendRelationInfo(int relation) {
    int level = 1;
    int top = 1;
    for (const auto& row : ConfigFriendHeat::All()) {
        // The last row reached wins, so rows must ascend by `upExp`. With thresholds 0, 100 and
        // 300 for levels 1 to 3, a relation of 150 gives level 2 and 300.
        if (row->upExp <= relation) level = row->level;
        top = std::max(top, row->level);
    }
    return {level, ConfigFriendHeat::Get(level == top ? level : level + 1)->upExp};
}

bool CheckVitEnough(int cost) {
    return Session()->player->attrs[PlayerAttrEnum::VIT] >= cost;
}

}  // namespace lantern::CommonFunManager
