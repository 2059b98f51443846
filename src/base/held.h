#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "base/error.h"
#include "base/type_name.h"

namespace lantern {

/// A `shared_ptr` that throws `Error` when it is used while empty: for what a message may lack or a script may clear.
template <class T>
class Held : public std::shared_ptr<T> {
public:
    Held() = default;
    Held(std::nullptr_t) {}
    Held(std::shared_ptr<T> target) : std::shared_ptr<T>(std::move(target)) {}
    template <class Other>
        requires(!std::same_as<Other, T>) && std::convertible_to<Other*, T*>
    Held(std::shared_ptr<Other> target) : std::shared_ptr<T>(std::move(target)) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) throw Error("a {} is absent", TypeName<T>());
        return this->get();
    }
};

/// A new object with one holder: `Hold(DungeonInfo{.bid = 101})`.
template <class T>
Held<T> Hold(T value) {
    return std::make_shared<T>(std::move(value));
}

}  // namespace lantern
