#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace lantern {

/// Sets an environment variable while it lives, or with no value unsets it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* previous = std::getenv(name)) previous_ = previous;
        value ? setenv(name, value->c_str(), /*replace=*/1) : unsetenv(name);
    }
    ~ScopedVariable() { previous_ ? setenv(name_, previous_->c_str(), /*replace=*/1) : unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

}  // namespace lantern
