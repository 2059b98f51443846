/*
 * Gives tests an in-memory game in which the real window manager opens windows, and reads back
 * what they show. The constructor mounts the built-in resources, then stores the atlas, the Lua
 * module "plus" and the message box. Each window added later is a packed layout, with a script if
 * it has one. Loading takes frames, so most readers settle first. Calls on a recorder window
 * travel from Lua through `NoteCall` into one shared list, which `TakeCalls` empties.
 */
#include "support/game/windows.h"

#include <regex>

#include "base/text.h"
#include "pack/layout_source.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/render/screen.h"
#include "support/engine/hands.h"
#include "support/game/window_resources.h"
#include "support/widgets/stage.h"
#include "ui/notices/floating_manager.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {
namespace {

// A recorder starts as an empty table, so each lookup of a function reaches `__index`. Names in
// `hooks` answer nil and so count as absent; other names get a function that drops its first
// argument, the window itself, and records the rest. `select("#", ...)` is passed along because a
// table cannot tell how many trailing nils it was given: F(self, 1, nil) has a count of 2.
constexpr const char* plusModule = R"lua(
function plusNew(class) return setmetatable({}, {__index = class}) end

Recorded = {}
local hooks = {start = true, update = true, fixedUpdate = true, OnLoad = true, OnLoadUIEffect = true, OnOpen = true,
               OnOpenOver = true, OnCallBackOver = true, OnClose = true}
function NewRecorder(window)
    return setmetatable({}, {__index = function(_, name)
        if hooks[name] then return nil end
        return function(_, ...)
            Recorded[window .. "." .. name] = {...}
            NoteCall(window .. "." .. name, select("#", ...), {...})
        end
    end})
end
)lua";

// As a singleton it ends with the test's singleton scope, so calls do not leak into the next test.
struct RecordedCalls : Singleton<RecordedCalls> {
    std::vector<std::string> calls;
};

/// Objects within a table are shown as their class too.
std::string WithoutAddresses(const std::string& shown) {
    // Turns "PBHeroInfo: 0x55d0" into "<PBHeroInfo>". An address differs from run to run, so no
    // expected text could hold it. The expression is static so that it is compiled once.
    static const std::regex object(R"((\w+): 0x[0-9a-f]+)");
    return std::regex_replace(shown, object, "<$1>");
}

// Arguments become text at the time of the call, so later changes to a table do not alter what was
// noted. The loop runs to `count` and not to the table's length, so nil arguments are shown too.
void NoteCall(const std::string& function, int count, const lua::Table& args) {
    std::vector<std::string> shown;
    for (int i = 1; i <= count; ++i) {
        lua_State* lua = lua::MainThread();
        // The push below has no matching pop, so the guard lives for one pass of the loop.
        const lua::StackGuard guard(lua);
        args.Get(i).Push(lua);
        const bool isObject = lua::ObjectAt(lua, lua::Top(lua)) != nullptr;
        shown.push_back(isObject ? fmt::format("<{}>", lua::TypeNameAt(lua, lua::Top(lua)))
                                 : WithoutAddresses(Shown(args.Get(i))));
    }
    RecordedCalls::Instance().calls.push_back(fmt::format("{}({})", function, Join(shown, ", ")));
}

// One walk serves both kinds: `fixed` takes the notes in state FixedOut, and otherwise those in
// every other state are taken.
std::vector<std::string> NoteTexts(bool fixed) {
    std::vector<std::string> texts;
    for (const auto& note : GUIManager::Instance().Object().GetAllInChildren<FloatingInfo>()) {
        if ((note->state == FloatingState::FixedOut) == fixed) texts.push_back(note->label->text);
    }
    return texts;
}

bool AnyIsLoading(const WindowRegistry& registry) {
    return std::ranges::any_of(registry.Entries(), [](const auto& entry) { return entry.second->IsLoading(); });
}

std::string LayoutFile(const std::string& name) {
    return "GUI/data/VX_" + name + ".bytes";
}

std::string PackedLayout(const std::string& name, const std::string& layout) {
    return WriteLayout(pack::ReadLayoutSource(name, Json::Parse(layout, name)));
}

ArchiveEntries CommonAtlas() {
    ArchiveEntries atlas = SampleAtlasEntries();
    // Renames the entry: `extract` takes it out under its old key and its content goes back in
    // under the new one. "atlas.json" must exist, since an empty node has no mapped value.
    atlas.emplace("CommonAtlas.json", atlas.extract("atlas.json").mapped());
    return atlas;
}

/// The bytes that every instance stores, packed once a process: packing them costs more than most tests.
struct PackedContent {
    std::string resources = Zipped(WindowResources());
    std::string atlas = Zipped(CommonAtlas());
    std::string messageBox = PackedLayout("MessageBoxUI", messageBoxLayout);
};

// Built on the first call and kept until the process ends, so later instances reuse the same
// bytes.
const PackedContent& Packed() {
    static const PackedContent packed;
    return packed;
}

// `merge` leaves out keys that the target already has, so an entry of the test wins over the
// built-in one of the same name. Without further entries the shared bytes serve and nothing is
// packed.
std::string PackedResources(ArchiveEntries further) {
    if (further.empty()) return Packed().resources;
    further.merge(WindowResources());
    return Zipped(further);
}

}  // namespace

TestWindows::TestWindows(ArchiveEntries resources) {
    Screen::SetSize(1280, 720);
    Resources::Mount(Archive::FromBytes(PackedResources(std::move(resources)), "test.pak"));
    AddZipped("GUI/atlas/", "CommonAtlas", Packed().atlas);
    AddScript("plus", plusModule);
    AddFile(LayoutFile("MessageBoxUI"), Packed().messageBox);
    // Lua looks this global up when a recorder's function runs, so it may be set after the module
    // is stored, but must be there before the first recorded call.
    LuaPlusManager::luaState().SetGlobal("NoteCall", &NoteCall);
}

void TestWindows::AddWindow(const std::string& name, const std::string& layout, const std::string& script) const {
    AddFile(LayoutFile(name), PackedLayout(name, layout));
    if (!script.empty()) AddScript(name, script);
}

void TestWindows::AddScript(const std::string& module, const std::string& script) const {
    AddFile("lua64/" + module + ".lua", script);
}

WindowPtr TestWindows::Open(const std::string& name) const {
    const WindowPtr window = GUIManager::Instance().OpenWindow(name);
    Settle();
    return window;
}

// Both registries are watched, so it waits for every loading window in them and not just the
// latest. It takes no step when nothing loads. After `Time::framesPerSecond` steps the loads are
// checked once more before the error, so one that ends on the last step still passes.
void TestWindows::Settle() const {
    const GUIManager& gui = GUIManager::Instance();
    for (int frames = 0; AnyIsLoading(gui.saveList) || AnyIsLoading(gui.cachedWnds); ++frames) {
        if (frames == Time::framesPerSecond) throw Error("a window does not end its load");
        StepFrames();
    }
}

Ref<SceneObject> TestWindows::Find(const std::string& path) const {
    return GUIManager::Instance().Object().Require(path);
}

// Only a screen point reaches `Hands`, so the position must go through the GUI camera first.
void TestWindows::Click(const std::string& path) const {
    Hands::Click(GUIManager::Instance().guiCamera->WorldToScreen(Find(path)->Position()));
}

// Doubled braces are literal ones for fmt. For "PackUI" the layout is {"script": "PackUI"} and the
// script is PackUI = NewRecorder('PackUI'), so the name must be a valid Lua identifier.
void TestWindows::AddRecorder(const std::string& name) const {
    AddWindow(name, fmt::format(R"({{"script": "{}"}})", name), fmt::format("{0} = NewRecorder('{0}')", name));
}

WindowPtr TestWindows::OpenRecorder(const std::string& name) const {
    AddRecorder(name);
    return Open(name);
}

// Settling first lets calls made during a load into the answer. The exchange leaves an empty list
// for the next call.
std::vector<std::string> TestWindows::TakeCalls() const {
    Settle();
    return std::exchange(RecordedCalls::Instance().calls, {});
}

// `Recorded` keeps the last arguments for each "W.F" and is not cleared by `TakeCalls`, so the two
// can be used in either order.
lua::Value TestWindows::Argument(const std::string& call, int index) const {
    Settle();
    const auto args = LuaPlusManager::luaState().Global<lua::Table>("Recorded").Get<lua::Table>(call);
    if (!args) throw Error("{} was not called", call);
    return args.Get(index);
}

std::vector<std::string> TestWindows::Notes() const {
    return NoteTexts(/*fixed=*/true);
}

std::vector<std::string> TestWindows::RisingLines() const {
    std::vector<std::string> lines = NoteTexts(/*fixed=*/false);
    std::ranges::copy(GUIManager::Instance().floatingManager->strList, std::back_inserter(lines));
    return lines;
}

std::string TestWindows::MessageBoxText() const {
    Settle();
    if (!GUIManager::Instance().IsWindowOpen("MessageBoxUI")) return "";
    return Find("MessageBoxUI/showlabel")->Require<Label>()->text;
}

}  // namespace lantern
