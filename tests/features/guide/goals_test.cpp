/*
 * Plays a series of deeds on one game session and after each asks for the state of goals 0 to 69,
 * comparing them with the state before. The deeds build on each other, so their order is part of
 * the test, and moving or removing one shifts the expected changes of those behind it.
 */
#include "features/guide/goals.h"

#include "config/rows/spell.h"
#include "data/teams.h"
#include "model/bag_info.h"
#include "model/dungeon.h"
#include "model/hero_info.h"
#include "model/manor.h"
#include "model/spell.h"
#include "net/messages/box.pb.h"
#include "net/messages/team.pb.h"
#include "support/game/world.h"

namespace lantern {
namespace {

using GuideGoals = WorldTest;

TEST_F(GuideGoals, EachDeedMeetsItsGoals) {
    constexpr int firstSpell = 700;
    for (const int kind : {3, 4, 5})
        PutRow(ConfigSpell{.id = 900 + kind, .spellId = firstSpell + kind, .type = kind, .grade = 1});
    const auto team = Database::ShownTeam();
    // In spells, equipment and jewels, -1 stands for an empty place. Starting from empty places
    // lets the later deeds fill them one at a time.
    team->spells = {-1};
    team->list.Clear();
    for (int i = 0; i < 6; ++i) team->list.Add(Hold(protobuf::PBPositionInfo()));
    team->list[0]->add_equips(-1);
    team->list[0]->add_jewels(-1);
    session->dungeonInfo->starRewardList.Clear();
    session->bagInfo->GetHeroInfo(world::lead)->attrs[3] = 1;
    session->boxes = HeldList<protobuf::PBBoxInfo>::Filled(3, Hold(protobuf::PBBoxInfo()));
    const auto farm = session->manorinfo[0];
    const auto learn = [&](int kind, int level) {
        session->SpellListInfo.Set(firstSpell + kind, Hold(SpellInfo{.id = firstSpell + kind, .attrs = {level}}));
    };

    // Nothing counts as met at first, so the opening deed, which does nothing, lists the goals
    // that already hold.
    std::vector<bool> wasMet(70);
    // Returns only the differences, in rising order, such as "+20-21-22+49", and remembers the new
    // state. A goal that changes unexpectedly therefore fails the row just as a missing one does.
    const auto changes = [&] {
        std::string groups;
        for (int group = 0; group < 70; ++group) {
            const bool met = CommonFunManager::CheckGuidState(group);
            if (met != wasMet[group]) groups += fmt::format("{}{}", met ? "+" : "-", group);
            wasMet[group] = met;
        }
        return groups;
    };
    const std::pair<std::function<void()>, std::string> deeds[] = {
        {[] {}, "+18+21+22+50"},
        {[&] { team->list[0]->add_jewels(0); }, "+5"},
        {[&] { team->list[0]->set_equips(0, 0); }, "+13"},
        {[&] { team->list[0]->set_hid(world::lead); }, "+26"},
        {[&] { team->list[2]->set_hid(world::mage); }, "+10"},
        {[&] { team->list[3]->set_hid(20224); }, "+20-21-22+49"},
        {[&] { team->list[3]->set_hid(world::archer); }, "-49"},
        {[&] { team->list[4]->set_hid(world::knight); }, "+49-50"},
        {[&] { session->dungeonInfo->starRewardList.Add("1-0"); }, "+28"},
        {[&] { team->spells = {1}; }, "+43"},
        {[&] {
             // Spell 703 has not been learnt yet, so goal 43 is lost again and returns when
             // learn(3, 1) supplies it. With no spell set it is lost once more, until level 2
             // meets it without one.
             team->spells = {firstSpell + 3, -1};
         },
         "-43"},
        {[&] { learn(3, 1); }, "+42+43"},
        {[&] { team->spells = {-1}; }, "-43"},
        {[&] { learn(3, 2); }, "+43"},
        {[&] { learn(4, 1); }, "+59"},
        {[&] { learn(5, 1); }, "+68"},
        {[&] { (*session->boxes)[2]->set_freetime(world::now + 1); }, "+47"},
        {[&] { farm->fields.Set(0, Hold(Fieldinfo{.crop = 1})); }, "+53"},
        {[&] { farm->skills.Set(1, 1); }, "+54"},
        {[&] { farm->iswish = 1; }, "+58"},
        {[&] { session->manorinfo.Clear(); }, "-53-54-58"},
    };
    for (const auto& [deed, expected] : deeds) {
        deed();
        EXPECT_EQ(changes(), expected);
    }
}

}  // namespace
}  // namespace lantern
