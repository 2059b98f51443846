/*
 * Gives the readable name of a type without its namespaces or enclosing classes.
 */
#include "base/type_name.h"

#include <boost/core/demangle.hpp>

namespace lantern {

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Looks only before the first template bracket, so that "a::List<b::Item>" becomes
    // "List<b::Item>" and not "Item>".
    const size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace lantern
