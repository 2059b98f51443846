#pragma once

#include <optional>
#include <type_traits>

#include "base/error.h"
#include "base/singleton.h"
#include "config/map_list.h"

namespace lantern {

/// The rows of `T` in lists by the column `filedBy`, each list ascending by the column `order` or, without one, in
/// table order. When `filedBy` is a list, a row is filed under each of its entries above 0.
///
/// The first query builds the index, and it keeps those rows even when the table is loaded again.
template <class T, auto filedBy, int T::*order = nullptr>
class GroupedIndex {
public:
    using Ptr = typename T::Ptr;

    std::optional<List<Ptr>> Get(int group) const { return Groups().Get(group); }
    List<Ptr> SafeGet(int group) const { return Groups().SafeGet(group); }
    List<int> GetKList() const { return Groups().GetKList(); }

    /// Null for an unknown group and beyond the end of a list; an index below 0 is the caller's mistake.
    Ptr AtIndex(int group, int index) const {
        if (index < 0 && Get(group)) throw Error("the index {} into the rows of group {} is below 0", index, group);
        return Groups().Get(group, index).value_or(nullptr);
    }
    /// Positions count from 1.
    Ptr AtPosition(int group, int position) const { return AtIndex(group, position - 1); }

private:
    struct Built : Singleton<Built> {
        Built() {
            for (const Ptr& row : T::All()) File(row, (*row).*filedBy);
            if constexpr (order != nullptr) {
                groups.Sort([](const Ptr& a, const Ptr& b) { return (*a).*order <=> (*b).*order; });
            }
        }

        void File(const Ptr& row, int group) { groups.Add(group, row); }
        void File(const Ptr& row, const List<int>& entries) {
            for (const int entry : entries) {
                if (entry > 0) File(row, entry);
            }
        }

        MapList<int, Ptr> groups;
    };

    static const MapList<int, Ptr>& Groups() { return Built::Instance().groups; }
};

}  // namespace lantern
