#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sample/window_call_sites.h"

namespace lantern {

/// A row that the code looks up by an id of its own, and that must be there: the text of a note
/// (`ShowNote(boughtNote)`), of `MessageText` or `UIText`, a `GlobalParam`, the row of a feature gate or of a play's
/// open checks, or `ConfigX::Get(id)`. `Find` answers nothing for a missing row, so it needs none.
struct RowLookup {
    std::string table;
    int id = 0;
    /// "file:line".
    std::string site;
};

/// A handler that a `HANDLER` row names, with the functions of its file that it names, and those that they name.
struct HandlerLookups {
    std::string name;
    std::string file;
    /// The first and the last line of each of those functions.
    std::vector<std::pair<int, int>> lines;
    std::vector<RowLookup> lookups;

    /// Whether a site ("file:line") lies in one of its functions.
    bool Holds(const std::string& site) const;
};

struct HandlerScan {
    std::vector<HandlerLookups> handlers;
    /// "file:line: what the scan cannot tell", for an id that is named as a constant that it cannot find.
    std::vector<std::string> unknown;
};

/// Reads the handlers of the `.cpp` files. An id may be a literal, a `constexpr int` of its file or of a header, or an
/// enumerator or constant of a header's enumeration or namespace (`FightType::PENGLAI`, `Feature::dungeons`), through a
/// `static_cast` or not, or either side of a choice of those. Anything else, an expression or a variable, is an id that
/// the handler works out.
HandlerScan ScanHandlerLookups(const std::vector<SourceFile>& files);

}  // namespace lantern
