/*
 * Lets a Lua scenario play the client through the table drive. Its operations find objects, turn
 * them into screen points, inject input there and step the application. Tapping, dragging and
 * waiting all advance through Frames, so a client that ends early stops the scenario wherever it
 * is. Logged errors gather in errors_ from construction on, and Play fails on those that the
 * scenario has not taken.
 */
#include "drive/driver.h"

#include <chrono>
#include <thread>

#include "base/log.h"
#include "base/text.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/engine/input/inject.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/display.h"
#include "platform/engine/scene/world.h"
#include "platform/lua/binding.h"
#include "platform/lua/state.h"
#include "platform/lua/tables.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {
namespace {

/// A wait fails when both have passed: servers answer in real time, battles run in frames.
constexpr std::chrono::seconds patience{30};
constexpr int patienceFrames = 180 * Time::framesPerSecond;

/// Where a player would touch an object: the middle of its collider, or its origin.
Vec2 ScreenPoint(SceneObject& object) {
    const auto collider = object.GetInChildren<BoxCollider>();
    // The collider may belong to a child. Its centre is local to that child, and the camera is
    // chosen by the child's layer, so both are read from the touched object.
    const SceneObject& touched = collider ? collider->Object() : object;
    const Vec3 point = collider ? touched.PointToWorld(collider->center) : object.Position();
    return Required(Camera::ForLayer(touched.Layer()), "a camera that shows " + object.Path()).WorldToScreen(point);
}

// Throws instead of returning null, so that callers may dereference the result directly.
Ref<SceneObject> Shown(const std::string& path) {
    if (auto object = World::Instance().Find(path)) return object;
    throw Error("nothing is shown at \"{}\"", path);
}

Key KeyNamed(const std::string& name) {
    if (const auto key = EnumFromName<Key>(name)) return *key;
    throw Error("there is no key \"{}\"; the keys are {}", name, Join(EnumNames<Key>(), ", "));
}

}  // namespace

Driver::Driver(Application& application) : application_(application) {
    // The capture reads the clock once, before the new source replaces the old. From then on 2.5
    // seconds of unscaled time move it by 2500.
    Clock::Instance().SetSource(
        [start = Clock::Instance().Now()] { return start + Truncate<int64_t>(Time::UnscaledNow() * 1000); });
    // Keeps a copy of each error but still writes every line to the log.
    SetLogSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors_.Add(std::string(text));
        WriteLogLine(level, text);
    });
}

Driver::~Driver() {
    // The sink captures this driver, so it must be gone before errors_ is destroyed.
    SetLogSink(nullptr);
}

void Driver::Play(const std::filesystem::path& scenario) {
    // Made absolute first, as the parent path of a bare "a.lua" would be empty.
    Bind(std::filesystem::absolute(scenario).parent_path());
    LuaPlusManager::luaState().Run(ReadFile(scenario), scenario.filename().string());
    if (!errors_.empty()) throw Error("{} errors were logged; the first: {}", errors_.Count(), errors_[0]);
}

void Driver::Bind(const std::filesystem::path& folder) {
    // Joining an empty name ends the folder with a separator, so a scenario can append a file name
    // to it. Names given twice or more, such as tap, are overloads told apart by their arguments.
    // Unlike tap and drag, the operations press, move and release step no frame; the scenario has
    // to do that itself. takeErrors empties the list, which is how expected errors are kept from
    // failing Play.
    lua::Facade(LuaPlusManager::luaState(), "drive")
        .Constant("folder", (folder / "").string())
        .Op("frames", [this](int count) { Frames(count); })
        .Op("seconds", [this](float seconds) { Frames(RoundToInt(seconds * Time::framesPerSecond)); })
        .Op("wait", [this](const std::string& what,
                           const lua::Function& holds) { WaitFor(what, [&] { return holds.Call<bool>(); }); })
        .Op("find", [](const std::string& path) { return World::Instance().Find(path); })
        .Op("point", [](const std::string& path) { return ScreenPoint(*Shown(path)); })
        .Op("point", &ScreenPoint)
        .Op("tap", [this](const std::string& path) { Tap(ScreenPoint(*Shown(path))); })
        .Op("tap", [this](SceneObject& object) { Tap(ScreenPoint(object)); })
        .Op("tap", [this](Vec2 point) { Tap(point); })
        .Op("drag", [this](Vec2 from, Vec2 to, int frames) { Drag(from, to, frames); })
        .Op("press", [](Vec2 point) { Inject::Mouse(PointerPhase::Down, point); })
        .Op("move", [](Vec2 point) { Inject::Mouse(PointerPhase::Move, point); })
        .Op("release", [](Vec2 point) { Inject::Mouse(PointerPhase::Up, point); })
        .Op("wheel", &Inject::Wheel)
        .Op("type", [](const std::string& text) { Inject::Text(text); })
        .Op("key", [](const std::string& name) { Inject::Keystroke({KeyNamed(name)}); })
        .Op("screenshot", [](const std::string& file) { Display::Instance().SaveScreenshot(file); })
        .Op("takeErrors", [this] { return lua::ToTable(std::exchange(errors_, {})); });
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!application_.Frame(Time::frameTime)) throw Error("the client ended before the scenario");
    }
}

void Driver::WaitFor(const std::string& what, const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (int frames = 0; !holds(); ++frames) {
        if (frames > patienceFrames && std::chrono::steady_clock::now() > deadline) throw Error("{} never came", what);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // lets a server on this machine answer
        Frames(1);
    }
}

void Driver::Tap(Vec2 point) {
    // With 0 frames the loop in Drag, and the division in it, never runs: the press and the
    // release remain, with a frame after each.
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Inject::Mouse(PointerPhase::Down, from);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames the pointer moves to 1/4, 1/2, 3/4 and the whole of the way, so it has
        // reached the target before the release.
        Inject::Mouse(PointerPhase::Move, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frames(1);
    }
    Inject::Mouse(PointerPhase::Up, to);
    Frames(1);
}

}  // namespace lantern
