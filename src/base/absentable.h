#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

namespace lantern {

template <class T>
class Absentable;

/// What sets an `Absentable<T>`: anything that makes a `T`, but another `Absentable`, which is copied as it is.
template <class Value, class T>
concept Given = !std::same_as<std::remove_cvref_t<Value>, Absentable<T>> && std::convertible_to<Value, T>;

/// A value that is absent until something sets it. Scripts read an absent one as nil, so they can tell "not given yet"
/// from "given empty"; C++ reads it as the empty value of its type, and need not ask.
template <class T>
class Absentable {
public:
    Absentable() = default;
    // `Given` leaves copies and moves to the constructors of their own, which the lint cannot see.
    template <Given<T> Value>
    Absentable(Value&& value)  // NOLINT(*-explicit-*,bugprone-forwarding-reference-overload)
        : value_(std::forward<Value>(value)), present_(true) {}
    template <Given<T> Value>
    Absentable& operator=(Value&& value) {
        return *this = T(std::forward<Value>(value));
    }
    /// Also takes a braced list.
    Absentable& operator=(T value) {
        value_ = std::move(value);
        present_ = true;
        return *this;
    }

    bool IsPresent() const { return present_; }
    /// The value, to change in place: one that was absent is now there, and empty.
    T& Edit() {
        present_ = true;
        return value_;
    }

    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    decltype(auto) operator[](auto index) const
        requires requires(const T& value) { value[index]; }
    {
        return value_[index];
    }
    auto begin() const
        requires requires(const T& value) { value.begin(); }
    {
        return value_.begin();
    }
    auto end() const
        requires requires(const T& value) { value.end(); }
    {
        return value_.end();
    }

    friend bool operator==(const Absentable& absentable, const T& value) { return absentable.value_ == value; }

private:
    T value_{};
    bool present_ = false;
};

}  // namespace lantern
