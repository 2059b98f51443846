/*
 * Tests the bridge between C++ and Lua in both directions: overloads, variables, errors, handles
 * to script values, large integers, math types, modules and byte packing. Tests bind C++ functions
 * or evaluate script text in the fixture's state, then compare values or error messages. A
 * recurring rule is that a failure on either side arrives as an ordinary error on the other and
 * leaves the Lua stack as it was.
 */
#include <fstream>

#include "support/base/temp_folder.h"
#include "support/lua/script_test.h"

namespace lantern {
namespace {

using Calls = ScriptTest;

// Defined before EarlierTopic on purpose, so that the order of definition and the order of names
// differ. Both bind Pick with a whole number; the first one bound keeps that form, and the form
// without arguments is added beside it.
SCRIPT_BINDINGS(LaterTopic) {
    lua::Facade(state, "Topics").Op("Pick", [](int) { return "later"; }).Op("Pick", [] { return "none"; });
}

SCRIPT_BINDINGS(EarlierTopic) {
    lua::Facade(state, "Topics").Op("Pick", [](int) { return "earlier"; });
}

TEST_F(Calls, TopicsAreBoundInNameOrder) {
    lua::BindAll(state);
    ExpectValues({{"{Topics.Pick(1), Topics.Pick()}", R"({"earlier", "none"})"}});
}

// An explicit nil counts as an argument, so F('', nil) picks the form with two parameters. An
// empty table fits both the list and the table, and the table is the closer match. Fractions are
// cut towards zero, which makes 2 of 2.9 and -1 of -1.5.
TEST_F(Calls, OverloadsGoByCountThenByExactType) {
    state.SetGlobal("F", [](const std::string&, std::optional<bool>) { return "string, optional"; });
    state.SetGlobal("F", [](const std::string&) { return "string"; });
    state.SetGlobal("F", [](int) { return "int"; });
    state.SetGlobal("F", [](float) { return "float"; });
    state.SetGlobal("F", [](const List<int>&) { return "list"; });
    state.SetGlobal("F", [](const lua::Table&) { return "table"; });
    state.SetGlobal("Whole", [](int number, std::optional<int> more) { return number + more.value_or(0); });
    ExpectValues(
        {{"{F(12), F('12'), F(1.5), F({}), F('', nil)}", R"({"int", "string", "float", "table", "string, optional"})"},
         {"{Whole(2.9), Whole(-1.5), Whole(1, 2)}", "{2, -1, 3}"}});
    // A string of digits is not taken for a number, although Lua's own arithmetic would convert
    // it.
    ExpectScriptErrors({{"Whole('12')", "script:1: Whole: expected (integer, integer or nil), got (string)"},
                        {"Whole()", "got ()"},
                        {"Whole(1, 2, 3)", "got (number, number, number)"},
                        {"F(true)", "(string) or (integer)"}});
}

TEST_F(Calls, VariablesAreReadAndWrittenLive) {
    int round = 1;
    // The getter returns a reference, so the script reads and writes the C++ variable itself.
    lua::Facade(state, "Fight").Variable("round", [&]() -> int& { return round; }).Constant("limit", 30);
    state.Run("Fight.round = Fight.round + Fight.limit");
    // The script made 1 + 30 = 31. The increment after the comparison leaves 32, which the script
    // must then see without a new binding.
    EXPECT_EQ(round++, 31);
    // Reading an unknown name gives nil, but writing one is an error, which catches misspelt
    // names.
    ExpectValues({{"Fight.round", "32"}, {"Fight.Missing", "nil"}});
    ExpectScriptErrors({{"Fight.limit = 1", "Fight.limit: it cannot be set"}, {"Fight.rond = 1", "no variable"}});
}

TEST_F(Calls, ErrorsCrossBothWaysAndLeaveTheStackAlone) {
    state.SetGlobal("Fail", [] { throw Error("no such row"); });
    state.SetGlobal("Back", [](const std::function<void()>& callback) { callback(); });
    // The chunk's name "windows" is what appears in the messages below. Endless goes through C++
    // on each round, so it must be stopped before the native stack runs out.
    state.Run("function Deep() error('deep trouble') end function Endless() Back(Endless) end", "windows");
    ExpectScriptErrors({{"Fail()", "Fail: no such row"},
                        {"Back(Deep)", "Back: windows:1: deep trouble"},
                        {"coroutine.wrap(function() Back(Deep) end)()", "deep trouble"},
                        {"Endless()", "nested"},
                        {"error({})", "a table was raised"},
                        {"if", "script:1:"}});
    EXPECT_ERROR(state.Global<lua::Function>("Deep").Call(), "stack traceback");
    EXPECT_ERROR(state.Global<lua::Function>("No.Such").Call(1), "the script function is absent");
    EXPECT_ERROR(state.Eval<int>("'1'"), "expected integer, got string");
    // Even a plain Get can run script code through __index, so it has to catch errors as a call
    // does.
    EXPECT_ERROR(state.Eval<lua::Table>("setmetatable({}, {__index = Deep})").Get("x"), "deep trouble");
    EXPECT_ERROR(state.NewTable().Set(nullptr, 1), "index is nil");
    // One value left behind by any failure above would show here.
    EXPECT_EQ(lua::Top(state.Raw()), 0);
}

TEST_F(Calls, TablesAndFunctionsAreUsedFromOutside) {
    const auto window = state.Eval<lua::Table>(
        "setmetatable({}, {__index = {Add = function(self, a, b) return self.base + a + #b end}})");
    window.Set("base", 10);
    auto add = window.Get<lua::Function>("Add");
    // The base of 10, plus 1, plus a length of 3 gives 14; the zero byte inside the string must
    // not end it.
    EXPECT_EQ(add.Call<int>(window, 1, std::string("a\0b", 3)), 14);
    EXPECT_EQ(add.CallWith(std::vector<lua::Value>{window, lua::Value::From(2), lua::Value::From("")}).As<int>(), 12);
    EXPECT_FALSE(window.Get<lua::Function>("Missing"));
    // In Lua just nil and false count as false, so 0 is true.
    EXPECT_TRUE(state.Eval("0").IsTrue());
    EXPECT_FALSE(state.Eval("false").IsTrue());

    // The script calls back to drop the last handle to itself and then collects garbage. The call
    // has to hold the function until it has returned.
    add = state.Load("(...)() collectgarbage() return 7", "dropping");
    EXPECT_EQ(add.Call<int>([&] { add = nullptr; }), 7);
}

TEST(ScriptValues, AreHarmlessOnceTheStateIsGone) {
    lua::Table kept;
    {
        // The state ends with this scope while kept lives on, so its handle must notice that and
        // act as an empty one.
        const SingletonScope scope;
        kept = lua::State::Instance().NewTable();
        lua::State::Instance().SetGlobal("held", List{kept});
    }
    EXPECT_FALSE(kept);
    EXPECT_ERROR(kept.Get(1), "absent");
    EXPECT_FALSE(lua::Value::From(kept));
}

TEST_F(Calls, LargeIntegersKeepEveryDigit) {
    // 2^53 + 1 is the first whole number that a double cannot hold. Rounded to 2^53, it would fall
    // on the key of the other mail.
    constexpr int64_t large = (int64_t{1} << 53) + 1;
    state.SetGlobal("id", large);
    state.SetGlobal("mails", lua::ToDict(OrderedMap<int64_t, int>{{large, 1}, {large - 1, 2}}));
    // A plain number and a 64-bit integer of equal value must find the same entry, so mails[2^53]
    // gives 2.
    ExpectValues(
        {{"{mails[id], mails[2^53], mails[id - 1], id < id + 1, type(id - 1)}", R"({1, 2, 2, true, "number"})"},
         {"'#' .. -id", R"("#-9007199254740993")"}});
    EXPECT_EQ(state.Global<int64_t>("id"), large);
    EXPECT_EQ(lua::Value::From(UINT64_MAX).As<uint64_t>(), UINT64_MAX);
    EXPECT_ERROR(state.Global<int>("id"), "not within");
}

TEST_F(Calls, MathValuesHaveConstructorsAndOperators) {
    // The sum is (1, 2, 0) + (0, 2, 0) = (1, 4, 0); negated and halved it is (-0.5, -2, 0).
    EXPECT_EQ(state.Eval<Vec3>("-(Vector3(1, 2) + 2 * Vector3.up) / 2"), Vec3(-0.5, -2, 0));
    EXPECT_EQ(state.Eval<Quat>("Quaternion.New(0, 0, 0, 1)"), noRotation);
    EXPECT_NEAR(state.Eval<float>("(Quaternion.Euler(0, 90, 0) * Vector3.forward).x"), 1, 1e-6);
    // Writing to a constant must not change it for later readers, which the next check confirms.
    state.Run("Vector3.zero.x = 1");
    ExpectValues(
        {{"{Vector3.zero == Vector3(), Vector2(3, 4).magnitude, Color(1, 0, 0) * 0.5, Rect(1, 2, 3, 4).height}",
          "{true, 5, (0.5, 0, 0, 0.5), 4}"}});
    ExpectScriptErrors({{"return Vector3() + Vector2()", "got (Vector3, Vector2)"}});
}

TEST_F(Calls, ModulesComeFromTheReaderAndThenFromTheSearchPath) {
    const TempFolder folder;
    // The reader also knows "first", so this text must not be seen; "second" is found here because
    // the reader returns nothing for it.
    std::ofstream(folder.Path() / "first.lua.txt") << "return 'hidden'";
    std::ofstream(folder.Path() / "second.lua.txt") << "return 'file'";
    state.AddSearchPath((folder.Path() / "?.lua.txt").string());
    state.SetModuleReader([&](const std::string& name) -> std::optional<std::string> {
        // The byte order mark has to be skipped before parsing. The chunk gets the module's name
        // as its argument and returns it.
        if (name == "first") return "\uFEFFreturn ...";
        if (name == "compiled") return state.Eval<std::string>("string.dump(function() return 'bytecode' end)");
        if (name == "broken") return "return return";
        return std::nullopt;
    });
    // The parentheses keep one result of the last call, which would otherwise put all its results
    // into the table.
    ExpectValues({{"{require 'first', require 'second', (require 'compiled')}", R"({"first", "file", "bytecode"})"}});
    EXPECT_ERROR(state.Require("broken"), "broken:1:");
    EXPECT_ERROR(state.Require("socket"), "module 'socket' not found");
}

TEST_F(Calls, NativeModulesOpen) {
    // A match gives the position after it, 3 for two letters. An int has 4 bytes, and 5 xor 4 is
    // 1.
    ExpectValues({{"cjson.decode('{\"a\": [1]}')", "{a = {1}}"},
                  {"lpeg.match(lpeg.P'a'^1, 'aab')", "3"},
                  {"require('mime.core').b64('abc')", R"("YWJj")"},
                  {"require('socket.core').gettime() > 0", "true"},
                  {"bit.bxor(5, require('ffi').sizeof('int'))", "1"}});
    const LogCapture log;
    state.Run("print('a', nil, 2)");
    EXPECT_EQ(log.all, "a\tnil\t2\n");
}

TEST_F(Calls, StructPacksAndUnpacksBytes) {
    // In the first case "<" switches to little-endian midway, the space is skipped, "s" adds a
    // zero byte, "c2" cuts 'abc' to two letters and "x" adds a zero. In the second, "c0" takes its
    // length from the number just before it, which is then not returned. Unpacking also gives the
    // position after the last byte read. With "!" the int is aligned, so 1 + 3 + 4 = 8 bytes
    // instead of 5.
    ExpectValues(
        {{R"(struct.pack('>hI3<H bsc2x', -2, 0x010203, 1, 65, 'hi', 'abc') == '\255\254\1\2\3\1\0Ahi\0ab\0')", "true"},
         {R"({struct.unpack('>hBc0s', '?\255\254\2abcd\0', 2)})", R"({-2, "ab", "cd", 10})"},
         {"{struct.unpack('!4bfd', struct.pack('!4bfd', 1, 0.5, -0.1))}", "{1, 0.5, -0.1, 17}"},
         {R"({struct.unpack('Ld', ('\255'):rep(16))})", "{18446744073709551615, nan, 17}"},
         {"{struct.size('bi'), struct.size('!bi')}", "{5, 8}"}});
    // The length byte 9 promises more than the 3 letters that follow it. Positions count from 1,
    // so 0 lies outside.
    ExpectScriptErrors({{"struct.unpack('i', 'abc')", "struct.unpack: the data is too short"},
                        {"struct.unpack('s', 'abc')", "too short"},
                        {R"(struct.unpack('Bc0', '\9abc'))", "too short"},
                        {"struct.unpack('c0', 'abc')", "needs a size"},
                        {"struct.unpack('b', 'abc', 0)", "outside the data"},
                        {"struct.pack('ii', 1)", "expected integer, got nil"},
                        {"struct.pack('i9', 1)", "9 bytes"},
                        {"struct.pack('q', 1)", "no letter"}});
}

}  // namespace
}  // namespace lantern
