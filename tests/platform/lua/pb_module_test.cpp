/*
 * Tests the `pb` script module, which encodes and decodes Lua tables as Protocol Buffers messages.
 * The schemas are written as text descriptors, serialized by Compiled and handed to `pb.load` by
 * the fixture. The tests then compare encoded bytes and decoded tables, query the loaded types,
 * load further schemas and check the error messages.
 */
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include "support/base/hex.h"
#include "support/base/temp_folder.h"
#include "support/lua/script_test.h"

namespace lantern {
namespace {

constexpr const char* camps = R"(file {
    name: "camp.proto" package: "game"
    enum_type { name: "Camp" value { name: "SUN" number: 1 } value { name: "MOON" number: 2 } } })";

// Without a syntax entry the file is proto2, so `id` may have a default and the repeated `powers`
// are not packed.
constexpr const char* heroes = R"(file {
    name: "hero.proto" package: "game" dependency: "camp.proto"
    message_type {
        name: "Hero"
        field { name: "id" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 default_value: "7" }
        field { name: "camp" number: 2 label: LABEL_OPTIONAL type: TYPE_ENUM type_name: ".game.Camp" }
        field { name: "powers" number: 3 label: LABEL_REPEATED type: TYPE_INT64 }
        field { name: "mate" number: 4 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".game.Hero" } } })";

// A proto3 map is a repeated message whose nested entry type has the map_entry option and the
// fields key and value.
constexpr const char* bags = R"(file {
    name: "bag.proto" syntax: "proto3"
    message_type {
        name: "Bag"
        field { name: "locked" number: 1 label: LABEL_OPTIONAL type: TYPE_BOOL }
        field { name: "weights" number: 2 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: ".Bag.WeightsEntry" }
        nested_type {
            name: "WeightsEntry" options { map_entry: true }
            field { name: "key" number: 1 label: LABEL_OPTIONAL type: TYPE_STRING }
            field { name: "value" number: 2 label: LABEL_OPTIONAL type: TYPE_FLOAT } } } })";

std::string Compiled(const std::string& text) {
    google::protobuf::FileDescriptorSet set;
    // A mistake in a schema's text throws here, so it is not mistaken for a failure of the module.
    if (!google::protobuf::TextFormat::ParseFromString(text, &set)) throw Error("Bad descriptor: {}", text);
    return set.SerializeAsString();
}

class PbModule : public ScriptTest {
protected:
    PbModule() {
        // The heroes come before the file that they import.
        for (const char* file : {heroes, camps, bags}) EXPECT_TRUE(Load(Compiled(file)));
    }

    bool Load(const std::string& bytes) { return state.Eval<lua::Function>("require('pb').load").Call<bool>(bytes); }
};

TEST_F(PbModule, EncodesAndDecodesPlainTables) {
    // `x` is not a field of Hero and is left out of the bytes.
    state.SetGlobal("bytes",
                    state.Eval("pb.encode('game.Hero', {camp = 'MOON', powers = {1, 300}, mate = {id = 7}, x = 1})"));
    // 10 02 is field 2 with MOON. 18 01 and 18 ac02 are two entries of field 3: ac02 holds 44 + 2
    // * 128 = 300. 22 02 08 07 is field 4, two bytes long, with an id of 7, written although it
    // equals the default.
    EXPECT_EQ(state.Global<std::string>("bytes"), FromHex("1002180118ac0222020807"));
    // A type name works with or without its leading dot, and an enum may be given by number but
    // comes back as a name. An unset repeated field decodes to an empty table, and the proto3
    // `locked` to false.
    ExpectValues({
        {"pb.decode('.game.Hero', bytes)", R"({camp = "MOON", mate = {id = 7, powers = {}}, powers = {1, 300}})"},
        {"pb.decode('game.Hero', pb.encode('game.Hero', {camp = 1})).camp", R"("SUN")"},
        {"pb.decode('Bag', pb.encode('Bag', {weights = {axe = 1.5}}))", "{locked = false, weights = {axe = 1.5}}"},
    });
}

TEST_F(PbModule, CarriesAnIntegerThatNoLuaNumberHolds) {
    // Nine groups of seven set bits make 2^63 - 1. A double would round that to 2^63, so equal
    // bytes show that the decoded value kept its precision.
    state.SetGlobal("bytes", FromHex("18ffffffffffffffff7f"));
    ExpectValues({{"pb.encode('game.Hero', pb.decode('game.Hero', bytes)) == bytes", "true"}});
}

TEST_F(PbModule, DescribesTypes) {
    // The tostring is needed because table.concat fails on nil, and most of these fields have no
    // default.
    state.Run(
        "fields = {} for name, number, type, default, label in pb.fields('game.Hero') do "
        "fields[number] = table.concat({name, type, tostring(default), label}, ' ') end");
    // In the last row each unknown name or number must give nil for the chain to go on;
    // `pb.fields` must still return something callable.
    ExpectValues({
        {"fields", R"({"id int32 7 optional", "camp .game.Camp nil optional", "powers int64 nil repeated", )"
                   R"("mate .game.Hero nil optional"})"},
        {"{pb.type('game.Hero')}", R"({".game.Hero", "Hero", "message"})"},
        {"{pb.type('game.Camp')}", R"({".game.Camp", "Camp", "enum"})"},
        {"{pb.enum('game.Camp', 'MOON'), pb.enum('game.Camp', 1)}", R"({2, "SUN"})"},
        {"pb.type('Nobody') or pb.fields('Nobody')() or pb.enum('game.Camp', 9) or pb.enum('Nobody', 1)", "nil"},
    });
}

TEST_F(PbModule, LoadsFilesAndRefusesWhatIsNoSchema) {
    const TempFolder folder;
    state.SetGlobal("path",
                    folder.Write("late.pb", Compiled("file { name: 'late' message_type { name: 'Late' } }")).string());
    // The rows depend on their order: the type is unknown until the file is loaded. The outer
    // parentheses keep just the first result of a call.
    ExpectValues({
        {"(pb.type('Late'))", "nil"},
        {"(pb.loadfile(path))", "true"},
        {"(pb.type('Late'))", R"(".Late")"},
        {"(pb.loadfile(path .. '.missing'))", "false"},
    });
    EXPECT_TRUE(Load(Compiled(camps))) << "the same file again";
    EXPECT_FALSE(Load(Compiled("file { name: 'camp.proto' }"))) << "another file under a known name";
    // The bytes announce a five-byte entry in field 1, but nothing follows.
    EXPECT_FALSE(Load("\x0a\x05"));
}

TEST_F(PbModule, NamesWhatIsWrong) {
    // 2^31 is one more than an int32 holds. The hero that is its own mate has to end in an error
    // instead of endless recursion. `\34\5` are Lua's decimal escapes for field 4 with a length of
    // five and no content.
    ExpectScriptErrors({
        {"pb.encode('Nobody', {})", "type 'Nobody' does not exist"},
        {"pb.encode('game.Hero', {id = '7'})", R"(field "id": expected integer, got string)"},
        {"pb.encode('game.Hero', {id = 2^31})", "is not within"},
        {"pb.encode('game.Hero', {camp = 'STAR'})", R"(game.Camp has no value "STAR")"},
        {"pb.encode('game.Hero', {powers = 1})", "a table for game.Hero.powers"},
        {"local hero = {} hero.mate = hero pb.encode('game.Hero', hero)", "nested too deeply"},
        {R"(pb.decode('game.Hero', '\34\5'))", "the data is not a game.Hero"},
    });
}

}  // namespace
}  // namespace lantern
