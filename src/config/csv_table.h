#pragma once

#include <memory>
#include <utility>

#include "base/ordered_map.h"
#include "base/singleton.h"

namespace lantern {

/// The rows of one row class by key, in the order in which the keys first appeared. Empty until it is loaded.
template <class K, class T>
class CSVTable : public Singleton<CSVTable<K, T>> {
public:
    using RowPtr = std::shared_ptr<const T>;
    using Rows = OrderedMap<K, RowPtr>;

    /// Null when there is no such row.
    RowPtr getDataById(const K& id) const { return dataDict_.ValueOr(id); }
    bool containsId(const K& id) const { return dataDict_.Contains(id); }
    int getDataCount() const { return dataDict_.Count(); }
    const Rows& Data() const { return dataDict_; }

    /// Whoever holds earlier rows keeps them, unchanged.
    void Replace(Rows rows) {
        dataDict_ = std::move(rows);
        ++loadCount_;
    }
    int LoadCount() const { return loadCount_; }

private:
    Rows dataDict_;
    int loadCount_ = 0;
};

}  // namespace lantern
