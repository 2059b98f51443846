/*
 * Keeps ready-made controls in one queue for each kind, so that a window can take them instead of
 * copying templates. At creation GUIPool goes through the built-in table and lets a GUISubPool
 * make and park the copies of each template it finds. Get hands out the oldest parked object, or
 * copies the model when none is left; Put queues an object again as it is, so whoever takes it
 * next must set it up.
 */
#include "ui/gui_pool.h"

#include "base/log.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/scene/register_component.h"
#include "ui/gui_control.h"

namespace lantern {
namespace {

/// The control templates, and how many copies of each are made in advance.
constexpr std::pair<const char*, int> readyCopies[] = {
    {"GUIControl", 20},       {"GUIImage", 5}, {"GUIButton", 5},       {"GUIForm", 1},     {"GUIScrollView", 1},
    {"GUIGrid", 1},           {"GUILabel", 5}, {"GUISprite", 5},       {"GUICheckBox", 1}, {"GUIRadio", 1},
    {"GUIRadioGroup", 1},     {"GUITab", 1},   {"GUITabGroup", 1},     {"GUIInput", 1},    {"GUI_IconBtn", 4},
    {"GUISpin", 1},           {"GUITable", 1}, {"GUIPlan", 1},         {"GUITittle", 2},   {"GUIPanel", 5},
    {"GUIDragScrollView", 1}, {"GUIModel", 1}, {"GUIDragDropItem", 1}, {"GUIBG", 1},       {"GUIAnchor", 4},
    {"GUISound", 1},          {"GUIPress", 1}, {"GUIScrollGrid", 1},   {"GUIUrlLabel", 1}, {"GUIClearChild", 1},
};

}  // namespace

REGISTER_COMPONENT(GUIPool);

GUISubPool::GUISubPool(Ref<SceneObject> model, int count, SceneObject& poolObject)
    : model_(std::move(model)), root_(SceneObject::Create(model_->name, poolObject)) {
    root_->SetActive(false);
    // Each copy is parked only after its creation step, so that it has found its parts even in a hidden window.
    for (int i = 0; i < count; ++i) Put(*model_->Copy());
}

// A parked object still hangs under the inactive holder when it is handed out, so the caller must
// give it a parent, as GUIWindow::Build does.
Ref<SceneObject> GUISubPool::Get() {
    while (!objList_.empty()) {
        const Ref<SceneObject> oldest = objList_.front();
        objList_.pop_front();
        if (oldest) return oldest;  // a script may have destroyed what it still held
    }
    return model_ ? model_->Copy() : nullptr;
}

void GUISubPool::Put(SceneObject& obj) {
    obj.SetParent(root_, Keep::LocalPose);
    objList_.emplace_back(obj);
}

void GUIPool::OnCreate() {
    for (const auto& [name, count] : readyCopies) Guarded(name, [&] { Register(name, count); });
}

void GUIPool::Register(const std::string& name, int count) {
    const std::string path = "GUIPrefab/" + name;
    if (Resources::EntryOf(path).empty()) return LogError("name:{}  num:{}  当前addPrefab为空", name, count);
    const Ref<SceneObject> model = Resources::TemplateRoot(path);
    // The kind comes from the template's own control, not from its name; a template without a
    // control gets no pool.
    if (const auto control = model->Get<GUIControl>()) {
        poolList_.insert_or_assign(control->type, GUISubPool(model, count, Object()));
    }
}

Ref<SceneObject> GUIPool::Get(GUIType type) {
    const auto pool = poolList_.find(type);
    return pool == poolList_.end() ? nullptr : pool->second.Get();
}

void GUIPool::Put(GUIType type, SceneObject& obj) {
    // A kind without a pool gets one with `obj` as its model: one copy is parked, then `obj`
    // itself, so two objects are ready. For a known kind try_emplace builds nothing and `obj` is
    // just queued.
    poolList_.try_emplace(type, obj, 1, Object()).first->second.Put(obj);
}

bool GUIPool::Put(SceneObject& obj) {
    const auto control = obj.Get<GUIControl>();
    if (control) Put(control->type, obj);
    return static_cast<bool>(control);
}

}  // namespace lantern
