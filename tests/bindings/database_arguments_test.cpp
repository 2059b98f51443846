/*
 * Calls the operations of Database from a script with many odd arguments, once with a session and
 * once without. A call may succeed or fail, but a failure has to name the operation. The list of
 * operations comes from the facade's own class description, so a newly bound one is tried without
 * a change here.
 */
#include "platform/lua/class_info.h"
#include "support/base/errors.h"
#include "support/game/query_test.h"
#include "support/game/windows.h"
#include "support/net/loopback_peer.h"

namespace lantern {
namespace {

/// Whatever a script passes to any operation of `Database`, it gets an answer or an error of its own.
class DatabaseArguments : public QueryTest, public testing::WithParamInterface<bool> {
protected:
    TestWindows windows;
    LogCapture log;
};

TEST_P(DatabaseArguments, NeverCrash) {
    const bool withSession = GetParam();
    // The last value is nil, which the length operator would not count, so the loop names its
    // bound of 20. prepare runs before each call because an earlier call may have changed the
    // session.
    const auto tryAll = state.Eval(R"(function(name, prepare)
        local bag = Database.game and Database.game.bagInfo
        local values = {0, 1, -1, 11, 20001, 2^31 - 1, -2^31, 2^53, 0/0, true, "", "x", {}, {-1, 2^31 - 1}, {"x"},
                        print, Vector3(0, 0, 0), bag and bag.allJewelinfodic[11], bag and bag.allEquipInfo[1], nil}
        local function try(...)
            prepare()
            local ok, message = pcall(Database[name], ...)
            assert(ok or message:find("Database." .. name, 1, true), message)
        end
        try()
        for i = 1, 20 do
            local a = values[i]
            try(a) try(a, a) try(a, a, a) try(a, a, a, a) try(a, a, a, "x") try(a, a, a, a, a)
            try(0, a) try(a, 0) try(1, a) try(a, 1) try(a, true) try("x", a) try(a, "x") try(1, 1, a) try(a, 1, 1)
        end
    end)");
    const std::function<void()> prepare = [&] { Database::Fields::Instance().game = withSession ? session : nullptr; };

    int operations = 0;
    for (const auto& [name, member] : lua::FacadeNamed("Database").members) {
        if (member.IsData()) continue;
        ++operations;
        // The script reads the bag for its values before prepare first runs, so the session has to
        // be in place even in the run without one.
        Database::Fields::Instance().game = session;
        EXPECT_NO_THROW(tryAll.As<lua::Function>().Call(name, prepare)) << name;
    }
    // A facade with few or no members would pass the loop unnoticed, so the count is checked too.
    EXPECT_GT(operations, 300);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSession, DatabaseArguments, testing::Bool());

}  // namespace
}  // namespace lantern
