/*
 * Raises the error of `Row::Get`, naming the row class and the key.
 */
#include "config/row.h"

#include "base/error.h"
#include "base/type_name.h"

namespace lantern {

void ThrowMissingRow(const std::type_info& rowClass, int key) {
    throw Error("the table {} has no row {}", TypeName(rowClass), key);
}

}  // namespace lantern
