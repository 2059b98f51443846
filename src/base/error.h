#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace lantern {

/// The one exception we throw. Its message says what was wrong or missing, and where.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// What a pointer, handle or optional holds; throws, naming `what`, when it holds nothing.
/// The holder must outlive the use of the result.
template <class Holder>
auto& Required(Holder&& holder, std::string_view what) {
    if (!holder) throw Error("{} is absent", what);
    return *holder;
}

}  // namespace lantern
