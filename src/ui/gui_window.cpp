#include "ui/gui_window.h"

#include <vector>

#include "assets/async_loader.h"
#include "assets/prefabs_factory.h"
#include "base/log.h"
#include "base/sort.h"
#include "ui/gui_form.h"
#include "ui/gui_manager.h"
#include "ui/template_binding.h"

namespace lantern {
namespace {

constexpr int guiLevelDepth = 100;
/// The room that each window of a level has for its panels.
constexpr int guiDepth = 20;
constexpr int guiSortOrderDepth = 1;

using LayoutPtr = std::shared_ptr<const WindowLayout>;

Task ReadLayoutFile(std::string fileName, std::string* bytes) {
    DataLoader loader = AsyncLoader::Instance().LoadData(fileName, FastGUI::folder, FastGUI::extension);
    co_await loader.Loading();
    *bytes = Required(loader.ToData(), "the layout file");
}

int LevelBase(GUILevel level) {
    return static_cast<int>(level) * guiLevelDepth;
}

Task UnloadOnceLoaded(WindowPtr window) {
    co_await Until([&] { return !window->IsLoading(); });
    window->Unload();
}

}  // namespace

Task GUIWindow::Loading(std::string cfgFile, Ref<SceneObject> root) {
    const WindowPtr pinned = shared_from_this();
    co_await Load(cfgFile, root, Purpose::Open);
    if (unloaded_) co_return;
    opened_ = true;
    SetWindowDepth(/*add=*/!isCached);
    SetRecord();
    UseCallBack();
}

Task GUIWindow::Init(std::string cfgFile, Ref<SceneObject> root) {
    const WindowPtr pinned = shared_from_this();
    co_await Load(cfgFile, root, Purpose::Preload);
    Hide();
}

Task GUIWindow::Load(std::string name, Ref<SceneObject> root, Purpose purpose) {
    GUIManager& gui = GUIManager::Instance();
    const bool opening = purpose == Purpose::Open;
    const std::string fileName = FastGUI::MAGIC_STRING + name;
    loading_ = true;
    try {
        const std::string* cached = opening ? gui.uiData.Find(fileName) : nullptr;
        std::string bytes = cached ? *cached : "";
        if (!cached) co_await ReadLayoutFile(fileName, &bytes);
        auto layout = std::make_shared<const WindowLayout>(ReadLayout(bytes));
        if (opening) gui.uiData.Set(fileName, std::move(bytes));
        co_await Build(layout, name, root);
        if (opening) SetOpen();
        loading_ = false;
    } catch (const std::exception& error) {
        // The window is not left registered and loading for good, which it would be if the load merely stopped: every
        // later open would return it, it could never show, and a close would wait for it forever. It is unloaded and
        // forgotten instead, so that the next open of its name loads it anew.
        loading_ = false;
        loadFailure_ = fmt::format("the window {} cannot be loaded: {}", name, error.what());
        LogError("{}", loadFailure_);
        if (opening) gui.DeleteSingleRecord(name);
        Unload();
    }
}

Task GUIWindow::Build(LayoutPtr layout, std::string name, Ref<SceneObject> root) {
    GUIManager& gui = GUIManager::Instance();
    if (layout->templateName.empty()) {
        formObj = gui.GetFromPool(GUIType::GUI_FORM);
        if (!formObj) throw Error("the control pool has no form");
    } else {
        PrefabsFactory& prefabs = PrefabsFactory::Instance();
        co_await prefabs.LoadPrefabIfMissing(PrefabsFactory::UIPREFAB, layout->templateName);
        formObj = prefabs.RequirePrefab(PrefabsFactory::UIPREFAB, layout->templateName)->Copy();
    }
    formObj->name = name;
    formObj->SetParent(root);
    formCtrl = formObj->Require<GUIForm>();
    if (!layout->templateName.empty()) co_await LoadGUIPrefabAssets(formObj);

    formCtrl->Open();
    if (layout->background) gui.AddBackground(shared_from_this());
    formCtrl->recordType = layout->recordType;
    co_await formCtrl->Loading(layout);
    if (!formCtrl) throw Error("its form has been destroyed");
}

void GUIWindow::Unload() {
    if (loading_) {
        // A load cannot be cut short: it would go on building a window that nobody knows.
        GUIManager::Instance().StartTask(UnloadOnceLoaded(shared_from_this()));
        return;
    }
    if (std::exchange(unloaded_, true)) return;
    const WindowPtr pinned = shared_from_this();
    opened_ = false;
    callback_ = luacallback_ = nullptr;
    GUIManager::Instance().Forget(pinned);
    if (formCtrl) formCtrl->Unload();
    Hide();
    if (formObj) formObj->Destroy();
}

void GUIWindow::Open() {
    formCtrl->Open();
    opened_ = true;
}

void GUIWindow::Close() {
    opened_ = false;
    if (!IsShow() || closing_) return;
    closing_ = true;  // the script's hook may close its window again
    formCtrl->Close();
    closing_ = false;
}

void GUIWindow::SetOpen() const {
    formCtrl->SetOpen();
}

void GUIWindow::SetWindowDepth(bool add) {
    const WindowPtr self = shared_from_this();
    List<WindowPtr> counted = GUIManager::Instance().depthWins.At(formCtrl->level);
    const int depth = LevelBase(formCtrl->level) + counted.Count() * guiDepth;
    // Once windows below others have closed, or one was raised in front of them, the rule's depth may be that of a
    // window still counted, or lie behind one: two windows at one depth, or the newest behind an older one. Only then
    // do the windows that hold the rule's depths close up first, which frees this depth in front of them; otherwise no
    // other window moves. A window whose depth was set otherwise since, by a script or as the message box's, keeps it
    // and sets off no close-up.
    const std::vector<WindowPtr> placed = PlacedByTheRule(counted);
    if (!placed.empty() && placed.back()->formCtrl->Depth() >= depth) CloseUp(placed, LevelBase(formCtrl->level));
    if (add && !counted.Contains(self)) counted.Add(self);
    formCtrl->SetPanelDepth(depth);
    ruleDepth_ = depth;
    formCtrl->OnOpenOver();
    formObj->SetLocalPosition({0, 0, -depth});
}

std::vector<WindowPtr> GUIWindow::PlacedByTheRule(const List<WindowPtr>& counted) const {
    std::vector<WindowPtr> placed;
    for (const WindowPtr& window : counted) {
        const Ref<GUIForm>& form = window->formCtrl;
        if (window.get() != this && form && form->Depth() == window->ruleDepth_) placed.push_back(window);
    }
    SortBy(placed, [](const WindowPtr& window) { return window->formCtrl->Depth(); });
    return placed;
}

/// This takes up the steps that closed or raised windows left, so that the next window of the level, at one step for
/// each counted window, lies in front of them all and no depth climbs past that.
void GUIWindow::CloseUp(const std::vector<WindowPtr>& placed, int base) {
    int depth = base;
    for (const WindowPtr& window : placed) {
        if (window->formCtrl->Depth() != depth) {
            window->formCtrl->SetPanelDepth(depth);
            window->formObj->SetLocalPosition({0, 0, -depth});
            window->ruleDepth_ = depth;
        }
        depth += guiDepth;
    }
}

void GUIWindow::SetSortOrder() const {
    formCtrl->SetPanelSortOrder(static_cast<int>(formCtrl->level) * guiSortOrderDepth);
}

void GUIWindow::SetRecord() const {
    GUIManager::Instance().SetRecordType(Name(), formCtrl->recordType);
}

void GUIWindow::Await(WindowOpenCallback& slot, WindowOpenCallback callback) {
    if (!callback) throw Error("the window's callback is absent");
    if (unloaded_) return;
    slot = callback;
    if (!loading_) callback(shared_from_this());
}

/// Each of these may unload the window, which drops those after it.
void GUIWindow::UseCallBack() {
    const WindowPtr self = shared_from_this();
    for (const WindowOpenCallback* slot : {&callback_, &luacallback_}) {
        if (const WindowOpenCallback callback = *slot) Guarded(Name(), [&] { callback(self); });
    }
    formCtrl->OnCallBackOver();
}

void GUIWindow::Show() const {
    if (formObj && !unloaded_) formObj->SetActive(true);
}

void GUIWindow::Hide() const {
    if (formObj) formObj->SetActive(false);
}

Ref<LuaPlusBehaviour> GUIWindow::GetLua() const {
    return formObj ? formObj->Get<LuaPlusBehaviour>() : nullptr;
}

}  // namespace lantern
