/*
 * Turns Lua values and errors into text that tests can compare. `Shown` calls itself for nested
 * tables, so a table must not contain itself. The two `Expect` functions run their cases in order
 * on the one shared state, so a global set by one case is there for the next.
 */
#include "support/lua/script_test.h"

#include "base/text.h"

namespace lantern {

std::string Shown(const lua::Value& value) {
    if (value.Is<std::string>()) return '"' + value.As<std::string>() + '"';
    if (!value || !value.Is<lua::Table>()) return value.ToString();

    const auto table = value.As<lua::Table>();
    int length = 0;
    std::vector<std::string> parts;
    // Stops at the first gap; later numbers are shown with their keys: {1, nil, 3} becomes {1, [3]
    // = 3}.
    while (const lua::Value item = table.Get(length + 1)) {
        parts.push_back(Shown(item));
        ++length;
    }
    for (const auto& [key, item] : table.Entries()) {
        if (key.Is<double>() && key.As<double>() >= 1 && key.As<double>() <= length) continue;
        const std::string name = key.Is<std::string>() ? key.As<std::string>() : "[" + Shown(key) + "]";
        parts.push_back(name + " = " + Shown(item));
    }
    // Lua gives keys in no fixed order, so the named part is sorted; the first `length` parts keep
    // their sequence.
    std::sort(parts.begin() + length, parts.end());
    return "{" + Join(parts, ", ") + "}";
}

std::string ScriptError(std::string_view code) {
    try {
        lua::State::Instance().Run(code);
        return "";
    } catch (const Error& error) {
        const std::string message = error.what();
        return message.substr(0, message.find("\nstack traceback"));
    }
}

void ExpectValues(std::initializer_list<ScriptCase> cases) {
    for (const auto& [code, expected] : cases) {
        // A case that raises is reported as a failure, and the next ones still run.
        try {
            EXPECT_EQ(Shown(lua::State::Instance().Eval(code)), expected) << code;
        } catch (const Error& error) {
            ADD_FAILURE() << code << "\n" << error.what();
        }
    }
}

void ExpectScriptErrors(std::initializer_list<ScriptCase> cases) {
    for (const auto& [code, expected] : cases) {
        EXPECT_THAT(ScriptError(code), testing::HasSubstr(std::string(expected))) << code;
    }
}

}  // namespace lantern
