#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/list.h"
#include "ui/layout/ctrl_info.h"

namespace lantern {

/// The layout of window W is the data file `folder` + `MAGIC_STRING` + W + `extension`.
namespace FastGUI {
inline constexpr const char* MAGIC_STRING = "VX_";
inline constexpr int32_t MAGIC_NUMBER = 0x56348654;
inline constexpr const char* folder = "GUI/data/";
inline constexpr const char* extension = ".bytes";
}  // namespace FastGUI

/// An asset that is loaded before a window is built, since controls only read the caches.
struct GUILoadInfo {
    GUIResType type = GUIResType::IMAGE;
    std::string name;

    bool operator==(const GUILoadInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(GUILoadInfo, (), (type, name))

using Preloads = List<GUILoadInfo>;

/// The first of each kind and name, in order.
Preloads WithoutRepeats(const Preloads& preloads);

struct WindowLayout {
    /// The window template that the form is copied from; "" takes a plain form from the control pool.
    std::string templateName;
    /// Dims what lies behind the window.
    bool background = false;
    GUIRecordType recordType = GUIRecordType::RECORD_NONE;
    Preloads preloads;
    /// The form's own node, which bears the window's name.
    CtrlInfo root;
};

/// Throws for a broken file. What follows the root node is not read.
WindowLayout ReadLayout(std::string_view bytes);
std::string WriteLayout(const WindowLayout& layout);

}  // namespace lantern
