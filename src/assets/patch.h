#pragma once

#include <string>

#include "assets/update_list.h"
#include "platform/engine/tasks/task.h"

namespace lantern {

/// The version of the content on this device: the preference "Version".
int StoredVersion();
/// A new package may be ahead of all that was ever patched.
void RaiseStoredVersion(int version);

/// One download of the files that are newer than version `from` and not newer than `to`.
///
/// Each file is saved whole and noted, so that a patch that is cut off anywhere resumes. The lists, and after them the
/// stored version, change only when every file is there.
class Patch {
public:
    Patch(std::string baseAddress, int from, int to);

    /// Throws when a list is unsound or a file cannot be fetched or saved. The patch must outlive the task.
    Task Run();
    float Progress() const;

private:
    Task FetchList(const char* listName, UpdateList& list);
    UpdateList Missing(const UpdateList& listed) const;
    Task FetchFiles(UpdateList files);
    void Save(const UpdateEntry& entry, const std::string& bytes);

    std::string baseAddress_;
    int from_;
    int to_;
    UpdateList saved_;
    size_t fileCount_ = 0;
    size_t fetchedCount_ = 0;
};

}  // namespace lantern
