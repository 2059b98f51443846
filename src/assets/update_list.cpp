#include "assets/update_list.h"

#include "assets/async_loader.h"
#include "base/log.h"
#include "base/parse.h"
#include "platform/device/files.h"

namespace lantern {
namespace {

bool IsContentPath(const std::string& file) {
    const std::string top = Split(file, '/').front();
    return IsSafeRelativePath(file) && top != userFolder && top != resumeListName;
}

}  // namespace

UpdateList ParseUpdateList(std::string_view text, std::string_view listName) {
    UpdateList list;
    const auto lines = Split(text, '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue;
        const auto cells = Split(Trim(lines[i]), '\t');
        const auto version = TryParse(cells.front());
        if (!version || cells.size() < 2) throw Error("{}: line {}: expected a version and a file", listName, i + 1);
        if (!IsContentPath(cells[1])) throw Error("{}: line {}: \"{}\" is no content file", listName, i + 1, cells[1]);
        list.push_back({*version, cells[1]});
    }
    return list;
}

UpdateList ReadUpdateList(const char* listName) {
    UpdateList list;
    Guarded("update list", [&] {
        list = ParseUpdateList(TryReadFile(AsyncLoader::Instance().UPDATE_PATH / listName).value_or(""), listName);
    });
    return list;
}

void WriteUpdateList(const char* listName, const UpdateList& list) {
    std::string text = "version\tfile\n";
    for (const UpdateEntry& entry : list) text += fmt::format("{}\t{}\n", entry.version, entry.file);
    WriteFileAtomically(AsyncLoader::Instance().UPDATE_PATH / listName, text);
}

void UseUpdatedFiles(int builtInVersion) {
    for (const char* listName : {mainListName, cdnListName}) {
        for (const UpdateEntry& entry : ReadUpdateList(listName)) {
            if (entry.version > builtInVersion) AsyncLoader::Instance().MarkUpdated(entry.file);
        }
    }
}

}  // namespace lantern
