#pragma once

// Controls that scripts reach through `Database`. An object that lacks the control is left alone.

#include <string>

#include "ui/controls/item_lists.h"

namespace lantern {

namespace Database {

/// Shows the picture in the object's image control, at its own size.
void SetImg(const std::string& imgName, SceneObject& obj);

/// Makes the children of the object's grid the items of a recycling list of `loopCount` entries. The nearest script
/// above them refills an item that has moved, in the function that `GameData::luaFunctionName` names at that time.
/// That gets the item, its place, 1 if it went to the end or 0 if to the front, and the name of its neighbour.
void CallScrollGridFunction(SceneObject& obj, int loopCount);
/// The refill of those lists, for scripts to be given none: `IsShowDownUp` 0 refills the first of the items `t`, named
/// after the second; 1 the last, named after the one before it; anything else the first, with the name "".
void setItem(const Items& t, int indexCount, int IsShowDownUp);

}  // namespace Database

}  // namespace lantern
