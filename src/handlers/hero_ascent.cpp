// Combining a hero from chips, and flying up.

#include "config/rows/hero_growth.h"
#include "handlers/steps.h"
#include "net/messages/hero.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* advanceWindow = "HeroFlyUpJinjieUI";

void ReveivePBHeroCombineResponse(NetMessage& message) {
    const auto answer = message.To<PBHeroCombineResponse>();
    if (Refused(*answer)) return;
    constexpr int notSummoned = -1;
    // Reset before the window is shown, so that this hero is not taken for one that came from a
    // summons.
    Session()->CurGetCardState = notSummoned;
    OpenUnlessOpen("ShowBoxModelUI").Call("ShowHero", answer->hid());
    IfOpen("RoleBookUI").Call("RefreshHero");
}

/// The steps after these awaken the hero.
bool AddsStar(const ConfigHeroFlyUp& step) {
    constexpr int lastStarLevel = 6;
    // Levels below 6 pass with any step, but level 6 only with step 1. So level 5 step 3 adds a
    // star, while level 6 step 2 and level 7 step 1 do not.
    return step.level < lastStarLevel || (step.level == lastStarLevel && step.step == 1);
}

void ReceivePBHeroFlyUpResponse(NetMessage& message) {
    const auto answer = message.To<PBHeroFlyUpResponse>();
    if (Refused(*answer)) return;
    IfOpen("FlyUpUI").Call("ShowTop", answer->hid(), answer->level());
    const auto advance = IfOpen(advanceWindow);
    // Without the advance window there is neither animation nor sound, though the top of FlyUpUI
    // has been refreshed by then.
    if (!advance) return;
    // The row is dereferenced unchecked, so the level in the answer has to exist in the
    // configuration.
    const bool star = AddsStar(*ConfigHeroFlyUp::Get(answer->level()));
    advance.Call(star ? "ShowRefresh" : "CreatRefresh", answer->hid(), answer->level());
    PlaySound(star ? "heroStar" : "heroAwake");
}

// A change takes the plain refresh whatever the level, without asking AddsStar and without a
// sound.
void ReceivePBHeroFlyUpChangeResponse(NetMessage& message) {
    const auto answer = message.To<PBHeroFlyUpChangeResponse>();
    if (Refused(*answer)) return;
    IfOpen(advanceWindow).Call("ShowRefresh", answer->hid(), answer->level());
}

const HandlerTable handlers = {
    HANDLER(PBHeroCombineResponse, ReveivePBHeroCombineResponse),
    HANDLER(PBHeroFlyUpResponse, ReceivePBHeroFlyUpResponse),
    HANDLER(PBHeroFlyUpChangeResponse, ReceivePBHeroFlyUpChangeResponse),
};

}  // namespace
}  // namespace lantern
