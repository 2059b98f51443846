#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "base/json.h"

struct zip;

namespace lantern {

class Archive;

/// What an archive can hold: a class with `static std::shared_ptr<T> Load(Archive&, const std::string& entry)`.
/// In templates and other JSON assets a `shared_ptr` to one is written as its entry's name.
template <class T>
concept Asset = requires(Archive& archive, const std::string& entry) { T::Load(archive, entry); };

/// A `.pak` file: a zip of templates, models, images, sounds and other assets. Every error names the file and entry.
///
/// It keeps what it has loaded. Assets outlive it while they are in use, and must not keep a reference to it.
class Archive {
public:
    /// Throws for a damaged file and for an entry whose name could lead out of a folder.
    static std::shared_ptr<Archive> Open(const std::filesystem::path& file);
    /// `name` stands for the file in errors.
    static std::shared_ptr<Archive> FromBytes(std::string bytes, std::string name);

    bool Has(const std::string& entry) const { return entries_.contains(entry); }
    const std::set<std::string>& Entries() const { return entries_; }
    std::string Read(const std::string& entry) const;
    Json ParseJson(const std::string& entry) const { return Json::Parse(Read(entry), Place(entry)); }
    /// "file: entry", for error messages.
    std::string Place(const std::string& entry) const { return name_ + ": " + entry; }

    /// The asset, made on first use and shared from then on. An entry that this archive lacks is taken from the
    /// built-in resources. "file#part" names one of several assets in an entry.
    template <Asset T>
    std::shared_ptr<T> Load(const std::string& entry) {
        const auto load = [](Archive& archive, const std::string& name) -> std::shared_ptr<void> {
            return std::const_pointer_cast<std::remove_const_t<T>>(T::Load(archive, name));
        };
        return std::static_pointer_cast<T>(LoadOnce(typeid(T), entry, load));
    }

private:
    using Loader = std::shared_ptr<void> (*)(Archive&, const std::string&);

    Archive(std::string bytes, std::string name);
    std::shared_ptr<void> LoadOnce(std::type_index type, const std::string& entry, Loader load);

    std::string name_;
    std::string bytes_;
    std::shared_ptr<zip> zip_;
    std::set<std::string> entries_;
    /// A null asset is still being loaded.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
};

/// The context of `ReadJson` that turns entry names into assets.
struct AssetReader {
    Archive& archive;

    template <Asset T>
    void Read(const Json& json, std::shared_ptr<T>& asset) {
        if (json.IsNull()) return asset.reset();
        const std::string& entry = json.Text();
        try {
            asset = archive.Load<T>(entry);
        } catch (const std::exception& error) {
            json.Fail(error.what());
        }
    }
};

}  // namespace lantern
