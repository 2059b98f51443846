/*
 * Gives a test a scratch folder that lasts as long as its object, and finds fixtures and programs
 * from where the running program lies.
 */
#include "support/base/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/error.h"

namespace lantern {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // `mkdtemp` overwrites the six X's in this string, which then holds the real name.
    std::string pattern = fs::temp_directory_path() / "lantern-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("cannot make {}", pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With this, `remove_all` reports a failure here instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view bytes) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempFolder::Read(const fs::path& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    if (!file) throw Error("cannot read {}", name.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

// Found from the running program, because a path compiled in would keep clones from sharing the compiler cache.
fs::path SourcePath(const fs::path& name) {
    // Two levels up, resolved as text: a program in /src/build/tests gives /src/.
    return BuildPath("../..").lexically_normal() / name;
}

fs::path BuildPath(const fs::path& name) {
    return fs::canonical("/proc/self/exe").parent_path() / name;
}

}  // namespace lantern
