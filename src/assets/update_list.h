#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

inline constexpr const char* mainListName = "update.txt";
inline constexpr const char* cdnListName = "cdnUpdate.txt";
/// The files that a broken update has saved so far.
inline constexpr const char* resumeListName = "tempUpdate.txt";
/// The preference that holds the version of the content on this device.
inline constexpr const char* storedVersionKey = "Version";
/// The player's own files lie in this folder of the data directory, which no patch may write to.
inline constexpr const char* userFolder = "user";

/// A content file, by its plain path, and the version that changed it.
struct UpdateEntry {
    int version = 0;
    std::string file;

    bool operator==(const UpdateEntry&) const = default;
};
using UpdateList = std::vector<UpdateEntry>;

/// A header line, then lines of version TAB file. Throws, naming the list, for a text without a header line, and,
/// naming the line too, for a malformed line and for a file that lies outside the content.
UpdateList ParseUpdateList(std::string_view text, std::string_view listName);

/// A list in the data directory; empty when there is none. A damaged one, garbled or cut short, is logged and set aside
/// as "<name>.damaged", and reads as nothing.
std::optional<UpdateList> ReadUpdateList(const char* listName);
void WriteUpdateList(const char* listName, const UpdateList& list);

/// From now on, reads the files that the stored lists give a version above `builtInVersion` from the data directory.
/// When a list is damaged, none are: the packaged files serve, and the stored version falls back to `builtInVersion`,
/// so that the next patch fetches them all again.
void UseUpdatedFiles(int builtInVersion);

}  // namespace lantern
