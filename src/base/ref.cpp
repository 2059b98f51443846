/*
 * Throws the error for a `Ref` used while empty, with wording that tells a destroyed target from
 * one never set.
 */
#include "base/ref.h"

#include "base/error.h"
#include "base/type_name.h"

namespace lantern {

void ThrowEmptyRef(const std::type_info& type, bool destroyed) {
    throw Error("the {} {}", TypeName(type), destroyed ? "has been destroyed" : "is not set");
}

}  // namespace lantern
