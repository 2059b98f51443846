/*
 * Carries a control through its four steps and passes its clicks on. OnLoad takes children from
 * the control pool and fills them from the layout, OnInit then starts scripts and resolves click
 * targets, OnSave writes the tree back, and OnClear empties it for the next window. Each step
 * walks the direct children, which walk their own. A click goes to the function found in the
 * target's script, or else as a message to the target.
 */
#include "ui/gui_control.h"

#include "features/guide/guide_events.h"
#include "platform/engine/scene/register_component.h"
#include "ui/gui_manager.h"
#include "ui/object_paths.h"

namespace lantern {

REGISTER_COMPONENT(GUIControl);

void GUIControl::OnLoad(const CtrlInfo& info, SceneObject& root) {
    Object().name = info.name;
    // CALL counts only together with BIND. If CALL is missing, the handler stays "OnClick", to
    // which OnClear has reset it.
    if (info.Has(Keys::BIND)) {
        info.Read(Keys::BIND, msgTarName);
        info.Read(Keys::CALL, messageHandler);
    }
    info.Apply(Keys::SHOW, Object(), &SceneObject::SetActive);
    Object().SetPosition(info.pos);
    Object().SetLocalEuler(info.angle);
    for (const CtrlInfo& node : info.childs) LoadChild(node, root);
    if (info.script) LoadScript(*info.script);
}

void GUIControl::LoadChild(const CtrlInfo& node, SceneObject& root) {
    const Ref<SceneObject> child = GUIManager::Instance().GetFromPool(node.type);
    // A type for which the pool has nothing is skipped together with its whole subtree.
    if (!child) return;
    // Attached before it is loaded, because the local angle set in OnLoad is relative to the
    // parent.
    child->SetParent(Object());
    child->Require<GUIControl>()->OnLoad(node, root);
}

void GUIControl::LoadScript(const ScriptInfo& record) {
    if (!script) script = Object().GetOrAdd<LuaPlusBehaviour>();
    script->luaFile = record.luaFile;
    script->luaClass = record.luaClass;
    script->bindValues = {};
    for (const BindValue& value : record.luaParams) script->bindValues.Add({value});
}

CtrlInfo GUIControl::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info{.name = Object().name, .type = type, .pos = Object().Position(), .angle = Object().LocalEuler()};
    // The path is worked out from the live target, not from msgTarName, so it follows a target
    // that has been moved or renamed.
    if (messageTarget) {
        info.Put(Keys::BIND, GameUtils::GetRelativeHierarchy(root, *messageTarget));
        info.Put(Keys::CALL, messageHandler);
    }
    info.Put(Keys::SHOW, Object().IsActive());
    for (const auto& child : ChildControls()) info.childs.push_back(child->OnSave(root, preloads));
    if (script) info.script = SavedScript(root);
    return info;
}

ScriptInfo GUIControl::SavedScript(const SceneObject& root) const {
    ScriptInfo record{script->luaFile, script->luaClass};
    for (const LuaSerial& value : script->bindValues) record.luaParams.push_back(value.Saved(root));
    return record;
}

void GUIControl::OnInit(SceneObject& root) {
    if (script) {
        // Bound values are resolved first, so that they are ready when the script awakes.
        for (LuaSerial& value : script->bindValues) value.Init(root);
        script->OnAwake();
    }
    if (!msgTarName.empty()) {
        if (const auto target = GameUtils::FindGameObject(root, msgTarName)) messageTarget = target;
    }
    // A target that is this control or an ancestor has its script instance by now, since scripts
    // awake before the walk goes down.
    ReloadClick();
    for (const auto& child : ChildControls()) child->OnInit(root);
}

void GUIControl::OnClear() {
    // Collected once for both loops, as returning children to the pool may change the list of this
    // object's children.
    const auto children = ChildControls();
    for (const auto& child : children) child->OnClear();
    for (const auto& child : children) GUIManager::Instance().PutToPool(child->type, child->Object());

    messageTarget = nullptr;
    // ReloadClick replaces this only when it finds a function, so one left here would answer the
    // next window's clicks.
    onclick = {};
    messageHandler = defaultHandler;
    msgTarName.clear();
    // At once: another window may take this control before the frame ends.
    if (const auto dropped = std::exchange(script, nullptr)) dropped->DestroyNow();
    // OnLoad sets position and angle but no scale, so a changed scale would pass to the next
    // window.
    Object().SetLocalScale(Vec3(1));
}

void GUIControl::OnClick() {
    if (passingClickOn_) return;  // the default message has led back here
    TellGuide(GuidFinType::GuidFin_BtnPressOver, Object().name);
    CallHandler();
}

void GUIControl::CallHandler() {
    const Ref<SceneObject> clicked = Object();
    if (onclick.luaObject) {
        onclick.CallIfDefined(clicked);
    } else if (messageTarget) {
        passingClickOn_ = true;
        // The name is sent as a copy, because the handler may unload the window and OnClear then
        // assigns messageHandler.
        messageTarget->SendMessage(std::string(messageHandler), clicked);
        passingClickOn_ = false;
    }
}

void GUIControl::ReloadClick() {
    if (LuaPlusDelegate function = TargetFunction(messageHandler); function.luaObject) onclick = std::move(function);
}

LuaPlusDelegate GUIControl::TargetFunction(const std::string& name) const {
    const auto targetScript = messageTarget ? messageTarget->Get<LuaPlusBehaviour>() : nullptr;
    return targetScript ? targetScript->GetFunction(name) : LuaPlusDelegate();
}

std::vector<Ref<GUIControl>> GUIControl::ChildControls() const {
    std::vector<Ref<GUIControl>> controls;
    for (const auto& child : Object().Children()) {
        if (const auto control = child->Get<GUIControl>()) controls.push_back(control);
    }
    return controls;
}

}  // namespace lantern
