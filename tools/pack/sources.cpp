/*
 * Walks a source folder, sorts its files into the pieces that each become one file of the package,
 * and works out a fingerprint and the final bytes of each. `FindAll` first lets the rules take out
 * the files that are compiled together, then groups the rest by archive folder. Later calls read
 * from disk again, except where `output_` already holds the result, so a `Fingerprint` taken
 * before `Output` can spare it the work.
 */
#include "pack/sources.h"

#include <openssl/sha.h>

#include "base/error.h"
#include "base/hex.h"
#include "pack/content_checks.h"
#include "pack/zip_writer.h"
#include "platform/device/files.h"

namespace lantern::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view archiveFolderEnd = ".pak/";

}  // namespace

std::set<std::string> FilesBelow(const fs::path& folder) {
    std::set<std::string> paths;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::follow_directory_symlink), end;
         entry != end; ++entry) {
        if (entry->path().filename().string().starts_with('.')) {
            // A folder whose name starts with a dot is skipped with all it holds.
            entry.disable_recursion_pending();
        } else if (!entry->is_directory()) {
            paths.insert(entry->path().lexically_relative(folder).generic_string());
        }
    }
    return paths;
}

std::vector<Source> Source::FindAll(const fs::path& folder) {
    std::vector<Source> sources;
    std::set<std::string> paths = FilesBelow(folder);
    for (PackFile& file : CompileGroups(folder, paths)) {
        sources.push_back({folder, file.path});
        sources.back().output_ = std::move(file.bytes);
    }
    for (const std::string& path : paths) {
        if (!IsSafeRelativePath(path)) throw Error("{}: the client would refuse this name", path);
        const size_t mark = path.find(archiveFolderEnd);
        if (mark == std::string::npos) {
            sources.push_back({folder, path});
            continue;
        }
        if (mark != path.rfind(archiveFolderEnd)) throw Error("{}: an archive cannot hold another", path);
        // For "GUI/atlas/common.pak/atlas.json" the mark is 16 and the entry starts at 21, which
        // gives the archive "GUI/atlas/common.pak" and the entry "atlas.json".
        const size_t entryStart = mark + archiveFolderEnd.size();
        const std::string archive = path.substr(0, entryStart - 1);
        // The set is sorted, so paths that share an archive's prefix follow each other, and
        // looking at the last source is enough.
        if (sources.empty() || sources.back().path_ != archive) sources.push_back({folder, archive});
        sources.back().entries_.push_back(path.substr(entryStart));
    }
    return sources;
}

std::string Source::Fingerprint() {
    if (!IsArchive()) {
        if (output_) return Digest(*output_);
        std::string bytes = PackedBytes(folder_, path_);
        std::string digest = Digest(bytes);
        // A changed file's output is kept for `Output`, so that what its change logs is logged once. A file packed as
        // it stands is read again there, rather than held through the run.
        if (ChangesBytes(path_)) output_ = std::move(bytes);
        return digest;
    }
    const std::vector<PackFile> entries = PackedEntries();
    CheckArchive(path_, entries, folder_);
    std::string listing;
    // The names count as well as the bytes, so renaming an entry changes the fingerprint.
    for (const PackFile& entry : entries) listing += fmt::format("{} {}\n", Digest(entry.bytes), entry.path);
    return Digest(listing);
}

std::string Source::Output() const {
    if (output_) return *output_;
    return IsArchive() ? ZipBytes(PackedEntries()) : PackedBytes(folder_, path_);
}

std::vector<PackFile> Source::PackedEntries() const {
    std::vector<PackFile> files;
    // The rules see the path from the source folder, while the archive stores the name below its
    // own folder.
    for (const std::string& entry : entries_) files.push_back({entry, PackedBytes(folder_, path_ + "/" + entry)});
    return files;
}

std::string Digest(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return ToHex(digest);
}

}  // namespace lantern::pack
