#include "pack/content_checks.h"

#include <map>
#include <optional>
#include <set>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "pack/sources.h"
#include "pack/zip_writer.h"
#include "platform/device/files.h"
#include "platform/engine/archive/archive.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/gltf/gltf_geometry.h"
#include "platform/engine/render/image.h"
#include "platform/lua/state.h"
#include "platform/widgets/pictures/atlas.h"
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

/// Of the entries of an archive, the one that the client loads as its asset `name`: the entry named after the last
/// part of `name`, in any case and with any ending, a JSON one first.
std::optional<std::string> MainEntry(const std::vector<std::string>& entries, const std::string& name) {
    const std::string stem = ToLower(fs::path(name).filename().string());
    std::optional<std::string> found;
    for (const std::string& entry : entries) {
        const bool fits = ToLower(entry.substr(0, entry.rfind('.'))) == stem;
        if (fits && (!found || ExtensionOf(entry) == ".json")) found = entry;
    }
    return found;
}

/// The file that the client loads as the asset `name` of a folder of archives, such as "GUI/atlas" or "GUI": the main
/// entry of the archive "NAME.pak", in lower case.
std::optional<fs::path> AssetFile(const fs::path& folder, const std::string& name) {
    const fs::path archive = folder / (ToLower(name) + ".pak");
    std::vector<std::string> entries;
    std::error_code absent;
    for (const auto& file : fs::directory_iterator(archive, absent)) entries.push_back(file.path().filename());
    const auto entry = MainEntry(entries, name);
    return entry ? std::optional(archive / *entry) : std::nullopt;
}

/// The names of the sprites of an atlas.
std::set<std::string> SpritesIn(const Atlas& atlas) {
    std::set<std::string> names;
    for (const AtlasSprite& sprite : atlas.Sprites()) names.insert(sprite.name);
    return names;
}

/// The same, from an atlas's JSON.
std::set<std::string> SpritesIn(const Json& atlas) {
    std::set<std::string> names;
    for (const Json& sprite : atlas.At("sprites").Items()) names.insert(sprite.At("name").Text());
    return names;
}

constexpr std::string_view atlasFolder = "GUI/atlas";

/// The sprites of the atlases that the client would load by name, as it finds them. Each atlas is checked whole where
/// its own archive is.
class AtlasSources {
public:
    explicit AtlasSources(const fs::path& sourceFolder) : folder_(sourceFolder / atlasFolder) {}

    /// Null when the package holds no such atlas.
    const std::set<std::string>* SpritesOf(const std::string& atlas) {
        const auto [known, isNew] = sprites_.try_emplace(atlas);
        if (isNew) known->second = Read(atlas);
        return known->second ? &*known->second : nullptr;
    }

private:
    std::optional<std::set<std::string>> Read(const std::string& atlas) const {
        const auto file = AssetFile(folder_, atlas);
        if (!file || ExtensionOf(*file) != ".json") return std::nullopt;
        return SpritesIn(Json::Parse(ReadFile(*file), file->string()));
    }

    fs::path folder_;
    std::map<std::string, std::optional<std::set<std::string>>> sprites_;
};

/// The templates of one archive: what they are made `from`, and the sprites that they show.
class TemplateChecks {
public:
    TemplateChecks(Archive& archive, const fs::path& sourceFolder) : archive_(archive), atlases_(sourceFolder) {}

    /// Checks the template once, after those that it is made from. `naming` fails for a template that is made from
    /// itself, which the client cannot load.
    void CheckTemplate(const std::string& entry, const Json* naming = nullptr) {
        const auto [made, isNew] = made_.try_emplace(entry, false);
        if (!isNew) {
            if (!made->second && naming) naming->Fail(fmt::format("{} is made from itself", entry));
            return;
        }
        Check(archive_.ParseJson(entry));
        made->second = true;
    }

private:
    void Check(const Json& node) {
        if (!node.IsObject()) return;
        if (const auto from = node.Find("from"); from && from->IsText()) {
            const std::string entry = from->Text().substr(0, from->Text().find(partMark));
            RequireEntry(entry, *from);
            if (ExtensionOf(entry) != ".json") return;
            if (archive_.Has(entry)) CheckTemplate(entry, &*from);
        }
        if (OwnSprite(node)) CheckSprite(node);
        if (const auto components = node.Find("components"); components && components->IsArray()) {
            for (const Json& component : components->Items()) CheckBitmapFont(component);
        }
        if (const auto children = node.Find("children"); children && children->IsArray()) {
            for (const Json& child : children->Items()) Check(child);
        }
    }

    /// Made `from` deeper than this, a template is surely made from itself.
    static constexpr int deepestFrom = 64;

    /// `naming` fails unless the archive or the built-in resources hold the entry.
    void RequireEntry(const std::string& entry, const Json& naming) const {
        if (!archive_.Has(entry) && !Resources::Has(entry)) {
            naming.Fail(fmt::format("neither the archive nor the built-in resources hold {}", entry));
        }
    }

    /// The JSON of an entry of the archive or of the built-in resources; none for one that is not JSON.
    std::optional<Json> EntryJson(const std::string& entry, const Json& naming) const {
        RequireEntry(entry, naming);
        if (ExtensionOf(entry) != ".json") return std::nullopt;
        return (archive_.Has(entry) ? archive_ : Resources::BuiltIn()).ParseJson(entry);
    }

    static std::optional<Json> OwnSprite(const Json& node) {
        const auto components = node.Find("components");
        if (!components || !components->IsArray()) return std::nullopt;
        for (const Json& component : components->Items()) {
            const auto name = component.IsObject() ? component.Find("class") : std::nullopt;
            if (name && name->IsText() && name->Text() == spriteClass) return component;
        }
        return std::nullopt;
    }

    /// A field of the node's sprite, which it may take from the template that it is made `from`.
    std::optional<Json> SpriteField(const Json& node, std::string_view field, int depth = 0) const {
        if (const auto sprite = OwnSprite(node)) {
            if (auto value = sprite->Find(field); value && value->IsText()) return value;
        }
        const auto from = node.Find("from");
        if (!from || !from->IsText() || depth == deepestFrom) return std::nullopt;
        const auto made = EntryJson(from->Text(), *from);
        return made && made->IsObject() ? SpriteField(*made, field, depth + 1) : std::nullopt;
    }

    /// An atlas bound by name after the template is copied, or one that the template holds; without a sprite of its
    /// own the widget keeps its sprite name. An atlas held is an entry that must load; an atlas bound by name that
    /// the package lacks, or a sprite that its atlas lacks, only leaves the widget blank.
    void CheckSprite(const Json& node) {
        const auto byName = SpriteField(node, "loadAtlasName");
        const auto held = byName ? std::nullopt : SpriteField(node, "atlas");
        const auto atlas = byName ? byName : held;
        if (!atlas || atlas->Text().empty()) return;
        const std::set<std::string>* sprites = byName ? atlases_.SpritesOf(atlas->Text()) : HeldSprites(*atlas);
        if (!sprites) return LogWarning("{}", atlas->Placed(fmt::format("there is no atlas {}", atlas->Text())));
        auto sprite = byName ? SpriteField(node, "loadSpriteName") : std::nullopt;
        if (!sprite || sprite->Text().empty()) sprite = SpriteField(node, "spriteName");
        if (sprite && !sprite->Text().empty() && !sprites->contains(sprite->Text())) {
            LogWarning("{}",
                       sprite->Placed(fmt::format("the atlas {} has no sprite {}", atlas->Text(), sprite->Text())));
        }
    }

    /// A bitmap font is read whole, with its picture, when a label that names it is loaded.
    void CheckBitmapFont(const Json& component) {
        const auto font = component.IsObject() ? component.Find("font") : std::nullopt;
        if (!font || !font->IsText() || ExtensionOf(font->Text()) != ".json" || !archive_.Has(font->Text())) return;
        try {
            archive_.Load<Font>(font->Text());
        } catch (const std::exception& error) {
            font->Fail(error.what());
        }
    }

    /// Loaded as the client loads it, picture and all.
    const std::set<std::string>* HeldSprites(const Json& entry) {
        const auto [known, isNew] = heldSprites_.try_emplace(entry.Text());
        if (isNew) {
            RequireEntry(entry.Text(), entry);
            try {
                known->second = SpritesIn(*archive_.Load<Atlas>(entry.Text()));
            } catch (const std::exception& error) {
                entry.Fail(error.what());
            }
        }
        return &known->second;
    }

    static constexpr std::string_view spriteClass = "SpriteWidget";

    Archive& archive_;
    AtlasSources atlases_;
    std::map<std::string, std::set<std::string>> heldSprites_;
    /// By entry: whether its check has ended.
    std::map<std::string, bool> made_;
};

/// An atlas that is loaded by name: a picture that does not load would leave all of its sprites blank.
void CheckAtlas(Archive& archive, const std::string& name) {
    const std::vector<std::string> entries(archive.Entries().begin(), archive.Entries().end());
    const auto entry = MainEntry(entries, name);
    if (entry && ExtensionOf(*entry) == ".json") archive.Load<Atlas>(*entry);
}

void CheckEntry(Archive& archive, const PackFile& entry, TemplateChecks& templates) {
    const std::string extension = ExtensionOf(entry.path);
    if (extension == ".gltf" || extension == ".glb") {
        CheckModelMeshes(archive, entry.path);
    } else if (extension == ".wav" || extension == ".ogg") {
        AudioClip::CheckDecodes(archive, entry.path);
    } else if (extension == ".ttf" || extension == ".otf") {
        archive.Load<Font>(entry.path);
    } else if (extension == ".json") {
        templates.CheckTemplate(entry.path);
    }
}

using namespace Keys;

/// A sprite key of a control, and the atlas key whose atlas its sprite is drawn from.
struct SpriteKey {
    KeyType<std::string> atlas;
    KeyType<std::string> sprite;
};

/// As the controls load them; any other kind has at most a sprite of its first atlas.
const std::map<GUIType, std::vector<SpriteKey>>& SpriteKeysByKind() {
    static const std::map<GUIType, std::vector<SpriteKey>> keys{
        {GUIType::GUI_CHECKBOX, {{UIATLASNAME, UISPRITENAME}, {UIATLASNAME1, UISPRITENAME1}}},
        {GUIType::GUI_PLAN, {{UIATLASNAME, UISPRITENAME}, {UIATLASNAME1, UISPRITENAME1}}},
        {GUIType::GUI_RADIO, {{UIATLASNAME, UISPRITENAME}, {UIATLASNAME, UISPRITENAME1}}},
        {GUIType::GUI_SPIN,
         {{UIATLASNAME, UISPRITENAME},
          {UIATLASNAME1, UISPRITENAME1},
          {UIATLASNAME1, UISPRITENAME2},
          {UIATLASNAME1, UISPRITENAME3}}},
        {GUIType::GUI_TAB,
         {{UIATLASNAME, UISPRITENAME},
          {UIATLASNAME, UISPRITENAME1},
          {UIATLASNAME1, UISPRITENAME2},
          {UIATLASNAME2, UISPRITENAME4},
          {UIATLASNAME3, UISPRITENAME3}}},
    };
    return keys;
}

std::vector<SpriteKey> SpriteKeysOf(GUIType kind) {
    const auto found = SpriteKeysByKind().find(kind);
    return found == SpriteKeysByKind().end() ? std::vector<SpriteKey>{{UIATLASNAME, UISPRITENAME}} : found->second;
}

/// A spin's button that takes a step shows "-10" where the layout names "+10".
constexpr std::string_view addStep = "+10";
constexpr std::string_view takeStep = "-10";

std::vector<std::string> SpritesShown(const CtrlInfo& node, KeyType<std::string> key) {
    const std::string sprite = node.Find(key).value_or("");
    if (sprite.empty()) return {};
    if (node.type == GUIType::GUI_SPIN && key.number == UISPRITENAME2.number && sprite == addStep)
        return {sprite, std::string(takeStep)};
    return {sprite};
}

constexpr KeyType<std::string> atlasKeys[] = {UIATLASNAME, UIATLASNAME1, UIATLASNAME2, UIATLASNAME3};

void CheckNodePictures(const CtrlInfo& node, const std::string& place, AtlasSources& atlases) {
    for (const auto key : atlasKeys) {
        const std::string atlas = node.Find(key).value_or("");
        if (!atlas.empty() && !atlases.SpritesOf(atlas)) LogWarning("{}: there is no atlas {}", place, atlas);
    }
    for (const auto [atlasKey, spriteKey] : SpriteKeysOf(node.type)) {
        const std::string atlas = node.Find(atlasKey).value_or("");
        const auto* sprites = atlas.empty() ? nullptr : atlases.SpritesOf(atlas);
        if (!sprites) continue;
        for (const std::string& sprite : SpritesShown(node, spriteKey)) {
            if (!sprites->contains(sprite)) LogWarning("{}: the atlas {} has no sprite {}", place, atlas, sprite);
        }
    }
    for (const CtrlInfo& child : node.childs) CheckNodePictures(child, place + "/" + child.name, atlases);
}

/// The client decodes a window's picture by its content, whatever the name of its file.
void CheckImage(const std::string& image, const std::string& place, const fs::path& sourceFolder) {
    const auto file = AssetFile(sourceFolder / "GUI", image);
    if (!file) return LogWarning("{}: there is no picture {}", place, image);
    if (file->extension() == ".target") return;  // a render texture, drawn while the client runs
    const fs::path entry = file->lexically_relative(sourceFolder);
    try {
        Image::Decode(ReadFile(*file), fmt::format("{}: {}", entry.parent_path().string(), entry.filename().string()));
    } catch (const std::exception& error) {
        throw Error("{}: {}", place, error.what());
    }
}

}  // namespace

void CheckLayoutPictures(const WindowLayout& layout, const std::string& path, const fs::path& sourceFolder) {
    AtlasSources atlases(sourceFolder);
    CheckNodePictures(layout.root, fmt::format("{}: {}", path, layout.root.name), atlases);
    for (const auto& [type, name] : layout.preloads) {
        if (type == GUIResType::IMAGE) CheckImage(name, path, sourceFolder);
    }
}

void CheckScript(const PackFile& file, const fs::path& /*sourceFolder*/) {
    lua::CheckCompiles(file.bytes, file.path);
}

void CheckPicture(const PackFile& file, const fs::path& /*sourceFolder*/) {
    Image::Decode(file.bytes, file.path);
}

void CheckArchive(const std::string& archivePath, std::span<const PackFile> entries, const fs::path& sourceFolder) {
    const auto archive = Archive::FromBytes(ZipBytes(entries, Deflate::Never), archivePath);
    TemplateChecks templates(*archive, sourceFolder);
    for (const PackFile& entry : entries) CheckEntry(*archive, entry, templates);
    if (fs::path(archivePath).parent_path() == atlasFolder) CheckAtlas(*archive, fs::path(archivePath).stem());
}

MountedResources::MountedResources(const fs::path& sourceFolder) {
    const fs::path folder = sourceFolder / resourcesFolder;
    std::vector<PackFile> files;
    if (fs::is_directory(folder)) {
        for (const std::string& path : FilesBelow(folder)) files.push_back({path, ReadFile(folder / path)});
    }
    if (!files.empty()) {
        Resources::Mount(Archive::FromBytes(ZipBytes(files, Deflate::Never), std::string(resourcesFolder)));
    }
}

MountedResources::~MountedResources() {
    Resources::Mount(nullptr);
}

}  // namespace lantern::pack
