#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "base/describe.h"
#include "base/list.h"
#include "base/ordered_map.h"
#include "base/ref.h"

namespace lantern {

/// Which copy stands for which object or component of a tree that is being copied.
class CopyMap {
public:
    void Add(const Referable& source, Referable& copy) { copies_.emplace(&source, &copy); }

    template <Described T>
    void CopyFields(T& from, T& to) const {
        ForEachField<T>([&]<class Field>(Field) {
            if constexpr (Field::writable) Field::Set(to, Copied<typename Field::Type>(Field::Get(from)));
        });
    }

private:
    /// References into the tree move to the copy, containers are new ones, and assets stay shared.
    template <class T>
    T Copied(T value) const {
        if constexpr (isInstanceOf<T, Ref>) {
            const auto found = copies_.find(value.Get());
            if (found != copies_.end()) return static_cast<typename T::element_type*>(found->second);
        } else if constexpr (isInstanceOf<T, List>) {
            return T(Copied(value.Items()));
        } else if constexpr (isInstanceOf<T, std::vector>) {
            for (auto&& item : value) item = Copied<typename T::value_type>(item);
        } else if constexpr (isInstanceOf<T, OrderedMap>) {
            value = value.Clone();
            for (auto& entry : value) entry.second = Copied(entry.second);
        } else if constexpr (isInstanceOf<T, std::optional>) {
            if (value) return Copied(*value);
        } else if constexpr (Described<T>) {
            CopyFields(value, value);
        }
        return value;
    }

    std::unordered_map<const Referable*, Referable*> copies_;
};

}  // namespace lantern
