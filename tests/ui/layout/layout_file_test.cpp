/*
 * Pins down the byte format of window layouts by comparing written layouts with hand-made bytes
 * and by reading them back. The hand-made files are joined from a header, a preload count and
 * nodes, in the order in which the reader takes them. Round trips show which values must survive,
 * and damaged input must end in an error that names its cause.
 */
#include "ui/layout/layout_file.h"

#include "support/base/errors.h"
#include "support/base/hex.h"

namespace lantern {
namespace {

// Four bytes of magic number, then a zero length for an empty name, a zero byte and a four-byte
// zero.
const std::string header = FromHex("54 86 34 56  00  00  00 00 00 00");
const std::string noPreloads = FromHex("00 00 00 00");
const std::string pose(32, '\0');
/// A nameless plain control, up to its count of values.
const std::string nodeStart = FromHex("00  00 00 00 00") + pose;

// Key 0x19 is followed directly by its value, with no type mark between them, so the key alone
// tells the reader what to take. The sizes add up as 10 + 9 + 11 + 10 + 4 + 32 + 17 = 93.
TEST(LayoutFile, HasTheseBytes) {
    const std::string bytes = header + FromHex("01 00 00 00  01 00 00 00 0B") + "CommonAtlas" + "\x09LoadingUI" +
                              FromHex("0D 00 00 00") + pose +
                              FromHex("01 00 00 00  19 00 00 00 01 00 00 00  00 00 00 00  00");
    WindowLayout layout{.preloads = {{GUIResType::ATLAS, "CommonAtlas"}},
                        .root = {.name = "LoadingUI", .type = GUIType::GUI_FORM}};
    layout.root.Put(Keys::LEVEL, GUILevel::POPUP);

    EXPECT_EQ(bytes.size(), 93);
    EXPECT_EQ(WriteLayout(layout), bytes);
    // Reading stops after the root node, so the tail is neither an error nor written out again.
    EXPECT_EQ(WriteLayout(ReadLayout(bytes + "a tail")), bytes);
}

TEST(LayoutFile, KeepsEveryKindOfValue) {
    const std::string longText(200, 'x');
    CtrlInfo child{.name = "子", .type = GUIType{999}, .pos = {1, 2, 3}, .angle = {4, 5, 6}, .size = {7, 8}};
    const std::pair<int, KeyValue> values[] = {{95, true},
                                               {86, -7},
                                               {60, 1.5F},
                                               {19, longText},
                                               {71, Vec2(1, 2)},
                                               {67, Vec3(3, 4, 5)},
                                               {88, Color{0, 0.25F, 0.5F, 1}},
                                               {96, std::string("unknown")},
                                               {-1, std::string()}};
    for (const auto& [key, value] : values) child.PutValue(key, value);
    child.script = {"file",
                    "Class",
                    {{.name = "b", .type = LuaValType::BOOL, .bVal = true},
                     {.name = "i", .type = LuaValType::INT, .iVal = 3},
                     {.name = "f", .type = LuaValType::FLOAT, .fVal = 0.5F},
                     {.name = "o", .type = LuaValType::UILABEL, .strVal = "a/b"}}};
    const std::string bytes = WriteLayout({"Frame", true, GUIRecordType::RECORD_SUB, {}, {.childs = {child}}});
    // A length is stored seven bits at a time, low bits first, and a set high bit says that more
    // follow: 200 = 72 + 128 becomes C8 01.
    EXPECT_THAT(bytes, testing::HasSubstr(FromHex("13 00 00 00  C8 01") + longText));

    const WindowLayout layout = ReadLayout(bytes);
    EXPECT_EQ(std::tie(layout.templateName, layout.background, layout.recordType),
              std::tuple("Frame", true, GUIRecordType::RECORD_SUB));
    const CtrlInfo& read = layout.root.childs.at(0);
    EXPECT_EQ(std::tie(read.name, read.type, read.pos, read.angle, read.size),
              std::tie(child.name, child.type, child.pos, child.angle, child.size));
    // The order of the values has to survive too, and so do the key -1 and the empty string.
    EXPECT_TRUE(std::ranges::equal(read.values, values));
    const auto& binds = read.script.value().luaParams;
    EXPECT_EQ(std::tie(binds.at(0).bVal, binds.at(1).iVal, binds.at(2).fVal, binds.at(3).strVal),
              std::tuple(true, 3, 0.5F, "a/b"));

    // No part at the end is optional: each shorter piece, even the empty one, has to fail.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_ERROR(ReadLayout(bytes.substr(0, length)), "ends inside a record");
    }
}

TEST(LayoutFile, ReadsNegativeCountsOfANodeAsNone) {
    const std::string negative = FromHex("FF FF FF FF");
    // The byte 02 still announces a script, here with an empty file and class and a negative count
    // of its own.
    const CtrlInfo root =
        ReadLayout(header + noPreloads + nodeStart + negative + negative + FromHex("02 00 00") + negative).root;
    EXPECT_TRUE(root.values.empty() && root.childs.empty() && root.script.value().luaParams.empty());
}

// Unlike the counts in a node, a negative preload count is an error. The count 0x7FFFFFFF with
// nothing behind it must be reported as an early end, so it can't be taken at its word.
TEST(LayoutFile, RefusesBrokenFiles) {
    std::string nested = header + noPreloads;
    // Each level has no values and one child, so only a limit on depth can stop the reader before
    // the data runs out.
    for (int i = 0; i < 100'000; ++i) nested += nodeStart + FromHex("00 00 00 00  01 00 00 00");
    const std::pair<std::string, const char*> cases[] = {
        {"XXXX", "magic number"},
        {header + FromHex("FF FF FF FF"), "-1 preloads"},
        {header + FromHex("FF FF FF 7F"), "ends inside"},
        {header + noPreloads + FromHex("FF FF FF FF FF FF"), "length has no end"},
        {header + noPreloads + nodeStart + FromHex("02 00 00 00  00 00 00 00 01  00 00 00 00 01"), "SHOW twice"},
        {nested, "nests more than"},
    };
    for (const auto& broken : cases) EXPECT_ERROR(ReadLayout(broken.first), broken.second);
}

TEST(LayoutFile, NamesAssetsByTheirSourcePaths) {
    EXPECT_EQ(CtrlInfo::GetFullName(R"(a\b/c\icon.v2.png)"), "icon.v2.png");
    // The name is cut at its first dot, not its last, and both kinds of slash separate folders.
    EXPECT_EQ(CtrlInfo::GetFileName(R"(a\b/c\icon.v2.png)"), "icon");
    EXPECT_EQ(CtrlInfo::GetFileNameParent("Assets/TempAssets/GUI/hero/1.png"), "hero/1");
}

}  // namespace
}  // namespace lantern
