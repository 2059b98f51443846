/*
 * Checks the lookup scan twice: on a small made-up header and handler file held as text, where the
 * exact lookups, lines and reports are known, and on the real sources. The second test joins the
 * window calls, the handlers and the sample's window files to pick the handlers that serve the
 * sample's windows, and then asks the loaded tables whether the rows that those handlers look up
 * are there.
 */
#include <algorithm>
#include <set>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "config/table_registry.h"
#include "sample/handler_lookups.h"
#include "sample/packed_sample.h"
#include "support/base/temp_folder.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

std::vector<std::string> Lookups(const HandlerLookups& handler) {
    std::vector<std::string> shown;
    for (const RowLookup& lookup : handler.lookups) {
        shown.push_back(fmt::format("{} {} {}", lookup.table, lookup.id, lookup.site));
    }
    return shown;
}

TEST(HandlerLookupScan, FollowsTheIdsThatAHandlerAndItsHelpersName) {
    const std::string header = R"(
namespace Feature {
enum : int { dungeons = 15, friends = 16 };
}
enum class FightType { NORMAL = 1, PENGLAI = 18 };
inline constexpr int won = 1;
enum class Slot { first, second };
)";
    const std::string handlers = R"(
namespace lantern {
namespace {
constexpr int boughtNote = 31006;
constexpr int elite = static_cast<int>(FightType::NORMAL);

struct Kept {
    void Show() { ShowNote(7); }
};

int Left() {
    return CommonFunManager::Checkplayisapply(static_cast<int>(FightType::PENGLAI));
}

void Unused() { ShowNote(2); }

void ReceiveA(NetMessage& message) {
    // ShowNote(3);
    ShowNote("a note, {not a block}");
    ShowNote(answer->result());
    ShowNote(boughtNote);
    if (OpenUIbyID(Feature::dungeons)) IfOpen("MainBtnUI").Call("Show", Left());
    const auto row = ConfigPlay::Find(elite);
    ShowNote(FillText(MessageText(won), answer->name()));
    ConfigHero::Get(answer->hid());
    UIText(Slot::second);
}

void ReceiveB(NetMessage& message) { ConfigDunMoney::Get(elite); ShowNote(won ? boughtNote : Feature::friends); }

const HandlerTable handlers = {
    HANDLER(PBA, ReceiveA),
    HANDLER(PBB, ReceiveB),
};

}  // namespace
}  // namespace lantern
)";
    const auto scan = ScanHandlerLookups({{"src/a.h", header}, {"src/handlers/a.cpp", handlers}});
    ASSERT_EQ(scan.handlers.size(), 2);
    const HandlerLookups& a = scan.handlers[0];
    EXPECT_EQ(a.name, "ReceiveA");
    EXPECT_THAT(Lookups(a),
                ElementsAre("ConfigText 31006 src/handlers/a.cpp:21", "ConfigSystemOpen 15 src/handlers/a.cpp:22",
                            "ConfigText 1 src/handlers/a.cpp:24", "ConfigPlay 18 src/handlers/a.cpp:12"));
    EXPECT_THAT(a.lines, ElementsAre(Pair(17, 27), Pair(11, 13)));
    EXPECT_TRUE(a.Holds("src/handlers/a.cpp:12") && a.Holds("src/handlers/a.cpp:22"));
    EXPECT_FALSE(a.Holds("src/handlers/a.cpp:15") || a.Holds("src/handlers/b.cpp:22"));
    // Both sides of the choice are listed at one site, 31006 from the file's constant and 16 from
    // the header's enumeration.
    EXPECT_THAT(Lookups(scan.handlers[1]),
                ElementsAre("ConfigDunMoney 1 src/handlers/a.cpp:29", "ConfigText 31006 src/handlers/a.cpp:29",
                            "ConfigText 16 src/handlers/a.cpp:29"));
    EXPECT_THAT(scan.unknown,
                ElementsAre("src/handlers/a.cpp:26: names a constant that the scan cannot find: Slot::second"));
}

/// The windows that the sample writes itself. The generator's blank stand-ins for the others are never shown.
std::set<std::string> SampleWindows() {
    std::set<std::string> windows;
    for (const auto& layout : fs::directory_iterator(SourcePath("sample/content/GUI/data"))) {
        windows.insert(layout.path().stem());
    }
    return windows;
}

bool SampleHolds(const RowLookup& lookup) {
    const auto tables = AllTables();
    const auto table = std::ranges::find(tables, lookup.table, &IBaseTable::Name);
    // A table name that is not among the tables counts as a missing row, so a wrong name shows up
    // as a failure.
    return table != tables.end() && (*table)->Keys().Contains(lookup.id);
}

/// A handler serves the sample's windows when it, or a function of its file that it names, calls a function of one of
/// them. Whatever it looks up by an id of its own may then be looked up in the sample, in whichever branch, and a
/// missing row would stop the handler there.
TEST_F(PackedSample, HoldsEveryRowThatTheHandlersOfItsWindowsLookUp) {
    const auto sources = ReadSources(SourcePath("src"));
    const auto windowCalls = ScanWindowCalls(sources).calls;
    const auto windows = SampleWindows();
    const auto scan = ScanHandlerLookups(sources);
    // A constant that cannot be found would drop its row from the checks below, so the list must
    // be empty.
    EXPECT_THAT(scan.unknown, IsEmpty());
    std::set<std::string> served;
    std::set<std::string> looked;
    std::set<std::string> missing;
    for (const HandlerLookups& handler : scan.handlers) {
        // Both scans read the same `sources`, so their sites carry the same paths and Holds can
        // compare them.
        if (std::ranges::none_of(windowCalls, [&](const WindowCall& call) {
                return windows.contains(call.window) && handler.Holds(call.site);
            })) {
            continue;
        }
        served.insert(handler.name);
        for (const RowLookup& lookup : handler.lookups) {
            looked.insert(fmt::format("{} {}", lookup.table, lookup.id));
            if (!SampleHolds(lookup)) {
                missing.insert(fmt::format("{} {} ({}, {})", lookup.table, lookup.id, handler.name, lookup.site));
            }
        }
    }
    EXPECT_THAT(missing, IsEmpty()) << fmt::format("\n{}", fmt::join(missing, "\n"));
    // Without these two checks, a scan that found nothing would leave `missing` empty and pass.
    EXPECT_THAT(served, testing::IsSupersetOf({"ReceivePBGBattleHomeResponse", "ReceivePBVisionalRewardResponse",
                                               "ReceivePBItemUseResponse", "ReceivePBRefreshBag"}));
    EXPECT_THAT(looked,
                testing::IsSupersetOf({"ConfigText 28009", "ConfigText 12002", "ConfigPlay 18", "ConfigGlobal 2008"}));
}

}  // namespace
}  // namespace lantern
