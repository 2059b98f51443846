#pragma once

#include <string>

namespace lantern {

/// What a control shows for a text id of its layout: nothing for 0 or less, and "NULL" for an id that the table of
/// interface texts lacks.
std::string TextById(int id);

}  // namespace lantern
