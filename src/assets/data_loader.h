#pragma once

#include <optional>
#include <string>

#include "platform/engine/tasks/task.h"

namespace lantern {

/// Loads one raw data file: a table, a window layout, a script or a battle record.
///
/// A file of the package that cannot be read is logged and leaves no data. An updated file that cannot be read throws.
class DataLoader {
public:
    /// `update` says that the file is an updated one in the data directory, and not one of the package.
    DataLoader(const std::string& filename, bool update);

    /// Ends in the next frame. The loader must outlive the task.
    Task Loading();
    const std::optional<std::string>& SyncLoad();
    /// Absent before a load and after a failed one.
    const std::optional<std::string>& ToData() const { return data_; }

private:
    std::string path_;
    bool update_;
    std::optional<std::string> data_;
};

}  // namespace lantern
