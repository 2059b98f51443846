/*
 * Runs a window from its layout to its release. Loading waits for the preloads, builds and
 * initialises the control tree, lets the script name further assets, and collects the panels.
 * Opening and closing play optional clips, call the script's hooks and tell the guide. Raises of
 * depth and sort order are applied to the collected panels as differences, so their layout values
 * can be restored. Unload clears the tree and releases what the form itself had loaded.
 */
#include "ui/gui_form.h"

#include "assets/resource_factory.h"
#include "assets/texture_factory.h"
#include "base/log.h"
#include "base/text.h"
#include "features/guide/guide_events.h"
#include "platform/device/files.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

// Relative to the form's own panel: with the form raised to 40, the background lies at 39.
constexpr int backgroundDepth = -1;

/// Templates and effects are only listed: a script asks for those in its hooks.
bool IsLoadedByForm(const GUILoadInfo& preload) {
    using enum GUIResType;
    return !preload.name.empty() && preload.type != PREFAB && preload.type != SCRIPT && preload.type != EFFECT;
}

/// Animation clips, once a window has loaded them, stay cached for good.
void ReleaseAsset(const GUILoadInfo& preload) {
    TextureFactory& textures = TextureFactory::Instance();
    switch (preload.type) {
        case GUIResType::IMAGE: return textures.ReleaseTexture(preload.name);
        case GUIResType::ATLAS: return textures.ReleaseAtlas(preload.name);
        case GUIResType::SOUND: return textures.ReleaseSound(preload.name);
        case GUIResType::PACKTEX: return textures.ReleasePackedTex(preload.name);
        default: return;
    }
}

/// Adds a request for each name in the table that the hook answers, if it answers one.
void AddRequests(std::vector<ResInfo>& requests, const LuaPlusDelegate& hook, GUIResType type) {
    // A missing hook, or an answer that is no table, adds nothing.
    const lua::Value answer = hook ? hook.Invoke<lua::Value>() : nullptr;
    if (!answer || !answer.Is<lua::Table>()) return;
    const auto names = answer.As<lua::Table>();
    // Lua lists count from 1. Empty entries are passed over, and other values are taken by their
    // text.
    for (int i = 1; i <= names.Length(); ++i) {
        const lua::Value name = names.Get(i);
        if (name && !name.ToString().empty()) requests.push_back({type, name.ToString()});
    }
}

}  // namespace

REGISTER_COMPONENT(GUIForm);

// The task is the window's, so it outlives a form that is destroyed during a wait.
Task GUIForm::Loading(std::shared_ptr<const WindowLayout> layout) {
    // Tells after each wait whether the form still exists; its members must not be touched once
    // this is false.
    const Ref<GUIForm> self = this;
    // Stored before the wait, so that an Unload in the meantime finds the list to release.
    loadList_ = layout->preloads.Where(IsLoadedByForm);
    co_await ResourceFactory::LoadAndWait(loadList_.Items());
    // Whoever opens a window can count on returning, and on setting a callback, before the window's script runs.
    co_await NextFrame();
    if (!self) co_return;

    // The whole tree is built before any of it is initialised, because a click target or bound
    // value is looked up from the root and may lie in any branch.
    OnLoad(layout->root, Object());
    OnInit(Object());
    if (script) {
        std::vector<ResInfo> requests;
        // These two hooks need the script's instance, which OnInit has just made. Their requests
        // are gathered first and then loaded in one wait.
        AddRequests(requests, script->GetFunction("OnLoad"), GUIResType::PREFAB);
        AddRequests(requests, script->GetFunction("OnLoadUIEffect"), GUIResType::EFFECT);
        BindHooks();
        co_await ResourceFactory::LoadAndWait(std::move(requests));
        if (!self) co_return;
    }
    panelList_ = List<Ref<Panel>>(Object().GetAllInChildren<Panel>(Search::WithInactive));
    // RaisePanels sets the form's own panel directly. Left in the list, it would be raised twice:
    // to 40, and then by 40 more.
    panelList_.Remove(FormPanel());
}

void GUIForm::BindHooks() {
    luaOpen_ = script->GetFunction("OnOpen");
    luaOpenOver_ = script->GetFunction("OnOpenOver");
    luaCallBackOver_ = script->GetFunction("OnCallBackOver");
    luaClose_ = script->GetFunction("OnClose");
    // Such a window would only stand there, with no error of its own.
    if (const auto unreached = script->UnreachedFunctions(); !unreached.empty()) {
        LogError(
            "the window {} reaches none of the functions of its class {} ({}), so none of its hooks is called: "
            "the instances that plusNew makes must find the functions of their class",
            Object().name, script->luaClass, Join(unreached, ", "));
    }
}

void GUIForm::Unload() {
    // The hooks are let go before OnClear destroys the script they belong to.
    luaOpen_ = luaOpenOver_ = luaCallBackOver_ = luaClose_ = {};
    panelList_.Clear();
    // An error while clearing is logged, so the preloads are still released.
    Guarded(Object().name, [this] { OnClear(); });
    // The list is emptied as it is read, so a second Unload releases nothing twice.
    for (const GUILoadInfo& preload : std::exchange(loadList_, {})) ReleaseAsset(preload);
}

void GUIForm::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    info.Read(Keys::LEVEL, level);
    // DEFAULT is the lowest level allowed, and SIZE is the bound just past the last.
    if (level < GUILevel::DEFAULT || level >= GUILevel::SIZE)
        throw Error("there is no level {}", static_cast<int>(level));
    info.Apply(Keys::INDEX1, *this, &GUIForm::SetSortOrder);
}

CtrlInfo GUIForm::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::LEVEL, level);
    info.Put(Keys::INDEX1, GetSortOrder());
    return info;
}

void GUIForm::SaveToFile(const std::string& filename) {
    const Preloads preloads;
    // Must run before the layout is written, since the controls fill the preloads on the way. Two
    // sprites with one atlas add it twice, hence WithoutRepeats.
    CtrlInfo root = OnSave(Object(), preloads);
    WriteFileAtomically(filename,
                        WriteLayout({styleName, addBG, recordType, WithoutRepeats(preloads), std::move(root)}));
    LogInfo("[FastGUI] Save To:{} OK!", filename);
}

Task GUIForm::Opening() {
    // Waits only if the clip really plays; otherwise the form is enabled at once.
    if (useOpenAnimation && Animate("ui_open")) co_await Seconds(formAnim->Length("ui_open"));
    SetEnabled(true);
}

/// The window is hidden in this same step, so nothing can wait for the clip.
void GUIForm::Close() {
    if (useCloseAnimation) Animate("ui_close");
    // The script hears of the closing while the form is still enabled.
    CallHook(luaClose_);
    TellGuide(GuidFinType::GuidFin_CloseWindow, Object().name);
    SetEnabled(false);
}

bool GUIForm::Animate(const std::string& clip) const {
    if (!formAnim || !formAnim->HasClip(clip)) return false;
    formAnim->Play(clip);
    return true;
}

void GUIForm::OnOpenOver() {
    TellGuide(GuidFinType::GuidFin_OpenWindow, Object().name);
    // The guide is told before and after the hook. An error in the hook is logged, so the second
    // signal still goes out.
    CallHook(luaOpenOver_);
    TellGuide(GuidFinType::GuidFin_OpenWindowOver, Object().name);
}

void GUIForm::CallHook(const LuaPlusDelegate& hook) {
    Guarded("window hook", [&] { hook.CallIfDefined(); });
}

void GUIForm::RaisePanels(int Panel::*setting, int& raiseInForce, int raise) {
    // Only the difference to the raise in force is added. A panel with layout depth 5 goes to 45
    // at a raise of 40, to 105 at 100 (change 60), and back to 5 at 0.
    const int change = raise - std::exchange(raiseInForce, raise);
    FormPanel().*setting = raise;
    for (const Ref<Panel>& panel : panelList_) {
        // The background may have moved on to another window.
        if (panel && panel->Object().IsWithin(Object())) (*panel).*setting += change;
    }
}

void GUIForm::HoldBackground(SceneObject& background) {
    addBG = true;
    background.SetParent(Object(), Keep::LocalPose);
    background.SetLocalPosition({});
    const auto panel = background.Require<Panel>();
    // The background joins after the raise was applied, so it starts from the raise in force;
    // later raises then shift it along with the other panels.
    panel->depth = depthRaise_ + backgroundDepth;
    panel->sortingOrder = orderRaise_;
    // A background that comes back may still be listed, and a second entry would shift it twice.
    if (!panelList_.Contains(panel)) panelList_.Add(panel);
}

Ref<GUIControl> GUIForm::FindControl(const SceneObject& trans, const std::string& name) {
    for (const auto& child : trans.Children()) {
        if (child->name == name) return child->Get<GUIControl>();
        if (const auto found = FindControl(*child, name)) return found;
    }
    return {};
}

void GUIForm::OnClick(Ref<SceneObject> clicked) {
    // The name is the one that OnLoad took from the layout node, not the control's type.
    if (clicked->name == "GUICheckBox") clicked->SendMessage("SetState");
}

}  // namespace lantern
