/*
 * Packs maps of names to bytes into zip files through libzip and loads them as archives, or goes
 * on to make a live scene object from a template in one.
 */
#include "support/engine/archives.h"

#include <zip.h>

#include "platform/engine/archive/template.h"
#include "support/base/temp_folder.h"

namespace lantern {

std::string Zipped(const ArchiveEntries& entries) {
    const TempFolder folder;
    zip_t* zip = zip_open((folder / "test.pak").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // libzip does not copy this buffer and reads it only in zip_close, so the entries must
        // stay alive until then.
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
    }
    zip_close(zip);
    return folder.Read("test.pak");
}

std::shared_ptr<Archive> MakeArchive(const ArchiveEntries& entries) {
    return Archive::FromBytes(Zipped(entries), "test.pak");
}

Ref<SceneObject> Spawn(const std::string& json, ArchiveEntries assets) {
    assets.emplace("spawned.json", json);
    return MakeArchive(assets)->Load<Template>("spawned.json")->Root()->Copy();
}

}  // namespace lantern
