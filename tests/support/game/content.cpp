/*
 * Gives the client a temporary package to read and fills it with files, archives and templates.
 * The adding methods build on each other: a template becomes an archive, an archive becomes zipped
 * bytes, and these end in `AddFile`, which asks the loader for the stored name.
 */
#include "support/game/content.h"

#include "assets/async_loader.h"
#include "base/text.h"
#include "core/game_manager.h"
#include "support/engine/frames.h"

namespace lantern {

TestContent::TestContent() {
    AsyncLoader::Instance().InitPath(package.Path(), data.Path());
    // Must be set before a file is added, because `AddFile` writes under the name that these keys
    // yield and the loader looks it up by the same keys.
    AsyncLoader::Instance().names = NameScrambler(nameKeys);
}

void TestContent::AddFile(const std::string& path, std::string_view bytes) const {
    package.Write(AsyncLoader::Instance().names.StoredPath(path), bytes);
}

void TestContent::AddArchive(const std::string& folder, const std::string& name, const ArchiveEntries& entries) const {
    AddZipped(folder, name, Zipped(entries));
}

void TestContent::AddZipped(const std::string& folder, const std::string& name, std::string_view zipped) const {
    // The name is lowered but the folder is not: "GUI/atlas/" and "Common" give
    // "GUI/atlas/common.pak".
    AddFile(folder + ToLower(name) + ".pak", zipped);
}

void TestContent::AddTemplate(PrefabsFactory::CacheType cache, const std::string& name, const std::string& json,
                              ArchiveEntries assets) const {
    // The entry takes the last part of the name: "a/Foo" is stored as "Foo.json". emplace does not
    // replace an entry that `assets` already has.
    assets.emplace(Split(name, '/').back() + ".json", json);
    AddArchive(PrefabsFactory::Folder(cache), name, assets);
}

void TestContent::CacheTemplate(PrefabsFactory::CacheType cache, const std::string& name, const std::string& json,
                                ArchiveEntries assets) const {
    AddTemplate(cache, name, json, std::move(assets));
    RunTask(PrefabsFactory::Instance().LoadPrefab(cache, name));
}

void RunTask(Task task) {
    const TaskHandle running = GameManager::Instance().StartTask(std::move(task));
    // A task that is over as soon as it starts costs no frame. The limit counts frames, not wall
    // time.
    for (int frames = 0; running.IsRunning(); ++frames) {
        if (frames == 60 * Time::framesPerSecond) throw Error("the task does not end");
        StepFrames();
    }
}

}  // namespace lantern
