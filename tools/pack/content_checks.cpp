#include "pack/content_checks.h"

#include "base/error.h"
#include "base/text.h"
#include "pack/zip_writer.h"
#include "platform/device/files.h"
#include "platform/engine/archive/archive.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/gltf/gltf_model.h"
#include "platform/engine/render/image.h"
#include "platform/lua/state.h"
#include "platform/widgets/text/font.h"

namespace lantern::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view resourcesFolder = "resources.pak";
/// Names "file#part" one of the assets of an entry.
constexpr char partMark = '#';

std::string ExtensionOf(const std::string& path) {
    return ToLower(fs::path(path).extension().string());
}

/// Where an entry of the archive lacks, the client looks in the built-in resources.
bool IsInResources(const fs::path& sourceFolder, const std::string& entry) {
    return IsSafeRelativePath(entry) && fs::is_regular_file(sourceFolder / resourcesFolder / entry);
}

/// The entries that the "from" of `json` and of its children name.
void CheckFroms(const Json& json, const Archive& archive, const fs::path& sourceFolder) {
    if (!json.IsObject()) return;
    if (const auto from = json.Find("from"); from && from->IsText()) {
        const std::string entry = from->Text().substr(0, from->Text().find(partMark));
        if (!archive.Has(entry) && !IsInResources(sourceFolder, entry)) {
            from->Fail(fmt::format("neither the archive nor the built-in resources hold {}", entry));
        }
    }
    if (const auto children = json.Find("children"); children && children->IsArray()) {
        for (const Json& child : children->Items()) CheckFroms(child, archive, sourceFolder);
    }
}

void CheckEntry(Archive& archive, const PackFile& entry, const fs::path& sourceFolder) {
    const std::string extension = ExtensionOf(entry.path);
    if (extension == ".gltf" || extension == ".glb") {
        archive.Load<GltfModel>(entry.path);
    } else if (extension == ".wav" || extension == ".ogg") {
        AudioClip::CheckDecodes(archive, entry.path);
    } else if (extension == ".ttf" || extension == ".otf") {
        archive.Load<Font>(entry.path);
    } else if (extension == ".json") {
        CheckFroms(archive.ParseJson(entry.path), archive, sourceFolder);
    }
}

}  // namespace

void CheckScript(PackFile& file, const fs::path& /*sourceFolder*/) {
    lua::CheckCompiles(file.bytes, file.path);
}

void CheckPicture(PackFile& file, const fs::path& /*sourceFolder*/) {
    Image::Decode(file.bytes, file.path);
}

void CheckArchive(const std::string& archivePath, std::span<const PackFile> entries, const fs::path& sourceFolder) {
    const auto archive = Archive::FromBytes(ZipBytes(entries), archivePath);
    for (const PackFile& entry : entries) CheckEntry(*archive, entry, sourceFolder);
}

}  // namespace lantern::pack
