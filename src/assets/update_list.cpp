/*
 * Reads and writes the lists that tell which content files a patch has replaced, and at which
 * version. Parsing is strict and throws at the first bad line. Reading a stored list also checks
 * its header and its end, and turns a failure into nullopt, which callers must tell apart from an
 * empty list. `UseUpdatedFiles` joins the two stored lists and marks the newer files for the
 * loader.
 */
#include "assets/update_list.h"

#include "assets/async_loader.h"
#include "base/log.h"
#include "base/parse.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"

namespace lantern {
namespace {

/// What every stored list begins with; each of its lines ends with a line feed.
constexpr std::string_view storedHeader = "version\tfile\n";

// Only the first folder counts: "user/a.txt" is refused, "users/a.txt" is not. Refusing the resume
// list keeps a patch from overwriting the record of its own progress.
bool IsContentPath(const std::string& file) {
    const std::string top = Split(file, '/').front();
    return IsSafeRelativePath(file) && top != userFolder && top != resumeListName;
}

}  // namespace

UpdateList ParseUpdateList(std::string_view text, std::string_view listName) {
    // As an answer of no bytes: a list of no entries still has its header.
    if (text.empty()) throw Error("{} is empty, without even its header line", listName);
    UpdateList list;
    const auto lines = Split(text, '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        // The line feed that ends the last entry leaves an empty piece behind it, which is no
        // error.
        if (Trim(lines[i]).empty()) continue;
        const auto cells = Split(Trim(lines[i]), '\t');
        const auto version = TryParse(cells.front());
        // Cells after the second are ignored: "7", "a.png", "x" gives version 7 of a.png.
        if (!version || cells.size() < 2) throw Error("{}: line {}: expected a version and a file", listName, i + 1);
        if (!IsContentPath(cells[1])) throw Error("{}: line {}: \"{}\" is no content file", listName, i + 1, cells[1]);
        list.push_back({*version, cells[1]});
    }
    return list;
}

std::optional<UpdateList> ReadUpdateList(const char* listName) {
    const std::filesystem::path file = AsyncLoader::Instance().UPDATE_PATH / listName;
    const auto text = TryReadFile(file);
    // No file is the normal state before a patch, so it reads as an empty list and not as damage.
    if (!text) return UpdateList{};
    try {
        // Lines of garbage may well parse, and a list that is cut short between lines does.
        if (!text->starts_with(storedHeader) || !text->ends_with('\n')) throw Error("{} is damaged", listName);
        return ParseUpdateList(*text, listName);
    } catch (const Error& error) {
        const std::string kept = file.string() + ".damaged";
        std::error_code unkept;
        // With an error code the rename cannot throw, so the caller gets nullopt whether or not
        // the file could be moved.
        std::filesystem::rename(file, kept, unkept);
        if (unkept) {
            LogError("update list: {}; the file stays as it is, since {} cannot be written: {}", error.what(), kept,
                     unkept.message());
        } else {
            LogError("update list: {}; the file is kept as {}", error.what(), kept);
        }
        return std::nullopt;
    }
}

void WriteUpdateList(const char* listName, const UpdateList& list) {
    std::string text(storedHeader);
    // The header is written even for an empty list, since reading would take a file without it for
    // damaged.
    for (const UpdateEntry& entry : list) text += fmt::format("{}\t{}\n", entry.version, entry.file);
    WriteFileAtomically(AsyncLoader::Instance().UPDATE_PATH / listName, text);
}

void UseUpdatedFiles(int builtInVersion) {
    std::vector<UpdateEntry> entries;
    // Both lists are read before any file is marked, so damage in the second cannot leave the
    // files of the first in use.
    for (const char* listName : {mainListName, cdnListName}) {
        const auto list = ReadUpdateList(listName);
        // The version must fall back now: once the damaged file is renamed, the next read finds no
        // list and reports no damage.
        if (!list) return Preferences::Instance().SetInt(storedVersionKey, builtInVersion);
        entries.insert(entries.end(), list->begin(), list->end());
    }
    for (const UpdateEntry& entry : entries) {
        // With a built-in version of 120, an entry of 120 is served from the package and one of
        // 121 from the data directory. Entries older than a newly installed package thus drop out
        // by themselves.
        if (entry.version > builtInVersion) AsyncLoader::Instance().MarkUpdated(entry.file);
    }
}

}  // namespace lantern
