/*
 * Reads a JSON file into `Settings`, passing the path along to the parser.
 */
#include "core/settings.h"

#include "base/json_reader.h"
#include "platform/device/files.h"

namespace lantern {

Settings Settings::FromFile(const std::filesystem::path& file) {
    return JsonAs<Settings>(Json::Parse(ReadFile(file), file));
}

}  // namespace lantern
