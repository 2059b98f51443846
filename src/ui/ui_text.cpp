/*
 * Checks the table first, so `UITextOfMode` gets only ids it holds.
 */
#include "ui/ui_text.h"

#include "data/texts.h"

namespace lantern {

std::string TextById(int id) {
    if (id <= 0) return "";
    return ConfigUIText::Find(id) ? UITextOfMode(id) : "NULL";
}

}  // namespace lantern
