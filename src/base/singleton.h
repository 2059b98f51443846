#pragma once

#include <cstddef>

namespace lantern {

/// Owns the singletons made while it lives and destroys them, the latest first. The application holds one, and so
/// does every test.
class SingletonScope {
public:
    SingletonScope();
    ~SingletonScope();
    SingletonScope(const SingletonScope&) = delete;
    SingletonScope& operator=(const SingletonScope&) = delete;

    /// Hands a singleton's destruction to the innermost scope; without any, it lives as long as the process.
    static void Adopt(void (*destroy)());

private:
    size_t firstOwned_;
};

/// Gives `T` an `Instance()` that is made on first use. State that would be static belongs in one of these, so that
/// every run starts clean. A constructor may reach its own `Instance()`.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) Create();
        return static_cast<T&>(*instance_);
    }
    /// The instance if it exists; for destructors, which must not bring one back.
    static T* Existing() { return static_cast<T*>(instance_); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() { instance_ = this; }
    ~Singleton() { instance_ = nullptr; }

private:
    static void Create() {
        new T();
        SingletonScope::Adopt([] { delete Existing(); });
    }

    static inline Singleton* instance_ = nullptr;
};

}  // namespace lantern
