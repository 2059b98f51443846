#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/lua/binding.h"
#include "support/base/errors.h"

namespace lantern {

/// A Lua value as text: strings in quotes, and tables as `{1, 2, name = "x"}` with their keys in order.
std::string Shown(const lua::Value& value);

/// The message of the error that `code` raises in the real state, without its traceback; "" when it raises none.
std::string ScriptError(std::string_view code);

/// Lua source, and the text expected of it.
struct ScriptCase {
    std::string_view code;
    std::string_view expected;
};

/// Expects each expression, in turn, to be `Shown` as given.
void ExpectValues(std::initializer_list<ScriptCase> cases);
/// Expects each statement, in turn, to raise an error whose message holds the given text.
void ExpectScriptErrors(std::initializer_list<ScriptCase> cases);

/// A fresh state with nothing of the game bound; `lua::BindAll(state)` binds all that the test program links.
class ScriptTest : public testing::Test {
protected:
    lua::State& state = lua::State::Instance();
};

}  // namespace lantern
