/*
 * Compiles tables written as tab-separated text and loads them into the game's own table classes,
 * so the writer is checked against the reader that will use its files. The first test looks at the
 * values that arrive; the others check that mistakes are refused with the file and, where there is
 * one, the line.
 */
#include "pack/table_source.h"

#include <gmock/gmock.h>

#include "config/rows/hero.h"
#include "config/rows/play.h"
#include "config/rows/shop.h"
#include "config/table_registry.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"

namespace lantern::pack {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The length is given because the key holds a zero byte, at which a plain string literal would
// end.
constexpr std::string_view key("k\0y", 3);

// Expects one file for every registered table, in the order of the registry, even for tables that
// have no source. Loading fills the tables that the static Get and Count read. A failed ASSERT
// leaves only this function, not the test that called it.
void PackAndLoad(const TempFolder& sources) {
    const auto files = PackTables(sources.Path(), key);
    const auto tables = AllTables();
    ASSERT_EQ(files.size(), tables.size());
    for (size_t i = 0; i < files.size(); ++i) {
        ASSERT_EQ(files[i].tableName, tables[i]->Name());
        tables[i]->LoadTable(files[i].bytes, key);
    }
}

TEST(TableSource, FillsTheNamedColumnsAndLeavesTheRestAtTheirDefaults) {
    const TempFolder sources;
    // Gathers the loose forms a source may take: CRLF line ends, a note above the header, columns
    // in any order, a blank line, an empty cell, and a last row that has fewer cells and no line
    // end.
    sources.Write("ConfigHero.tsv",
                  "# Heroes\r\n"
                  "name\tid\tchipId\tfate\r\n"
                  "阿灯\t20001\t21001\t7:Rivals: for ever;8:Kin\r\n"
                  "\r\n"
                  "Ash\t20002\t\t9:Alone\r\n"
                  "Elm\t20003");
    sources.Write("ConfigPlay.tsv", "id\topenTime\tkeep\n1\t12:00;18:30\t60\n");
    sources.Write("ConfigPayment.tsv", "id\tprice\n1\t6.5\n");

    PackAndLoad(sources);

    const auto hero = ConfigHero::Get(20001);
    EXPECT_EQ(hero->name, "阿灯");
    EXPECT_EQ(hero->chipId, 21001);
    // An item is split at its first colon only, because its second part is text and may hold
    // colons itself.
    EXPECT_THAT(hero->fate, ElementsAre(IntStrTerm{7, "Rivals: for ever"}, IntStrTerm{8, "Kin"}));
    EXPECT_EQ(hero->maxRage, 0);
    EXPECT_THAT(hero->Changefate, IsEmpty());
    // Ash gives one item, but the list has two: it is filled up with an empty item. Changefate has
    // no column at all and stays empty.
    EXPECT_THAT(ConfigHero::Get(20002)->fate, ElementsAre(IntStrTerm{9, "Alone"}, IntStrTerm{}));
    EXPECT_EQ(ConfigHero::Count(), 3);
    EXPECT_THAT(ConfigPlay::Get(1)->openTime, ElementsAre("12:00", "18:30"));
    EXPECT_EQ(ConfigPlay::Get(1)->keep, 60);
    EXPECT_EQ(ConfigPayment::Get(1)->price, 6.5f);
    // There is no ConfigShop.tsv, so this table is packed and loaded without rows.
    EXPECT_EQ(ConfigShop::Count(), 0);
}

TEST(TableSource, AMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# note\nid\tcolour", "ConfigPayment.tsv:2: ConfigPayment has no column \"colour\""},
        {"id\tid", "ConfigPayment.tsv:1: the column id is named twice"},
        {"id\n1\n\n1.5", "ConfigPayment.tsv:4: \"1.5\" is not a number that fits the column id"},
        {"price\ncheap", "ConfigPayment.tsv:2: \"cheap\" is not a number"},
        {"reward\n1:2;3", "ConfigPayment.tsv:2: the item \"3\" of reward needs 2 parts"},
        {"reward\n1:2:3", "ConfigPayment.tsv:2: \"2:3\" is not a number"},
        {"id\n1\t2", "ConfigPayment.tsv:2: 2 cells under a header of 1"},
    };
    for (const auto& mistake : cases) {
        const TempFolder sources;
        sources.Write("ConfigPayment.tsv", mistake.first);
        EXPECT_ERROR(PackTables(sources.Path(), key), mistake.second);
    }
}

TEST(TableSource, ASourceMustNameATable) {
    const TempFolder sources;
    // One letter too many. A misspelt name is an error; if it were passed over, the real table
    // would quietly stay empty.
    sources.Write("ConfigHeros.tsv", "id\n1");
    EXPECT_ERROR(PackTables(sources.Path(), key), "ConfigHeros.tsv: there is no table");
}

}  // namespace
}  // namespace lantern::pack
