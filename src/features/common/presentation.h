#pragma once

// The names and numbers by which roles, cards and icons are shown.

#include <string>

#include "base/describe.h"
#include "base/list.h"
#include "base/math.h"
#include "base/singleton.h"

namespace lantern {

BOOST_DEFINE_ENUM_CLASS(ShowRoleLightEnum, Fight, City, RoleInfo, Other)

/// The name tables of `CommonFunManager`.
struct Presentation : Singleton<Presentation> {
    std::string bundleStr = "___";  ///< stands for '/' in asset names
    Vec3 modelRotation{0, 180, 0};
    Vec3 modelPositionOffset{0, 0, -100};
    float AnimSpeed = 1;  ///< a factor on the speed of every role's clips

    List<std::string> ActName{"appear", "stand",       "move",       "attack1",      "special01",
                              "skill1", "bruise1",     "bruise2",    "stun",         "cheer01",
                              "die",    "BruiseSky00", "BruiseUp00", "BruiseDown00", "runB"};
    List<std::string> AtkAnimName{"", "attack1", "special01", "skill1"};
    /// By `ShowRoleLightEnum`.
    List<Vec4> ShowRoleLightPos{{5, 30, -15, 0}, {-22, 43, -59, 0}, {3, 3, -12, 0}, {-35, 5, -17, 0}};

    List<std::string> CampSpriteName{"job_back_hero",  "job_back_greece", "job_back_norse",
                                     "job_back_chaos", "job_back_hero",   "job_back_red"};
    List<std::string> ClassesSpriteName{"", "job_roudun", "job_knight", "job_wizard", "job_assassin", "job_priest"};
    List<std::string> CardBg1{"d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    List<std::string> CardBg2{"z1", "z2", "z3", "z4", "z5", "z6", "z7"};
    List<std::string> CardBg3{"g1", "g2", "g3", "g4", "g5", "g6", "g7"};
};

namespace CommonFunManager {

/// The path of the icon to show: the change-game mode has its own for heroes and equipment.
std::string IsIconToChange(std::string icon);
/// The role whose model to show, which is the same in both modes.
constexpr int IsPlayerModelToChange(int roleid) {
    return roleid;
}
/// "NULL" for an unknown id.
std::string GetConfigLoadingTipsByID(int id);

}  // namespace CommonFunManager

}  // namespace lantern
