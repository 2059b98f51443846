/*
 * Builds small table files as text, scrambles them with a shared key, loads them through LoadTable
 * with that key, and checks the rows, errors and log lines that result. Rows are read back through
 * static functions of the row types, so a load replaces what an earlier step left in the same
 * table. The first two lines of a file are its header and rows start on the third, which is why
 * many texts here open with line breaks.
 */
#include "config/table_registry.h"

#include <gmock/gmock.h>

#include <clocale>
#include <locale>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include "base/text.h"
#include "base/utf8.h"
#include "config/rows/equipment.h"
#include "config/rows/shop.h"
#include "config/rows/text.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"
#include "support/config/tables.h"
#include "support/device/environment.h"

namespace lantern {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The s suffix takes the length from the literal, so the zero bytes stay in the key; built from a
// plain pointer, the string would end at the first of them.
const std::string key = "\x89PNG\0\0\xFF\r\n"s;

const IBaseTable& TipsTable() {
    return *SplashTables().front();
}

// Writes each unit as its own width in bytes, lowest byte first unless bigEndian turns the order
// round: the UTF-16 unit 0xFEFF becomes FF FE, or FE FF with bigEndian.
template <class Text>
std::string BytesOf(const Text& units, bool bigEndian) {
    constexpr size_t width = sizeof(units[0]);
    std::string bytes;
    for (const char32_t unit : units) {
        for (size_t i = 0; i < width; ++i) bytes += static_cast<char>(unit >> 8 * (bigEndian ? width - 1 - i : i));
    }
    return bytes;
}

// Gives six files: UTF-8 without and with a byte order mark, then UTF-16 and UTF-32, each in both
// byte orders. The wide ones all carry the mark, which tells a reader their width and order.
std::vector<std::string> EveryEncodingOf(const std::string& text) {
    const std::string marked = "\uFEFF" + text;
    const std::u16string utf16 = std::filesystem::path(std::u8string(marked.begin(), marked.end())).u16string();
    const std::u32string utf32 = DecodeUtf8(marked);
    return {text, marked, BytesOf(utf16, false), BytesOf(utf16, true), BytesOf(utf32, false), BytesOf(utf32, true)};
}

// Eighteen loads into one table, three endings by six encodings. The lantern lies beyond U+FFFF,
// so in UTF-16 it takes a surrogate pair.
TEST(TableRegistry, OneFileLoadsAlikeInEveryEncodingAndWithEveryLineEnding) {
    for (const char* ending : {"\n", "\r", "\r\n"}) {
        for (const auto& file : EveryEncodingOf(ReplaceAll("title\nid\tcontent\n1\t灯 🏮\n2\tlast\n", "\n", ending))) {
            TipsTable().LoadTable(Scrambled(file, key), key);

            EXPECT_EQ(ConfigLoadingTips::Count(), 2);
            EXPECT_EQ(ConfigLoadingTips::Get(1)->content, "灯 🏮");
            EXPECT_EQ(ConfigLoadingTips::Get(2)->content, "last");
        }
    }
}

// An empty file and one with a single header line both end too early. The third text has a whole
// header and a row, so there the empty key alone is at fault. Row 1 must outlast all three.
TEST(TableRegistry, AFailedLoadNamesTheTableAndKeepsItsRows) {
    PutRows<ConfigLoadingTips>({{.id = 1, .content = "kept"}});

    EXPECT_ERROR(TipsTable().LoadTable("", key), "ConfigLoadingTips cannot be loaded: the file ends");
    EXPECT_ERROR(TipsTable().LoadTable(Scrambled("title\n", key), key),
                 "ConfigLoadingTips cannot be loaded: the file ends");
    EXPECT_ERROR(TipsTable().LoadTable("\n\n2\tnew", ""), "the table key is empty");

    EXPECT_EQ(ConfigLoadingTips::Count(), 1);
    EXPECT_EQ(ConfigLoadingTips::Get(1)->content, "kept");
}

// The name has to be one of AllTables(), since the found place is dereferenced unchecked, first to
// the pointer and then to the table.
const IBaseTable& TableNamed(std::string_view name) {
    const auto tables = AllTables();
    return **std::ranges::find(tables, name, &IBaseTable::Name);
}

std::string Line(const std::vector<std::string_view>& cells) {
    return Join(cells, "\t") + "\n";
}

TEST(TableRegistry, FreeHeaderTextAndNotesBeyondTheColumnsAreIgnored) {
    const LogCapture log;
    TipsTable().LoadTable(Scrambled("说明\n编号\t内容\t备注\n1\t灯\t只是备注\n2\tlast\n", key), key);
    EXPECT_EQ(ConfigLoadingTips::Get(1)->content, "灯");
    EXPECT_EQ(ConfigLoadingTips::Get(2)->content, "last");

    // Thirteen single cells, the group `attr` of pairs, then `Changename`.
    const std::vector<std::string_view> singles{"1", "ruby", "icon", "2", "3",  "4", "5",
                                                "6", "7",    "8",    "9", "10", "11"};
    std::vector<std::string_view> header(13, "名称");
    // Five header cells name attr, yet the row is expected to give two whole pairs, 201 with 30
    // and 202 with 40, and its next cell, Garnet, goes to Changename.
    header.insert(header.end(), {"属性:attr.1", "x:attr.", "x:attr.", "x:attr.", "x:attr.5", "改名", "备注"});
    std::vector<std::string_view> row = singles;
    row.insert(row.end(), {"201", "30", "202", "40", "Garnet"});
    TableNamed("ConfigGem").LoadTable(Scrambled("\n" + Line(header) + Line(row), key), key);
    const auto gem = ConfigGem::Get(1);
    EXPECT_THAT(gem->attr, ElementsAre(IntIntTerm{201, 30}, IntIntTerm{202, 40}));
    EXPECT_EQ(gem->obtainId, 11);
    EXPECT_EQ(gem->Changename, "Garnet");

    // A header shorter than the columns: the group has no items, and the column after it takes the next cell.
    row = singles;
    row.push_back("Garnet");
    TableNamed("ConfigGem").LoadTable(Scrambled("\n编号\n" + Line(row), key), key);
    EXPECT_THAT(ConfigGem::Get(1)->attr, IsEmpty());
    EXPECT_EQ(ConfigGem::Get(1)->Changename, "Garnet");
    // Neither the surplus cells nor the one-cell header may cause a warning.
    EXPECT_EQ(log.all, "");
}

TEST(TableRegistry, ALineShortOfCellsReadsTheMissingOnesAsEmptyWithAWarning) {
    const LogCapture log;
    TipsTable().LoadTable(Scrambled("\nid\tcontent\n# a\n\n30\n4\tfour", key), key);
    EXPECT_EQ(ConfigLoadingTips::Get(30)->content, "");
    EXPECT_EQ(ConfigLoadingTips::Get(4)->content, "four");
    EXPECT_EQ(log.all, "the table ConfigLoadingTips: line 5 has 1 of its 2 cells; the others read as empty\n");
}

// The held pointer keeps its old row alive while the table moves on. The header has one cell, but
// the second column is still read.
TEST(TableRegistry, AReloadReplacesAllRowsAndLeavesHeldOnesAlone) {
    const auto held = PutRow(ConfigLoadingTips{.id = 1, .content = "old"});

    TipsTable().LoadTable(Scrambled("\nid\n2\tnew", key), key);

    EXPECT_EQ(held->content, "old");
    EXPECT_EQ(ConfigLoadingTips::All().Last()->content, "new");
    EXPECT_EQ(ConfigLoadingTips::Find(1), nullptr);
    EXPECT_ERROR(ConfigLoadingTips::Get(1), "ConfigLoadingTips has no row 1");
}

/// Puts the whole process, C and C++ alike, under a locale whose decimal point is a comma, while it lives. Few systems
/// have one installed, so it is made from the locale sources when the system lacks it.
class CommaLocale {
public:
    // The name is copied into a string at once, because a later setlocale call may overwrite what
    // the pointer shows.
    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        [[maybe_unused]] const LocalePathKept kept;
        if (!std::setlocale(LC_ALL, name)) {
            const std::string make = fmt::format("localedef -i de_DE -f UTF-8 '{}' 2>&1", (folder_ / name).string());
            EXPECT_EQ(std::system(make.c_str()), 0) << make;
            path_.emplace("LOCPATH", folder_.Path().string());
        }
        EXPECT_NE(std::setlocale(LC_ALL, name), nullptr);
        previousGlobal_ = std::locale::global(std::locale(name));
    }
    ~CommaLocale() {
        [[maybe_unused]] const LocalePathKept kept;
        // Setting a named global C++ locale also sets the C locale, so the saved C locale has to
        // be put back last.
        std::locale::global(previousGlobal_);
        std::setlocale(LC_ALL, previous_.c_str());
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    static constexpr const char* name = "de_DE.UTF-8";

    /// The C library keeps for good, unreachable, what it read from LOCPATH for a locale: not this program's leak.
    struct LocalePathKept {
#if __has_feature(address_sanitizer)
        // Allocations made while this lives are not reported as leaks. Without the sanitizer the
        // struct is empty, hence the maybe_unused where it is created.
        const __lsan::ScopedDisabler disabler;
#endif
    };

    std::string previous_;
    std::locale previousGlobal_;
    TempFolder folder_;
    // Declared after folder_ and so destroyed before it: the variable goes before the folder it
    // names.
    std::optional<ScopedVariable> path_;
};

TEST(TableRegistry, NumbersHaveThePointAsDecimalPointWhateverTheLocale) {
    const CommaLocale locale;
    // These two make sure the comma is in force in C and in C++; otherwise the prices below would
    // prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');

    // The price is the fourteenth column.
    const auto line = [](int id, std::string_view price) {
        return fmt::format("{}{}{}\n", id, std::string(13, '\t'), price);
    };
    TableNamed("ConfigPayment")
        .LoadTable(Scrambled("\n\n" + line(1, "6.5") + line(2, "-1,234.5") + line(3, "6,5"), key), key);

    EXPECT_EQ(ConfigPayment::Get(1)->price, 6.5f);
    EXPECT_EQ(ConfigPayment::Get(2)->price, -1234.5f);
    EXPECT_EQ(ConfigPayment::Get(3)->price, 65.f);
}

TEST(TableRegistry, EveryTableHasItsOwnNameAndLoads) {
    std::set<std::string> names;
    for (const IBaseTable* table : AllTables()) {
        names.insert(table->Name());
        table->LoadTable(Scrambled("\n\n1\t1\t1\t1\t1\n2\t2\t2\t2\t2", key), key);
        EXPECT_EQ(table->Count(), 2) << table->Name();
    }
    // Equal names collapse in the set, so a duplicate lowers this number; it has to follow the
    // number of tables.
    EXPECT_EQ(names.size(), 204);
}

}  // namespace
}  // namespace lantern
