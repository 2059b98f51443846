#include "pack/content_checks.h"

#include <map>
#include <optional>
#include <set>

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

/// The sprites of the atlases that the client would load, as it finds them: "GUI/atlas/NAME.pak", in lower case, whose
/// entry of the atlas's name holds them.
class AtlasSources {
public:
    explicit AtlasSources(const fs::path& sourceFolder) : folder_(sourceFolder / "GUI/atlas") {}

    /// Null when the package holds no such atlas.
    const std::set<std::string>* SpritesOf(const std::string& atlas) {
        const auto [known, isNew] = sprites_.try_emplace(atlas);
        if (isNew) known->second = Read(atlas);
        return known->second ? &*known->second : nullptr;
    }

private:
    std::optional<std::set<std::string>> Read(const std::string& atlas) const {
        const fs::path archive = folder_ / (ToLower(atlas) + ".pak");
        const auto entry = archive / (atlas + ".json");
        std::error_code absent;
        for (const auto& file : fs::directory_iterator(archive, absent)) {
            if (ToLower(file.path().filename().string()) != ToLower(entry.filename().string())) continue;
            std::set<std::string> names;
            const Json json = Json::Parse(ReadFile(file.path()), file.path().string());
            for (const Json& sprite : json.At("sprites").Items()) names.insert(sprite.At("name").Text());
            return names;
        }
        return std::nullopt;
    }

    fs::path folder_;
    std::map<std::string, std::optional<std::set<std::string>>> sprites_;
};

constexpr KeyType<std::string> atlasKeys[] = {Keys::UIATLASNAME, Keys::UIATLASNAME1, Keys::UIATLASNAME2,
                                              Keys::UIATLASNAME3};

void CheckNodePictures(const CtrlInfo& node, const std::string& place, AtlasSources& atlases) {
    for (const auto key : atlasKeys) {
        const std::string atlas = node.Find(key).value_or("");
        if (!atlas.empty() && !atlases.SpritesOf(atlas)) throw Error("{}: there is no atlas {}", place, atlas);
    }
    // A sprite control's sprite belongs to its first atlas; the other sprite keys pair with atlases control by control.
    const std::string sprite = node.Find(Keys::UISPRITENAME).value_or("");
    const std::string atlas = node.Find(Keys::UIATLASNAME).value_or("");
    if (!sprite.empty() && !atlas.empty() && !atlases.SpritesOf(atlas)->contains(sprite)) {
        throw Error("{}: the atlas {} has no sprite {}", place, atlas, sprite);
    }
    for (const CtrlInfo& child : node.childs) CheckNodePictures(child, place + "/" + child.name, atlases);
}

}  // namespace

void CheckLayoutPictures(const WindowLayout& layout, const std::string& path, const fs::path& sourceFolder) {
    AtlasSources atlases(sourceFolder);
    CheckNodePictures(layout.root, fmt::format("{}: {}", path, layout.root.name), atlases);
}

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
