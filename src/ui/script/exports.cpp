// The global functions that scripts call.

#include <google/protobuf/message.h>

#include "assets/prefabs_factory.h"
#include "config/rows/guide.h"
#include "data/data_manager.h"
#include "features/common/templates.h"
#include "features/guide/guid_manager.h"
#include "net/message_dispatcher.h"
#include "ui/gui_manager.h"
#include "ui/script/lua_plus_behaviour.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {
namespace {

using Name = const std::string&;

// Goes through `LiveObject`, so a script may ask for another object's instance before that object
// has awoken; the instance is then made here.
lua::Table GetLuaObject(SceneObject& object) {
    const auto script = object.Get<LuaPlusBehaviour>();
    if (!script) throw Error("SceneObject[{}] is not an LuaPlus Object", object.name);
    return script->LiveObject();
}

/// The script's function gets the decoded message first, and answers whether the handler before it is to run too.
void RegistMessage(int cmd, Name messageClass, const lua::Function& function) {
    if (!function) throw Error("a function is needed to take over the command {}", cmd);
    MessageDispatcher& dispatcher = MessageDispatcher::Instance();
    // Takes the present handler out of the dispatcher and keeps it for the new one to call. Taking
    // over a command twice thus builds a chain: the latest function runs first and decides whether
    // the earlier one gets the message.
    const OnMessage kept = dispatcher.GetCallback(cmd, /*remove=*/true);
    // Captures by value: the class name, the function and the kept handler must outlive this call.
    dispatcher.Register(cmd, [=](NetMessage& message) {
        const bool passOn = function.Call<lua::Value>(message.ToObject(messageClass)).IsTrue();
        if (passOn && kept) kept(message);
    });
}

void ExportWindows(lua::State& state) {
    // This is the accessor and not the manager, so each call from a script looks the manager up
    // anew and registering does not create it.
    const auto gui = &GUIManager::Instance;
    state.SetGlobal("OpenWindow", [=](Name name) { gui().OpenWindow(name, /*top=*/true, /*cache=*/false); });
    state.SetGlobal("CloseWindow", [=](Name name) { gui().CloseWindow(name, /*unload=*/true, 0); });
    // This form lets the script choose whether to unload; a third argument is accepted and
    // dropped.
    state.SetGlobal("CloseWindow", [=](Name name, lua::Value unload, std::optional<lua::Slot> /*ignored*/) {
        gui().CloseWindow(name, unload.IsTrue(), 0);
    });
    state.SetGlobal("CloseAllUI", [=] { gui().CloseAllUI(); });
    state.SetGlobal("IsWindowOpen", [=](Name name) { return gui().IsWindowOpen(name); });
    state.SetGlobal("OpenRecord", [=](Name name) { gui().OpenRecord(name); });
    state.SetGlobal("DeleteRecord", [=](Name name) { gui().DeleteRecord(name); });
    state.SetGlobal("RecordClear", [=] { gui().RecordClear(); });
    state.SetGlobal("GetUIManagerChild", [=](Name path) { return gui().GetUIManagerChild(path); });
}

void ExportTemplates(lua::State& state) {
    const auto prefabs = &PrefabsFactory::Instance;
    state.SetGlobal("GetGUIPrefab", [=](Name name) { return prefabs().GetGUIPrefab(name); });
    // The two releases pass different kinds, so a prefab must be given back through the function
    // that matches the one it came from.
    state.SetGlobal("ReleaseGUIPrefab", [=](Name name) { prefabs().ReleasePrefab(PrefabsFactory::UIPREFAB, name); });
    state.SetGlobal("GetUIEffectPrefab", [=](Name name) { return prefabs().GetUIEffectPrefab(name); });
    state.SetGlobal("ReleaseUIEffectPrefab",
                    [=](Name name) { prefabs().ReleasePrefab(PrefabsFactory::UIEFFECTPREFAB, name); });
}

void ExportGuide(lua::State& state) {
    state.SetGlobal("GetGuidById", lua::AsTable(&DataManager::GetGuidInfoList));
    state.SetGlobal("GetGuidPre", &CommonFunManager::LoadGuidPre);
    state.SetGlobal("GuidRun2CS", [](int step, bool over) { GuidManager::Instance().GuidRun(step, over); });
}

}  // namespace

// Runs at the end of the constructor, when the module "plus" has already been loaded, so code at
// the top level of that module cannot count on these globals. The state comes as an argument
// because `Instance()` cannot be used until the constructor is done.
void LuaPlusManager::Register(lua::State& state) {
    state.SetGlobal("GetLuaObject", &GetLuaObject);
    state.SetGlobal("RegistMessage", &RegistMessage);
    ExportWindows(state);
    ExportTemplates(state);
    ExportGuide(state);
}

}  // namespace lantern
