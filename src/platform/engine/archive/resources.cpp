/*
 * Keeps one archive in a singleton and looks assets up in it. `EntryOf` turns a path without its
 * extension into an entry's name, which `Find` then loads through the archive. Until `Mount` has
 * run, lookups find nothing, while `BuiltIn` throws.
 */
#include "platform/engine/archive/resources.h"

#include "base/error.h"
#include "base/singleton.h"
#include "platform/engine/archive/template.h"

namespace lantern::Resources {
namespace {

struct Mounted : Singleton<Mounted> {
    std::shared_ptr<Archive> archive;
};

}  // namespace

void Mount(std::shared_ptr<Archive> archive) {
    Mounted::Instance().archive = std::move(archive);
}

Archive& BuiltIn() {
    return Required(Mounted::Instance().archive, "the archive of built-in resources");
}

bool Has(const std::string& entry) {
    return Mounted::Instance().archive && BuiltIn().Has(entry);
}

std::string EntryOf(const std::string& path) {
    if (!Mounted::Instance().archive) return {};
    // A description goes before the image or model of the same name that it describes.
    for (const std::string& entry : {path, path + ".json"}) {
        if (Has(entry)) return entry;
    }
    // The entries are sorted, so "Sound/click." leads straight to "Sound/click.wav". The prefix
    // test rejects an unrelated neighbour, and of several extensions the first in order wins.
    const auto next = BuiltIn().Entries().lower_bound(path + '.');
    return next != BuiltIn().Entries().end() && next->starts_with(path + '.') ? *next : "";
}

Ref<SceneObject> TemplateRoot(const std::string& path) {
    if (const auto found = Find<Template>(path)) return found->Root();
    throw Error("the built-in template \"{}\" is missing", path);
}

}  // namespace lantern::Resources
