/*
 * Finds an embedded text by comparing the name with each entry of a table that is compiled into
 * the program.
 */
#include "platform/engine/render/shader_files.h"

#include <utility>

namespace lantern {
namespace {

constexpr std::pair<std::string_view, std::string_view> files[] = {
#include "shader_files.inc"
};

}  // namespace

std::string_view BuiltInShaderFile(std::string_view name) {
    for (const auto& [fileName, text] : files) {
        if (fileName == name) return text;
    }
    return {};
}

}  // namespace lantern
