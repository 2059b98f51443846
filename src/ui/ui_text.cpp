#include "ui/ui_text.h"

#include "config/rows/text.h"
#include "core/change_game.h"

namespace lantern {

std::string TextById(int id) {
    if (id <= 0) return "";
    const auto row = ConfigUIText::Find(id);
    if (!row) return "NULL";
    return IsChangeGame() ? row->Changetip : row->text;
}

}  // namespace lantern
