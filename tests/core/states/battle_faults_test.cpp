// A simulated battle whose tables make it give up.

#include "config/rows/monster.h"
#include "net/messages/fight.pb.h"
#include "support/base/errors.h"
#include "support/game/presenter_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BattleFaults : public PresenterTest {};

TEST_F(BattleFaults, ABattleThatCannotGoOnIsLeftAsByTheExitButton) {
    PutRow(ConfigMonsterGroup{.id = 1, .enemy1 = {monster}});
    game->CurrentFightChapterID = 1;
    // Each attack earns another attack, so the first step never ends.
    auto place = Place(hero);
    place->add_skill(0);
    place->add_skill(PutPassive(UseTime::USE_ATK, Event(EffectType::CONTAC, {})));
    Team() = {.list = {place}, .formation = {0}};
    LogCapture log;

    fight.Random().SetSeed(5);
    Enter(GameStatus::BATTLE);
    StepUntil([&] { return manager.Status() == GameStatus::HOME; });
    for (const int type : {1, 27}) EXPECT_EQ(server.Expect<protobuf::PBExitFightRequest>()->type(), type);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("a step of the battle does not end")));
}

}  // namespace
}  // namespace lantern
