#pragma once

#include <string>

#include "ui/gui_control.h"
#include "ui/notices/msg_box_style.h"

namespace lantern {

/// The one modal question or notice, on the form of the window "MessageBoxUI". It finds its parts by name. That
/// layout has no root script, so the clicks of its buttons arrive here as messages.
class MessageBoxUI : public GUIControl {
public:
    /// False until `SetInit` has run.
    static Ref<MessageBoxUI> Instance();
    /// Opens the window and, when it has loaded, makes it the hidden box and calls `ready`.
    static void Load(std::function<void(MessageBoxUI&)> ready = {});

    /// Kept for scripts; the box does not call it.
    lua::Function luafunc;

    void SetInit();
    /// Replaces whatever the box shows. An empty title hides the title bar.
    void Show(int style, const std::string& content, const std::string& tittle, MsgBoxCallback func);

    using GUIControl::OnClick;
    void OnClick(Ref<SceneObject> pressed);

private:
    void ShowButtons(int style) const;
    void BringToFront() const;

    MsgBoxCallback funcall_;
    int timesShown_ = 0;
};
BOOST_DESCRIBE_STRUCT(MessageBoxUI, (GUIControl), ((void(Ref<SceneObject>))OnClick))

}  // namespace lantern
