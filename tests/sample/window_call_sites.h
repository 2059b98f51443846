#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lantern {

struct SourceFile {
    std::string path;
    std::string text;
};

/// A call of the game's code to a function of a window's script, by name: `IfOpen("PackUI").Call("Refresh")`.
struct WindowCall {
    std::string window;
    std::string function;
    /// "file:line".
    std::string site;
    /// Made with `CallIfDefined`, so the script may lack the function.
    bool optional = false;
};

struct WindowCallScan {
    std::vector<WindowCall> calls;
    /// "file:line: what the scan cannot tell", wherever a window's script is reached in a way that it cannot follow.
    std::vector<std::string> unknown;
};

/// Follows every window reached through `ui/window_calls.h` (`IfOpen`, `Unchecked`, `OpenWith`, `OpenUnlessOpen`,
/// `OpenThen`, and `FirstOpen` of the handlers' steps) to the functions called on it. Names may be literals, constants,
/// choices (`a ? "X" : "Y"`), the items of a range loop, or parameters of a function or lambda of the same file, which
/// are followed to its calls there; a reach may be called at once, held in a variable, or handed to such a function.
WindowCallScan ScanWindowCalls(const std::vector<SourceFile>& files);

/// The code of a source with its comments, and the insides of its literals, made spaces: positions and lines stay.
std::string CodeOnly(const std::string& text);

/// The .cpp and .h files below a folder, with paths relative to its parent.
std::vector<SourceFile> ReadSources(const std::filesystem::path& folder);

}  // namespace lantern
