/*
 * Sets up the Lua state and finds script modules for it. The constructor installs the module
 * reader, the bindings and the search paths before it requires "plus", then fetches the functions
 * which that module defines and registers the exported globals. Behaviours later call `Using` to
 * load a module and `New` to make an instance of its class.
 */
#include "ui/script/lua_plus_manager.h"

#include "assets/async_loader.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

/// Scripts may be shipped as bytecode, which differs by word size.
const std::string scriptFolder = sizeof(void*) == 8 ? "lua64/" : "lua/";

// Checks for the file first, so that a missing script is an empty answer and the caller can try
// another name.
std::optional<std::string> ReadScript(const std::string& fileName, const std::string& extension) {
    const AsyncLoader& files = AsyncLoader::Instance();
    if (!files.Exists(scriptFolder + fileName + extension)) return std::nullopt;
    return files.LoadData(fileName, scriptFolder, extension).SyncLoad();
}

}  // namespace

std::optional<std::string> LuaPlusLoader::ReadFile(const std::string& fileName) {
    // A name with its extension is tried only as it stands; its dots are not turned into folders.
    if (fileName.ends_with(".lua") || fileName.ends_with(".txt")) return ReadScript(fileName, "");
    // Dots may stand for folders. Lua's own search would know that too, but not which files are updated.
    for (const std::string& path : {fileName, ReplaceAll(fileName, ".", "/")}) {
        // For "shop.main" this tries shop.main.lua, shop.main.lua.txt, shop/main.lua and
        // shop/main.lua.txt, in that order.
        for (const char* extension : {".lua", ".lua.txt"}) {
            if (auto script = ReadScript(path, extension)) return script;
        }
    }
    return std::nullopt;
}

LuaPlusManager::LuaPlusManager() {
    lua_.SetModuleReader(&LuaPlusLoader::ReadFile);
    lua::BindAll(lua_);
    AddSearchPaths();
    Using("plus");
    // A missing function is only logged here; without `plusNew` it is `New` that throws, at the
    // first instance.
    plusNew = FetchFunction("plusNew");
    onResponse = FetchFunction("onResponse");
    Register(lua_);
}

/// These serve what the reader does not find.
void LuaPlusManager::AddSearchPaths() {
    const auto addFolder = [&](const std::filesystem::path& base, std::initializer_list<const char*> patterns) {
        for (const char* pattern : patterns) lua_.AddSearchPath((absolute(base) / scriptFolder / pattern).string());
    };
    addFolder(AsyncLoader::Instance().ASSETS_PATH, {"?.lua", "?.lua.txt", "?.lua.bytes"});
    addFolder(AsyncLoader::Instance().UPDATE_PATH, {"?.lua.txt", "?.lua.bytes"});
}

lua::Function LuaPlusManager::FetchFunction(const char* name) {
    auto function = lua_.Global<lua::Function>(name);
    if (!function) LogWarning("Lua function {} not exists", name);
    return function;
}

// The module must have been loaded with `Using` before, as the class is looked up among the
// globals. Each failure throws, so the caller need not check the result.
lua::Table LuaPlusManager::New(const std::string& luaClass) {
    const auto classTable = lua_.Global<lua::Table>(luaClass);
    if (!classTable) throw Error("Lua table {} not exists", luaClass);
    if (!plusNew) throw Error("the module plus defines no plusNew");
    auto instance = plusNew.Call<lua::Table>(classTable);
    if (!instance) throw Error("plusNew made no instance of {}", luaClass);
    return instance;
}

}  // namespace lantern
