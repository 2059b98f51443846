/*
 * Tests how tab-separated text becomes rows. ReadHeader counts from the header's marks how many
 * terms each list column has, and ReadLine cuts one line by such counts. ReadRows takes a whole
 * table, with a title in its first line and the header in its second, and keeps the rows by key. A
 * number cell that cannot be read gives 0, not an error.
 */
#include "config/row_reader.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "config/rows/hero.h"
#include "config/rows/player.h"
#include "config/rows/text.h"
#include "config/rows/unregistered_battle.h"
#include "config/rows/unregistered_features.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Chest : Row<Chest> {
    int id = 0;
    List<IntIntTerm> loot;
    float weight = 0;
    List<std::string> labels;
};
BOOST_DESCRIBE_STRUCT(Chest, (), (id, loot, weight, labels))

std::string Cells(int count, std::string_view cell) {
    return Join(std::vector(count, cell), "\t") + "\t";
}

TEST(RowReader, GroupsShiftTheColumnsAfterThem) {
    const std::string header = Cells(18, "x") + Cells(6, "x:fate.0") + Cells(9, "x") + Cells(4, "x:Changefate.0");
    // Each cell holds its own column number, so the values tell where a field was read. Six fate
    // cells make three pairs from column 18 on, which moves chipId to 24; nine plain columns
    // later, Changefate starts at 33.
    std::vector<int> cellNumbers(38);
    std::iota(cellNumbers.begin(), cellNumbers.end(), 0);

    const auto hero = ReadRows<ConfigHero>("title\n" + header + "\n" + Join(cellNumbers, "\t")).At(0);

    EXPECT_EQ(hero->flyId, 17);
    EXPECT_THAT(hero->fate, ElementsAre(IntStrTerm{18, "19"}, IntStrTerm{20, "21"}, IntStrTerm{22, "23"}));
    EXPECT_EQ(hero->chipId, 24);
    EXPECT_EQ(hero->Changename, "32");
    EXPECT_THAT(hero->Changefate, ElementsAre(IntStrTerm{33, "34"}, IntStrTerm{35, "36"}));
}

TEST(RowReader, TheHeaderCountsConsecutiveMarkedCells) {
    // The counts are of terms, not cells: loot takes two cells a term and labels one, so five loot
    // cells give 2. Changeloot.0 does not count for loot, although it ends alike.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"id\ta:loot.\tb:loot.x\tweight\ta:labels.0", {1, 1}},
        {"id\tweight\ta:labels.0\ta:labels.1", {0, 2}},
        {"id\t" + Cells(5, "a:loot.") + "weight\ta:labels.0", {2, 1}},  // the odd cell is passed, not counted
        {"id\ta:Changeloot.0\ta:Changeloot.1", {0, 0}},
        {"id\ta:loot.\ta:loot.\t:loot.a:loot.\ta:loot.", {1, 0}},  // a mark at the very start ends the group
        {"", {0, 0}},
    };
    for (const auto& [header, counts] : cases) EXPECT_EQ(ReadHeader(ColumnsOf<Chest>(), header), counts) << header;
}

TEST(RowReader, PaddingIsDataAndMissingCellsAreEmpty) {
    const std::vector counts{2, 1};

    // With counts 2 and 1 the cells are id, two pairs of loot, weight and one label; the padding
    // pair 0, 0 is kept, and the text many reads as 0.
    const auto padded = ReadLine<Chest>("1\t5\tmany\t0\t0\t6.5\t a \textra", counts);
    EXPECT_THAT(padded->loot, ElementsAre(IntIntTerm{5, 0}, IntIntTerm{0, 0}));
    EXPECT_EQ(padded->weight, 6.5f);
    EXPECT_THAT(padded->labels, ElementsAre(" a "));

    EXPECT_THAT(ReadLine<Chest>("1\t\t\t\t\t\t", counts)->labels, ElementsAre(""));
    EXPECT_THAT(ReadLine<Chest>("1\t\t\t\t\t\t\"a\tb\"", counts)->labels, ElementsAre("\"a"));  // nothing is quoted

    // Only the first pair has a cell left, and its second half becomes 0. An empty cell still
    // makes a label, as above, but a missing one makes none.
    const auto cutShort = ReadLine<Chest>("1\t5", counts);
    EXPECT_THAT(cutShort->loot, ElementsAre(IntIntTerm{5, 0}));
    EXPECT_EQ(cutShort->weight, 0);
    EXPECT_THAT(cutShort->labels, IsEmpty());
}

/// Two whole numbers and a text, to see where a number cell ends.
struct Numbers {
    int first = 0;
    int second = 0;
    std::string after;
};
BOOST_DESCRIBE_STRUCT(Numbers, (), (first, second, after))

// Cells of bare digits are read as the line is cut; every other cell goes to the parser of all numbers. Both must
// read each cell alike, at the start, in the middle and at the end of a line.
TEST(RowReader, EveryIntegerCellReadsAsThe32BitNumberItHoldsOr0) {
    // Numbers out of range give 0 and do not wrap: 4294967297 would otherwise become 1. The value
    // counts, not the length, so twenty digits may still be INT32_MAX. One sign and surrounding
    // blanks are accepted; other characters make the cell 0.
    const std::pair<std::string, int> cases[] = {
        {"0", 0},
        {"7", 7},
        {"007", 7},
        {"000000007", 7},
        {"0000000007", 7},
        {"123456789", 123456789},
        {"999999999", 999999999},
        {"1000000000", 1000000000},
        {"2147483647", INT32_MAX},
        {"00000000002147483647", INT32_MAX},
        {"2147483648", 0},
        {"4294967297", 0},
        {"99999999999999999999", 0},
        {"-2147483648", INT32_MIN},
        {"-2147483649", 0},
        {"+5", 5},
        {"-7", -7},
        {"-007", -7},
        {" 12", 12},
        {"12 ", 12},
        {"\v12\f", 12},
        {"1 2", 0},
        {"12a", 0},
        {"1.5", 0},
        {"1,000", 0},
        {"0x10", 0},
        {"1e3", 0},
        {"abc", 0},
        {"", 0},
        {"+", 0},
        {"-", 0},
        {"+-1", 0},
        {"--1", 0},
        {"+ 1", 0},
        {"\u0661", 0},
    };
    for (const auto& [cell, number] : cases) {
        EXPECT_EQ(ParseIntCell(cell).value_or(0), number) << cell;

        const auto inner = ReadLine<Numbers>(cell + "\t" + cell + "\tend", {});
        EXPECT_EQ(inner->first, number) << cell;
        EXPECT_EQ(inner->second, number) << cell;
        EXPECT_EQ(inner->after, "end") << cell;

        const auto last = ReadLine<Numbers>("1\t" + cell, {});
        EXPECT_EQ(last->second, number) << cell;
        EXPECT_EQ(last->after, "") << cell;
    }
}

TEST(RowReader, SkipsCommentsAndLinesOfLessThanTwoUnits) {
    // The length is counted in UTF-16 units, not bytes: 灯 is one unit though three bytes in UTF-8,
    // 🏮 is two. A # marks a comment only at the very start.
    for (const std::string line : {"#1\tcomment", "", "7", "\t", "灯"}) {
        EXPECT_THAT(ReadRows<ConfigText>("1\ttitle\nid\ttext\n" + line + "\n"), IsEmpty()) << line;
    }
    for (const std::string line : {" #", "\t\t", "7\t", "🏮"}) {
        EXPECT_EQ(ReadRows<ConfigText>("\nid\n" + line).Count(), 1) << line;
    }
}

TEST(RowReader, ALaterRowTakesThePlaceOfAnEarlierOne) {
    const auto texts = ReadRows<ConfigText>("\nid\n3\tearly\n1\tother\n3\tlate");
    // The later row also takes over the place in the order: 3 still comes first.
    EXPECT_THAT(texts.Keys(), ElementsAre(3, 1));
    EXPECT_EQ(texts.At(3)->text, "late");

    const auto heads = ReadRows<ConfigPlayerHeadRes>("\nid\n1\t\t\t\t71000\n2\t\t\t\t71000");
    // The key need not be the id: here it is the fifth cell, and for the rows below it is quality,
    // so two different ids collide.
    EXPECT_THAT(heads.Keys(), ElementsAre(71000));
    EXPECT_EQ(heads.At(71000)->id, 2);

    const auto qualities = ReadRows<ConfigHeroQuality>("\nid\tquality\n1\t4\n2\t4");
    EXPECT_THAT(qualities.Keys(), ElementsAre(4));
    EXPECT_EQ(qualities.At(4)->id, 2);
}

TEST(RowReader, ReadsClassesThatHaveNoTable) {
    // The counts are given by hand, in the form that ReadHeader returns; here 1 stands for one
    // term of three cells.
    EXPECT_THAT(ReadLine<ConfigJewelFixedAttr>("1\t2\t3\t4", {1})->initialValue, ElementsAre(TripleIntTerm{2, 3, 4}));
    EXPECT_EQ(ReadLine<configUsageCase>("1\t2\t3\t4\tspark", {2})->byAtkEffectId, "spark");
}

}  // namespace
}  // namespace lantern
