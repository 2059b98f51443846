/*
 * Checks the border between Lua scripts and the game: how modules are found, how scripts take over
 * messages, what the global functions return, and how behaviours and events reach script
 * functions. Scripts are run from strings, and most report back through Trace, whose entries are
 * then taken and compared in order. Taking the trace also empties it, so each check sees just what
 * happened since the last one.
 */
#include "assets/async_loader.h"
#include "config/rows/guide.h"
#include "net/message_dispatcher.h"
#include "net/messages/common.pb.h"
#include "support/config/tables.h"
#include "ui/script/lua_plus_manager.h"
#include "ui/window_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ScriptBridge = WindowTest;

// A plain .lua file wins over .lua.txt when the name has no ending, and dots work like slashes
// between folders. The updated copy is used for ui/patched, although it is marked by file name
// alone, without its folder.
TEST_F(ScriptBridge, ModulesComeFromUpdatesOrThePackage) {
    windows.AddFile("lua64/both.lua", "return 'plain'");
    windows.AddFile("lua64/both.lua.txt", "return 'text'");
    windows.AddFile("lua64/ui/text.lua.txt", "return 'text only'");
    windows.AddFile("lua64/ui/patched.lua", "return 'old'");
    windows.data.Write("lua64/ui/patched.lua", "return 'new'");
    AsyncLoader::Instance().MarkUpdated("patched.lua");
    ExpectValues({{"require 'both'", R"("plain")"},
                  {"require 'both.lua.txt'", R"("text")"},
                  {"require 'ui/text'", R"("text only")"},
                  {"require 'ui.text'", R"("text only")"},
                  {"require 'ui/patched'", R"("new")"},
                  {"require 'ui.patched'", R"("new")"}});
    ExpectScriptErrors({{"require 'absent'", "module 'absent' not found"}});
}

TEST_F(ScriptBridge, TakeOversChainFromTheNewestToTheGamesHandler) {
    MessageDispatcher& dispatcher = MessageDispatcher::Instance();
    dispatcher.Register(5, [&](NetMessage& message) {
        state.Global<lua::Function>("Trace").Call(fmt::format("game {}", message.To<protobuf::IntIntEntry>()->key()));
    });
    // A handler that returns true passes the message on, and nil ends the chain; "or nil" turns a
    // false comparison into nil. Each handler sets its entry's key to 0, yet the next one still
    // sees the sent key, so changes don't travel along the chain.
    state.Run(R"lua(
        local function takeOver(id, name, least)
            RegistMessage(id, "protobuf.IntIntEntry", function(entry)
                local key = entry.key
                entry.key = 0
                Trace(name)
                if key < 0 then error "bad key" end
                return key >= least or nil
            end)
        end
        takeOver(5, "first", 3)
        takeOver(5, "second", 2)
        takeOver(6, "alone", 0))lua");
    const auto receive = [&](int cmd, int key) {
        protobuf::IntIntEntry entry;
        entry.set_key(key);
        entry.set_value(0);
        dispatcher.Dispatch(cmd, entry.SerializeAsString());
        return TakeTrace();
    };
    EXPECT_THAT(receive(5, 1), ElementsAre("second"));
    // With key 2, "second" passes it on since 2 >= 2, and "first" stops it since 2 < 3, so the
    // game's handler isn't reached.
    EXPECT_THAT(receive(5, 2), ElementsAre("second", "first"));
    EXPECT_THAT(receive(5, 3), ElementsAre("second", "first", "game 3"));
    // Passing on with no older handler and none from the game is no error.
    EXPECT_THAT(receive(6, 1), ElementsAre("alone"));
    EXPECT_ERROR(receive(5, -1), "bad key");
}

// Leaving the argument out unloads the window, but an explicit nil does not, so the number of
// arguments matters and not just the value. 0 unloads because it counts as true in Lua, and
// further arguments are ignored.
TEST_F(ScriptBridge, CloseWindowUnloadsUnlessToldOtherwise) {
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {", 0", true}, {", nil", false}, {", false", false}, {", false, 1", false}};
    int count = 0;
    for (const auto& [more, unloads] : cases) {
        const std::string name = fmt::format("W{}", ++count);
        windows.AddWindow(name);
        // Held here so that the window can still be asked about its state after it was closed.
        const WindowPtr window = windows.Open(name);
        state.Run(fmt::format("CloseWindow('{}'{})", name, more));
        EXPECT_TRUE(window->IsClosed()) << more;
        EXPECT_EQ(window->IsUnloaded(), unloads) << more;
    }
}

TEST_F(ScriptBridge, GlobalsAnswerRowsTemplatesAndErrors) {
    PutRows<ConfigGuidInfo>({{.id = 1, .group = 2}, {.id = 2, .group = 2}});
    windows.AddTemplate(PrefabsFactory::UIPREFAB, "Arrow", "{}");
    // Only starts the load; the template can be fetched by name after the frames below.
    state.Run("GetGuidPre 'Arrow'");
    StepFrames(2);
    // 2.9 acts as 2. Both rows belong to group 2, so the answer is a list whose second entry is
    // row 2. The entries run in order, and the template must be read before it is released.
    ExpectValues({{"GetGuidById(2.9)[2].id", "2"},
                  {"GetGuidById(3)", "nil"},
                  {"GetGUIPrefab('Arrow').name", R"("Arrow")"},
                  {"ReleaseGUIPrefab('Arrow') or GetGUIPrefab('Arrow')", "nil"},
                  {"GetUIManagerChild('').name", R"("GUIManager")"},
                  {"GetUIManagerChild('no/such')", "nil"}});
    ExpectScriptErrors({{"GetLuaObject(GetUIManagerChild 'TopAnchor')", "[TopAnchor] is not an LuaPlus Object"},
                        {"OpenWindow(3)", "expected (string)"}});
}

TEST_F(ScriptBridge, ABehaviourForwardsTheStepsThatItIsAskedTo) {
    // Each step traces its name and its number of arguments: "awake0" got none, "start1" one. The
    // bound value named "update" must not keep the function of that name from being called.
    windows.AddScript("steps", R"lua(
        Nested = {Steps = {notAFunction = 1}}
        for _, step in ipairs {"awake", "start", "update", "lateUpdate", "fixedUpdate"} do
            Nested.Steps[step] = function(...) Trace(step .. select("#", ...)) end
        end
        function Nested.Steps:Count(by) self.count = self.count + by; return self.count end)lua");
    const auto script =
        Spawn(R"({"components": [{"class": "LuaPlusBehaviour", "luaFile": "steps", "luaClass": "Nested.Steps",
        "hasAwake": true, "hasLateUpdate": true,
        "bindValues": [{"name": "count", "type": "INT", "iVal": 10}, {"name": "update", "type": "BOOL"}]}]})")
            ->Require<LuaPlusBehaviour>();
    // Spawning alone runs no step; they wait for the first frame.
    EXPECT_THAT(TakeTrace(), IsEmpty());

    // Taken before awake has run, and still bound to the instance that the steps use: the bound 10
    // plus 1 gives 11.
    const LuaPlusDelegate count = script->GetFunction("Count");
    StepFixed();
    EXPECT_THAT(TakeTrace(), ElementsAre("awake0", "start1", "fixedUpdate1", "update3", "lateUpdate1"));
    EXPECT_EQ(count.Invoke<int>(1), 11);
    EXPECT_FALSE(script->GetFunction("notAFunction").CallIfDefined());

    // Awake now builds a fresh script instance without calling the script's awake. The old
    // delegate goes on from 11 to 12, while a newly fetched one starts at 10 again and gives 11.
    // Start is not repeated.
    script->hasAwake = script->hasFixedUpdate = script->hasLateUpdate = false;
    script->OnAwake();
    StepFixed();
    EXPECT_THAT(TakeTrace(), ElementsAre("update3"));
    EXPECT_EQ(count.Invoke<int>(1), 12) << "an earlier delegate keeps its instance";
    EXPECT_EQ(script->GetFunction("Count").Invoke<int>(1), 11);
}

TEST_F(ScriptBridge, ScriptsHandleTheToolkitsEvents) {
    windows.AddWindow("W", R"({"children": [{"name": "b", "kind": "GUI_BUTTON"}]})");
    windows.Open("W");
    // The component is added by its class name, and the Lua function stored in its event receives
    // the clicked object.
    state.Run("GetUIManagerChild('W/b'):AddComponent('ClickListener').onClick = function(b) Trace(b.name) end");
    windows.Click("W/b");
    EXPECT_THAT(TakeTrace(), ElementsAre("b"));
}

}  // namespace
}  // namespace lantern
