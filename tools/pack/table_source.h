#pragma once

// Turns readable table sources into table files; docs/tables.md describes both forms.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lantern::pack {

struct TableFile {
    std::string tableName;
    std::string bytes;
};

/// A scrambled file for every table of the registry, from "<table name>.tsv" in `sourceFolder`. A table without a
/// source is empty. Throws, naming file and line, for a mistake in a source, and for a source that names no table.
std::vector<TableFile> PackTables(const std::filesystem::path& sourceFolder, std::string_view key);

}  // namespace lantern::pack
