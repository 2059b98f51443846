#include "platform/engine/archive/archive.h"

#include <zip.h>

#include "base/error.h"
#include "platform/device/files.h"
#include "platform/engine/archive/resources.h"

namespace lantern {
namespace {

/// A damaged size field must not exhaust the memory.
constexpr zip_uint64_t largestEntry = 256 << 20;

std::shared_ptr<zip> OpenZip(const std::string& bytes, const std::string& name) {
    zip_error_t failure;
    zip_error_init(&failure);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> release(&failure, zip_error_fini);
    // The library would take an empty file for an empty archive.
    if (bytes.empty()) throw Error("{}: not a whole archive: the file is empty", name);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), /*freep=*/0, &failure);
    if (zip* opened = zip_open_from_source(source, ZIP_RDONLY, &failure)) return {opened, zip_discard};
    zip_source_free(source);
    throw Error("{}: not a whole archive: {}", name, zip_error_strerror(&failure));
}

}  // namespace

std::shared_ptr<Archive> Archive::Open(const std::filesystem::path& file) {
    return FromBytes(ReadFile(file), file);
}

std::shared_ptr<Archive> Archive::FromBytes(std::string bytes, std::string name) {
    return std::shared_ptr<Archive>(new Archive(std::move(bytes), std::move(name)));
}

Archive::Archive(std::string bytes, std::string name)
    : name_(std::move(name)), bytes_(std::move(bytes)), zip_(OpenZip(bytes_, name_)) {
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip_.get(), 0); ++i) {
        const char* stored = zip_get_name(zip_.get(), i, ZIP_FL_ENC_RAW);
        const std::string entry = stored ? stored : "";
        if (entry.ends_with('/')) continue;
        if (!IsSafeRelativePath(entry)) throw Error("{}: the entry's name leads out of the archive", Place(entry));
        entries_.insert(entry);
    }
}

std::string Archive::Read(const std::string& entry) const {
    zip_stat_t facts;
    if (!Has(entry) || zip_stat(zip_.get(), entry.c_str(), ZIP_FL_ENC_RAW, &facts) != 0) {
        throw Error("{}: there is no such entry", Place(entry));
    }
    if (facts.size > largestEntry) throw Error("{}: {} bytes are too many", Place(entry), facts.size);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip_.get(), facts.index, 0),
                                                                  zip_fclose);
    if (!file) throw Error("{}: {}", Place(entry), zip_strerror(zip_.get()));

    // The checksum is compared only by a read that meets the end.
    std::string bytes(facts.size, '\0');
    char beyond = 0;
    if (!std::cmp_equal(zip_fread(file.get(), bytes.data(), bytes.size()), bytes.size()) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw Error("{}: damaged: {}", Place(entry), zip_file_strerror(file.get()));
    }
    return bytes;
}

std::shared_ptr<void> Archive::LoadOnce(std::type_index type, const std::string& entry, Loader load) {
    const std::string file = entry.substr(0, entry.find('#'));
    if (!Has(file) && Resources::Has(file)) return Resources::BuiltIn().LoadOnce(type, entry, load);

    const auto [asset, isNew] = assets_.try_emplace({type, entry});
    if (!isNew && !asset->second) throw Error("{}: the asset needs itself", Place(entry));
    try {
        if (isNew) asset->second = load(*this, entry);
    } catch (...) {
        assets_.erase(asset);
        throw;
    }
    return asset->second;
}

}  // namespace lantern
