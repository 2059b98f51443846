#pragma once

#include "config/rows/text.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/image.h"
#include "support/base/errors.h"
#include "support/config/tables.h"
#include "support/engine/hands.h"
#include "support/engine/sounds.h"
#include "ui/window_test.h"

namespace lantern {

/// One window "W", made of the sample's control templates. Scripts get its objects as `At(path)` and their components
/// as `The(path, class)`; its functions `On...` trace their names and those of their arguments.
class ControlTest : public WindowTest {
protected:
    ControlTest() { PutRows<ConfigUIText>({{.id = 1, .text = "确定"}, {.id = 12, .text = "十二"}}); }

    void Show(const std::string& children, const std::string& script = "") const {
        windows.AddWindow("W", R"({"script": "W", "children": [)" + children + "]}", R"lua(
            function At(path) return GUIManager.Instance:GetUIManagerChild("W/" .. path) end
            function The(path, class) return At(path):GetComponent(class) end
            W = {}
            for _, name in ipairs {"OnBtn", "OnPress", "UpPress", "OnDrop"} do
                W[name] = function(_, a, b) Trace(name .. " " .. a.name .. (b and " " .. b.name or "")) end
            end
        )lua" + script);
        Reopen();
    }
    void Reopen(const std::string& name = "W") const {
        windows.Open(name);
        StepFrames();
    }
    void Unload() const {
        gui.CloseWindow("W");
        StepFrames();
    }

    template <class T>
    Ref<T> The(const std::string& path) const {
        return windows.Find("W/" + path)->Require<T>();
    }
    Vec2 OnScreen(const std::string& path) const {
        return glm::round(gui.guiCamera->WorldToScreen(windows.Find("W/" + path)->Position()));
    }
    void Click(const std::string& path) const { Hands::Click(OnScreen(path)); }
    void Run(const std::string& code) const { ASSERT_EQ(ScriptError(code), ""); }

    /// Stores a square picture; tests tell pictures apart by their sizes.
    void AddPicture(const std::string& name, int size) const {
        windows.AddArchive("GUI/", name, {{name + ".png", Image(size, size, Color::white).ToPng()}});
    }
};

}  // namespace lantern
