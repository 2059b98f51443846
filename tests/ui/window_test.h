#pragma once

#include "support/engine/frames.h"
#include "support/game/windows.h"
#include "ui/gui_form.h"

namespace lantern {

class WindowTest : public testing::Test {
protected:
    WindowTest() {
        state.SetGlobal("Trace", [this](const std::string& event) { trace_.push_back(event); });
    }

    /// What scripts have passed to `Trace` since the last time.
    std::vector<std::string> TakeTrace() { return std::exchange(trace_, {}); }

    /// A window whose script traces each of its hooks; `script` may then replace some.
    void AddTraced(const std::string& name, const std::string& fields = "", const std::string& script = "") const {
        windows.AddWindow(
            name, fmt::format(R"({{{}{}"script": "{}"}})", fields, fields.empty() ? "" : ", ", name), name + R"lua( = {}
            for _, hook in ipairs {"OnLoad", "OnLoadUIEffect", "OnOpen", "OnOpenOver", "OnCallBackOver", "OnClose"} do
                )lua" + name + "[hook] = function() Trace(hook) end\nend\n" + script);
    }

    /// The record stack from the bottom, with '*' after a main record and '+' after a sub-record.
    std::string Records() const {
        std::string shown;
        for (const auto& record : gui.openQueue) shown += record->uiName + "?*+"[static_cast<int>(record->recordType)];
        return shown;
    }

    int PanelDepth(const std::string& path) const { return windows.Find(path)->Require<Panel>()->depth; }

    TestWindows windows;
    GUIManager& gui = GUIManager::Instance();
    lua::State& state = lua::State::Instance();

private:
    std::vector<std::string> trace_;
};

}  // namespace lantern
