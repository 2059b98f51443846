#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "pack/rules.h"
#include "ui/layout/layout_file.h"

namespace lantern::pack {

// What the client would find only when it loads a file, found by the loaders that it uses. What cannot load throws,
// naming the file and, where it has one, the line; what loads without a picture is warned of, naming the file.

/// A Lua script that does not compile.
void CheckScript(const PackFile& file, const std::filesystem::path& sourceFolder);
/// A PNG or JPEG picture that does not decode.
void CheckPicture(const PackFile& file, const std::filesystem::path& sourceFolder);

/// A window layout whose pictures do not decode. Where its controls name a picture or an atlas that the package lacks,
/// or a sprite that their atlas lacks, the client shows nothing, so the packer warns.
void CheckLayoutPictures(const WindowLayout& layout, const std::string& path,
                         const std::filesystem::path& sourceFolder);

/// The models, sounds, fonts and atlases of an archive that do not load, and templates that are made `from` an entry
/// that neither the archive nor the built-in resources hold, or from themselves. Sprites that a template's atlas lacks
/// are warned of.
void CheckArchive(const std::string& archivePath, std::span<const PackFile> entries,
                  const std::filesystem::path& sourceFolder);

/// While it lives, the checks take what an archive lacks from the built-in resources of the sources, as the client
/// takes it from those of the package.
class MountedResources {
public:
    explicit MountedResources(const std::filesystem::path& sourceFolder);
    ~MountedResources();
    MountedResources(const MountedResources&) = delete;
    MountedResources& operator=(const MountedResources&) = delete;
};

}  // namespace lantern::pack
