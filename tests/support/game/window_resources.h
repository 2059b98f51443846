#pragma once

#include "support/engine/archives.h"

namespace lantern {

/// The built-in resources that the window manager needs: the control templates, the notes, the banner, the anchor and
/// three label styles (1 white, 2 red and larger, 3 green).
ArchiveEntries WindowResources();

/// The source of a layout for "MessageBoxUI".
extern const char* const messageBoxLayout;

}  // namespace lantern
