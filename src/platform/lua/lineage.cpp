#include "platform/lua/lineage.h"

#include <algorithm>

#include "base/type_name.h"
#include "platform/lua/class_info.h"

namespace lantern::lua {

bool IsA(const std::type_info& type, std::string_view className) {
    return std::ranges::any_of(ClassOf(type).lineage, [className](const ClassInfo::Ancestor& ancestor) {
        return ancestor.type->name == className || TypeName(*ancestor.type->cppType) == className;
    });
}

}  // namespace lantern::lua
