#include "config/table_registry.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "base/utf8.h"
#include "config/rows/text.h"
#include "support/base/errors.h"
#include "support/config/tables.h"

namespace lantern {
namespace {

using namespace std::string_literals;

const std::string key = "\x89PNG\0\0\xFF\r\n"s;

const IBaseTable& TipsTable() {
    return *SplashTables().front();
}

template <class Text>
std::string BytesOf(const Text& units, bool bigEndian) {
    constexpr size_t width = sizeof(units[0]);
    std::string bytes;
    for (const char32_t unit : units) {
        for (size_t i = 0; i < width; ++i) bytes += static_cast<char>(unit >> 8 * (bigEndian ? width - 1 - i : i));
    }
    return bytes;
}

std::vector<std::string> EveryEncodingOf(const std::string& text) {
    const std::string marked = "\uFEFF" + text;
    const std::u16string utf16 = std::filesystem::path(std::u8string(marked.begin(), marked.end())).u16string();
    const std::u32string utf32 = DecodeUtf8(marked);
    return {text, marked, BytesOf(utf16, false), BytesOf(utf16, true), BytesOf(utf32, false), BytesOf(utf32, true)};
}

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

TEST(TableRegistry, AFailedLoadNamesTheTableAndKeepsItsRows) {
    PutRows<ConfigLoadingTips>({{.id = 1, .content = "kept"}});

    EXPECT_ERROR(TipsTable().LoadTable("", key), "ConfigLoadingTips cannot be loaded: the file ends");
    EXPECT_ERROR(TipsTable().LoadTable(Scrambled("title\n", key), key),
                 "ConfigLoadingTips cannot be loaded: the file ends");
    EXPECT_ERROR(TipsTable().LoadTable("\n\n2\tnew", ""), "the table key is empty");
    // As a garbled file has, or one cut short.
    EXPECT_ERROR(TipsTable().LoadTable(Scrambled("title\n\xa5\tcontents\n2\tnew", key), key),
                 "ConfigLoadingTips cannot be loaded: its header names none of its columns");
    EXPECT_ERROR(TipsTable().LoadTable(Scrambled("title\nid\tcontent\n2\tnew\n# a\tb\n\n34", key), key),
                 "ConfigLoadingTips cannot be loaded: line 6 has 1 cells, and the header 2");

    EXPECT_EQ(ConfigLoadingTips::Count(), 1);
    EXPECT_EQ(ConfigLoadingTips::Get(1)->content, "kept");
}

TEST(TableRegistry, AReloadReplacesAllRowsAndLeavesHeldOnesAlone) {
    const auto held = PutRow(ConfigLoadingTips{.id = 1, .content = "old"});

    TipsTable().LoadTable(Scrambled("\nid\n2\tnew", key), key);

    EXPECT_EQ(held->content, "old");
    EXPECT_EQ(ConfigLoadingTips::All().Last()->content, "new");
    EXPECT_EQ(ConfigLoadingTips::Find(1), nullptr);
    EXPECT_ERROR(ConfigLoadingTips::Get(1), "ConfigLoadingTips has no row 1");
}

TEST(TableRegistry, EveryTableHasItsOwnNameAndLoads) {
    std::set<std::string> names;
    for (const IBaseTable* table : AllTables()) {
        names.insert(table->Name());
        const std::string header(table->Columns().front().name);
        table->LoadTable(Scrambled("\n" + header + "\n1\t1\t1\t1\t1\n2\t2\t2\t2\t2", key), key);
        EXPECT_EQ(table->Count(), 2) << table->Name();
    }
    EXPECT_EQ(names.size(), 204);
}

}  // namespace
}  // namespace lantern
