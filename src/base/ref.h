#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>

namespace lantern {

/// The base of what has one owner and is known to everybody else through `Ref`: scene objects and components.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

    bool IsAlive() const { return *slot_ != nullptr; }

protected:
    /// Turns every `Ref` to this false.
    void Expire() { *slot_ = nullptr; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<Referable*> slot_ = std::make_shared<Referable*>(this);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type, bool destroyed);

/// A weak handle: false when unset or once its target is destroyed, and throwing `Error` when used then.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : slot_(target ? static_cast<const Referable*>(target)->slot_ : nullptr) {}
    template <class Derived>
        requires std::derived_from<Derived, Referable> && std::convertible_to<Derived*, T*>
    Ref(Derived& target) : Ref(static_cast<T*>(&target)) {}
    template <class Derived>
        requires(!std::same_as<Derived, T>) && std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : slot_(other.slot_) {}

    explicit operator bool() const { return slot_ && *slot_; }
    /// Null when the handle is false. Keep the pointer no longer than the frame.
    T* Get() const { return slot_ ? static_cast<T*>(*slot_) : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowEmptyRef(typeid(T), slot_ != nullptr);
        return static_cast<T*>(*slot_);
    }

    /// The same target as another class; false when it is none of that class.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    /// Equal for all handles of one target, also after its destruction; null when unset.
    const void* Identity() const { return slot_.get(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.slot_ == b.slot_; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    template <class Other>
    friend class Ref;

    std::shared_ptr<Referable*> slot_;
};

}  // namespace lantern

template <class T>
struct std::hash<lantern::Ref<T>> {
    size_t operator()(const lantern::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
