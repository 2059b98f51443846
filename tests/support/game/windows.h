#pragma once

#include <string>
#include <vector>

#include "support/game/content.h"
#include "support/lua/script_test.h"
#include "ui/gui_manager.h"

namespace lantern {

/// Content in which real windows open: the built-in templates, "CommonAtlas" (the sprites of `SampleAtlasEntries`), the
/// module "plus" and the message box. The screen is 1280 by 720.
///
///     TestWindows windows;
///     windows.OpenRecorder("PackUI");
///     ReceiveSomething(message);
///     EXPECT_THAT(windows.TakeCalls(), ElementsAre("PackUI.Refresh(3, {1, 2})"));
class TestWindows : public TestContent {
public:
    /// `resources` are further built-in resources, or replacements.
    explicit TestWindows(ArchiveEntries resources = {});

    /// Stores a layout from its JSON source, and the module of the same name if there is one.
    void AddWindow(const std::string& name, const std::string& layout = "{}", const std::string& script = "") const;
    void AddScript(const std::string& module, const std::string& script) const;
    /// Opens a window and waits for its load.
    WindowPtr Open(const std::string& name) const;
    /// Steps frames until no window is loading.
    void Settle() const;

    /// The object at a path below the manager, such as "PackUI/close". Throws when there is none.
    Ref<SceneObject> Find(const std::string& path) const;
    /// With the real pointer, on that object's position.
    void Click(const std::string& path) const;

    // A recorder is a window whose script has every function, and notes each call but those of the window's hooks.

    /// Makes it openable.
    void AddRecorder(const std::string& name) const;
    WindowPtr OpenRecorder(const std::string& name) const;
    /// Waits for loading windows, and answers the calls since the last time, with their arguments as `Shown` has them.
    /// An object is shown as its class: `W.F(1, "a", {2}, <PBHeroInfo>)`.
    std::vector<std::string> TakeCalls() const;
    /// The argument, counted from 1, of the latest call of "W.F". Scripts reach it as `Recorded["W.F"][1]`.
    lua::Value Argument(const std::string& call, int index = 1) const;

    /// The fixed notes on screen, the oldest first.
    std::vector<std::string> Notes() const;
    /// The lines of rewards and costs: those on screen, and then those that wait. They need the interface texts 1248
    /// and 1249.
    std::vector<std::string> RisingLines() const;
    /// Waits for the box to load; "" when none is shown.
    std::string MessageBoxText() const;
    /// "confirmbtn", "cancelbtn", "closeBtn" or "gapBtn".
    void PressMessageBox(const std::string& button) const { Click("MessageBoxUI/" + button); }
};

}  // namespace lantern
