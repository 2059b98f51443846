#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// The file's bytes. Throws an `Error` that names the file.
std::string ReadFile(const std::filesystem::path& path);

/// Nothing when there is no such file. One that exists and cannot be read still throws, so that nobody takes it for
/// absent and overwrites it.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Replaces the file, making the folders on the way. Whenever the process or the machine stops, the path holds the
/// old or the new bytes, whole. Throws an `Error` that names the file, and then keeps the old bytes.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

/// Removes the temporary files that writes of ended processes left in the folder and below it. A process that is
/// killed in the middle of a write leaves one; those of running processes stay, for they may yet be renamed.
void RemoveLeftoverWrites(const std::filesystem::path& folder);

/// Whether a name from outside, appended to a folder, names a file inside that folder: plain names joined by '/',
/// with no "..", no root, no drive, no backslash and no control character.
bool IsSafeRelativePath(std::string_view path);

}  // namespace lantern
