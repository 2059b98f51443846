#pragma once

#include "support/engine/archives.h"

namespace lantern {

/// One folder of the sample's built-in resources.
ArchiveEntries SampleResources(const std::string& folder);

/// The built-in resources that the window manager needs: the sample's control templates, the notes, the banner, the
/// anchor and three label styles (1 white, 2 red and larger, 3 green).
ArchiveEntries WindowResources();

/// The source of a layout for "MessageBoxUI".
extern const char* const messageBoxLayout;

}  // namespace lantern
