/*
 * Builds a zip archive in memory with libzip and returns its bytes. `ZipBytes` opens an archive
 * over a buffer source, `Add` registers each entry, and closing the archive writes it into that
 * buffer, which `ReadAll` then copies out. The entries' bytes are only borrowed, so they must stay
 * in place until the close.
 */
#include "pack/zip_writer.h"

#include <zip.h>

#include <memory>

#include "base/error.h"

namespace lantern::pack {
namespace {

/// 1980-01-01, the first day that a zip can state.
constexpr zip_uint16_t entryDate = 1 << 5 | 1;

/// Deflating these again would only slow their loading.
bool IsCompressed(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".ogg");
}

void Add(zip_t* zip, const PackFile& entry, Deflate deflate) {
    zip_source_t* bytes = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), /*freep=*/0);
    const zip_int64_t index = zip_file_add(zip, entry.path.c_str(), bytes, ZIP_FL_ENC_UTF_8);
    // Only a successful add hands the source to the archive; after a failure it is still ours to
    // free.
    if (index < 0) {
        zip_source_free(bytes);
        throw Error("{}: {}", entry.path, zip_strerror(zip));
    }
    // A fixed date and time keep the clock out of the archive, so equal entries give equal bytes.
    zip_file_set_dostime(zip, index, /*dtime=*/0, entryDate, 0);
    if (deflate == Deflate::Never || IsCompressed(entry.path)) zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t facts{};
    if (zip_source_stat(source, &facts) != 0 || zip_source_open(source) != 0) throw Error("an archive is unreadable");
    std::string bytes(facts.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    // A failed read gives -1, which never equals the size, so it ends here too.
    if (count != std::ssize(bytes)) throw Error("an archive is incomplete");
    return bytes;
}

}  // namespace

std::string ZipBytes(std::span<const PackFile> entries, Deflate deflate) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, /*freep=*/0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    if (!zip) throw Error("an archive cannot be started");
    zip_source_keep(buffer.get());  // the archive took over our reference
    for (const PackFile& entry : entries) Add(zip.get(), entry, deflate);
    // A failed close leaves the archive open, so `zip` still owns it and discards it during the
    // throw.
    if (zip_close(zip.get()) != 0) throw Error("an archive cannot be finished: {}", zip_strerror(zip.get()));
    std::ignore = zip.release();  // closing freed it
    return ReadAll(buffer.get());
}

}  // namespace lantern::pack
