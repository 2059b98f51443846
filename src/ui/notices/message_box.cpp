/*
 * Runs one modal box that is reused for each question. `Load` opens the window, and its callback
 * has `SetInit` record the component as the current box and hide it; from then on `Show` fills in
 * the texts and buttons and stores the callback. A press comes to `OnClick`, which runs that
 * callback and then hides the box, unless the callback has shown it again.
 */
#include "ui/notices/message_box.h"

#include "platform/engine/scene/register_component.h"
#include "platform/widgets/text/label.h"
#include "ui/gui_form.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

constexpr int boxDepth = 1000;
constexpr float buttonsY = -150.3F;
// Side by side; a single button is centred.
constexpr float confirmX = 183.5F;
constexpr float cancelX = -166.5F;

struct CurrentBox : Singleton<CurrentBox> {
    Ref<MessageBoxUI> box;
};

void SetText(SceneObject& part, const std::string& text) {
    // Inactive labels count too: after a call with an empty title, the bar is still off when the
    // next title is written.
    const auto label = part.GetInChildren<Label>(Search::WithInactive);
    if (!label) throw Error("{} has no label", part.Path());
    label->text = text;
}

}  // namespace

REGISTER_COMPONENT(MessageBoxUI);

Ref<MessageBoxUI> MessageBoxUI::Instance() {
    return CurrentBox::Instance().box;
}

void MessageBoxUI::Load(std::function<void(MessageBoxUI&)> ready) {
    const WindowPtr opened = GUIManager::Instance().OpenWindow("MessageBoxUI", /*top=*/true, /*cache=*/true);
    opened->SetCallback([ready = std::move(ready)](const WindowPtr& window) {
        const auto box = window->formObj->GetOrAdd<MessageBoxUI>();
        box->SetInit();
        if (ready) ready(*box);
    });
}

void MessageBoxUI::SetInit() {
    CurrentBox::Instance().box = this;
    Object().SetActive(false);
    BringToFront();
}

void MessageBoxUI::BringToFront() const {
    Object().Require<GUIForm>()->SetPanelDepth(boxDepth);
}

void MessageBoxUI::Show(int style, const std::string& content, const std::string& tittle, MsgBoxCallback func) {
    Object().SetActive(true);
    BringToFront();  // closing all windows takes the depth away
    const auto titleBar = Object().Require("Tittle");
    SetText(*titleBar, tittle);
    titleBar->SetActive(!tittle.empty());
    SetText(*Object().Require("showlabel"), content);
    ShowButtons(style);
    funcall_ = std::move(func);
    ++timesShown_;
}

void MessageBoxUI::ShowButtons(int style) const {
    const auto confirm = Object().Require("confirmbtn");
    const auto cancel = Object().Require("cancelbtn");
    confirm->SetActive(style & MsgBoxStyle::OK);
    cancel->SetActive(style & MsgBoxStyle::CANCEL);
    Object().Require("closeBtn")->SetActive(style & MsgBoxStyle::CLOSE);
    for (const char* part : {"gapBtn", "tipsLabel"}) Object().Require(part)->SetActive(style == MsgBoxStyle::EMPTY);

    // SELECT (3) puts confirm at 183.5 and cancel at -166.5, while INFO (5) has no cancel button
    // and leaves confirm at 0.
    const bool both = confirm->IsActive() && cancel->IsActive();
    confirm->SetLocalPosition({both ? confirmX : 0, buttonsY, 0});
    cancel->SetLocalPosition({both ? cancelX : 0, buttonsY, 0});
}

void MessageBoxUI::OnClick(Ref<SceneObject> pressed) {
    // The object's name must be an enumerator of `BTNTYPE`, so renaming a button in the layout
    // breaks its clicks.
    const auto button = EnumFromName<MsgBoxButton::BTNTYPE>(pressed->name);
    if (!button) throw Error("{} is no button of the message box", pressed->name);
    const int answered = timesShown_;
    // Runs a copy, because a callback that calls `Show` replaces `funcall_` while it is still
    // running.
    if (const MsgBoxCallback callback = funcall_) callback(*button);
    if (timesShown_ == answered) Object().SetActive(false);  // the callback may have asked the next question
}

}  // namespace lantern
