// The manager's set-up and its pools.

#include "ui/gui_manager.h"

#include "assets/prefabs_factory.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/layout/anchor.h"
#include "platform/widgets/layout/list_items.h"
#include "platform/widgets/virtual_screen.h"
#include "ui/grid_pool.h"
#include "ui/gui_form.h"
#include "ui/gui_pool.h"
#include "ui/label_styles.h"
#include "ui/notices/floating_manager.h"
#include "ui/notices/rolling_info.h"

namespace lantern {
namespace {

/// To either side of the windows' plane.
constexpr float cameraDepth = 5000;

Ref<Anchor> AddAnchor(SceneObject& parent, const char* name, AnchorSide side) {
    const auto object = Resources::TemplateRoot("FixedPrefabs/GUIAnchor")->Copy(parent);
    object->name = name;
    const auto anchor = object->Require<Anchor>();
    anchor->side = side;
    return anchor;
}

}  // namespace

REGISTER_COMPONENT(GUIManager);

// Both are defined here, where ui/grid_pool.h is included: the header only forward-declares
// GridPool, and destroying a unique_ptr needs the full type.
GUIManager::GUIManager() = default;
GUIManager::~GUIManager() = default;

void GUIManager::OnCreate() {
    Object().SetLayer(LayerIndex(Layer::GUI));
    guiCamera = GameManager::Instance().guiCamera;
    // SetWindowDepth moves a window to z = -depth, so one of level 2 with two others counted
    // before it lies at -(2 * 100 + 2 * 20) = -240. A range to both sides of zero keeps such
    // windows in view.
    guiCamera->nearClip = -cameraDepth;
    guiCamera->farClip = cameraDepth;
    UseSharedLabelStyles();
    // This must come after guiCamera is set: Initialize reads the member and ignores its argument.
    Initialize(guiCamera);

    floatingManager = Object().Add<FloatingManager>();
    rollingInfo = Resources::TemplateRoot("FixedPrefabs/RollingInfo")->Copy(Object())->Require<RollingInfo>();
    rollingInfo->Object().SetActive(false);
    topAnchor = AddAnchor(Object(), "TopAnchor", AnchorSide::Top);
    bottomAnchor = AddAnchor(Object(), "BottomAnchor", AnchorSide::Bottom);
}

void GUIManager::Initialize(const Ref<Camera>& /*camera*/) {
    // The pools hold objects and the level lists count open windows: a second call must lose none of them.
    if (!gridPool_) {
        gridPool_ = std::make_unique<GridPool>();
        LendPoolsToLists();
    }
    if (!pool_) {
        const auto poolObject = SceneObject::Create("GUIPool");
        poolObject->KeepAcrossScenes();
        pool_ = poolObject->Add<GUIPool>();
    }
    screen_ = guiCamera->Object().GetOrAdd<VirtualScreen>();
    // SetWindowDepth and StartCloseWindow look up a form's level with At, so each level below SIZE
    // gets its list up front.
    for (int level = 0; level < static_cast<int>(GUILevel::SIZE); ++level)
        depthWins.FindOrAdd(static_cast<GUILevel>(level));
}

void GUIManager::LendPoolsToLists() {
    ItemPool& lists = ItemPool::Instance();
    lists.take = [](Ref<SceneObject> model) { return Instance().GetGridObj(*model); };
    lists.giveBack = [](Ref<SceneObject> item) { Instance().AddGridObj(*item); };
    lists.isControl = [](SceneObject& item) { return static_cast<bool>(item.Get<GUIControl>()); };
}

float GUIManager::GUIWidth() const {
    return screen_->Size().x;
}

float GUIManager::GUIHeight() const {
    return screen_->Size().y;
}

float GUIManager::GUIScale() const {
    return screen_->Scale();
}

Ref<SceneObject> GUIManager::GetFromPool(GUIType type) const {
    return pool_->Get(type);
}

void GUIManager::PutToPool(GUIType type, SceneObject& ctrl) const {
    pool_->Put(type, ctrl);
}

Ref<SceneObject> GUIManager::GetGridObj(SceneObject& model) const {
    return gridPool_->Take(model);
}

void GUIManager::AddGridObj(SceneObject& obj) const {
    gridPool_->Put(obj);
}

// `name` is taken by value because the coroutine still reads it after the wait, when the caller's
// string may be gone. If there is no prefab even then, no copies are made.
Task GUIManager::InitPre(std::string name) {
    PrefabsFactory& prefabs = PrefabsFactory::Instance();
    co_await prefabs.LoadPrefabIfMissing(PrefabsFactory::UIPREFAB, name);
    if (const auto model = prefabs.GetGUIPrefab(name)) gridPool_->Prepare(*model, catchPre.At(name));
}

Ref<SceneObject> GUIManager::BgObj() {
    if (!bgObj_) bgObj_ = GetFromPool(GUIType::GUI_BG);
    return bgObj_;
}

void GUIManager::AddBackground(const WindowPtr& window) {
    bgUIList.Add(window);
    PassBackgroundOn();
}

// Gives the background to the last window of the list. With A and then B dimming, B holds it; when
// B is forgotten it passes to A, and when A goes too it returns to the pool.
void GUIManager::PassBackgroundOn() {
    if (!BgObj()) return;
    // The exchange clears bgObj_ as the object goes back, so that the next dimming window takes
    // one from the pool instead of using a parked one.
    if (bgUIList.empty()) return PutToPool(GUIType::GUI_BG, *std::exchange(bgObj_, nullptr));
    bgUIList.Last()->bgObj = bgObj_;
    bgUIList.Last()->formCtrl->HoldBackground(*bgObj_);
}

}  // namespace lantern
