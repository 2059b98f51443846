/*
 * Tries the operations of two script facades with many odd arguments, among them a live scene
 * object and its sprite, with a session and without. The script accepts a call that succeeds or
 * fails with an error naming the operation, and nothing may escape to C++ as an exception. Each
 * operation gets a new object, and frames are stepped after it so that tasks it has started run
 * while the test can still blame it.
 */
#include "platform/lua/class_info.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "support/base/errors.h"
#include "support/engine/frames.h"
#include "support/game/query_test.h"
#include "support/game/windows.h"

namespace lantern {
namespace {

// The loop goes one past the last value, so its final round passes nil. Positions are varied as
// well as values, since an operation may check its first argument and overlook a later one.
constexpr const char* tryEveryArgument = R"lua(function(class, name, object, sprite, prepare)
    local bag = Database.game.bagInfo
    local values = {0, 1, -1, 11, 20001, 2^31 - 1, -2^31, 2^53, -2^63, 0/0, true, "", "x", "99:-1:7", {},
                    {-1, 2^31 - 1}, {"x"}, print, Vector3(0, 0, 0), bag.allJewelinfodic[11], bag.allEquipInfo[1],
                    object, sprite}
    local function try(...)
        prepare()
        local ok, message = pcall(_G[class][name], ...)
        assert(ok or message:find(class .. "." .. name, 1, true), message)
    end
    try()
    for i = 1, #values + 1 do
        local a = values[i]
        try(a) try(a, a) try(a, a, a) try(a, a, a, a) try(a, a, a, "x") try(a, a, a, a, a)
        try(0, a) try(a, 0) try(1, a) try(a, 1) try(a, true) try("x", a) try(a, "x") try(1, 1, a) try(a, 1, 1)
        try(object, a) try(object, a, a) try(object, "x", a) try(object, a, nil) try("x", a, true) try(a, 1, "x")
    end
end)lua";

/// Whatever a script passes to any operation of a facade, with a session or without, it gets an answer or an error of
/// its own.
class FacadeArguments : public QueryTest, public testing::WithParamInterface<std::tuple<std::string, bool>> {
protected:
    TestWindows windows;
    LogCapture log;
};

TEST_P(FacadeArguments, NeverCrash) {
    const std::string facade = std::get<std::string>(GetParam());
    const Held<GameData> root = std::get<bool>(GetParam()) ? session : nullptr;
    // This runs before each call, so an operation that replaces or drops the session cannot change
    // what the next call meets.
    const std::function<void()> prepare = [&] { Database::Fields::Instance().game = root; };
    const auto tryAll = state.Eval(tryEveryArgument).As<lua::Function>();

    int operations = 0;
    for (const auto& [name, member] : lua::FacadeNamed(facade).members) {
        if (member.IsData()) continue;
        ++operations;
        // The script takes values from the bag before its first prepare, so the session is needed
        // here even when the calls run without one.
        Database::Fields::Instance().game = session;
        const auto object = SceneObject::Create("part");
        EXPECT_NO_THROW(tryAll.Call(facade, name, object, object->Add<SpriteWidget>(), prepare)) << name;
        // The tasks that the calls have started go on without their object.
        if (object) object->DestroyNow();
        StepFrames();
    }
    // Guards against a facade whose description is nearly empty, for which the loop would prove
    // nothing.
    EXPECT_GT(operations, 100);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSession, FacadeArguments,
                         testing::Combine(testing::Values("Database", "CommonFunManager"), testing::Bool()));

}  // namespace
}  // namespace lantern
