#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "base/checked.h"

namespace lantern {

/// A list with checked indexes that several owners, scripts among them, can hold.
///
/// It is a handle: a copy names the same items, and `Clone` makes another list. It is never absent; where absent
/// differs from empty, use `std::optional<List<T>>`. Walk a clone when the loop's body can change the list.
template <class T>
class List {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    List() = default;
    List(std::initializer_list<T> items) : List(std::vector<T>(items)) {}
    explicit List(std::vector<T> items) : items_(std::make_shared<std::vector<T>>(std::move(items))) {}
    // Declaring these makes a move copy the handle, so a list that was moved from is still a list.
    List(const List&) = default;
    List& operator=(const List&) = default;

    /// A new list of the items of any range.
    template <class Range>
    static List From(const Range& range) {
        return List(std::vector<T>(std::begin(range), std::end(range)));
    }
    static List Filled(int count, const T& item = {}) { return List(std::vector<T>(std::max(count, 0), item)); }
    List Clone() const { return From(*this); }

    int Count() const { return static_cast<int>(size()); }
    bool HasIndex(int64_t index) const { return index >= 0 && index < Count(); }
    decltype(auto) operator[](int64_t index) { return At(*items_, index); }
    decltype(auto) operator[](int64_t index) const { return At(Items(), index); }
    decltype(auto) Last() { return (*this)[Count() - 1]; }
    decltype(auto) Last() const { return (*this)[Count() - 1]; }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// -1 when the list lacks the item.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void Add(T item) { items_->push_back(std::move(item)); }
    template <class Range>
    void AddRange(const Range& range) {
        const std::vector<T> added(std::begin(range), std::end(range));  // the range may be this very list
        items_->insert(end(), added.begin(), added.end());
    }
    void Insert(int index, T item) { items_->insert(begin() + CheckedIndex(index, size() + 1), std::move(item)); }
    void RemoveAt(int index) { items_->erase(begin() + CheckedIndex(index, size())); }
    /// Removes the first equal item, and answers whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class Predicate>
    int RemoveIf(Predicate predicate) {
        return static_cast<int>(std::erase_if(*items_, predicate));
    }
    void Clear() { items_->clear(); }

    /// A new list of the items that pass.
    template <class Predicate>
    List Where(Predicate predicate) const {
        List passed;
        std::copy_if(begin(), end(), std::back_inserter(passed.Items()), predicate);
        return passed;
    }

    std::vector<T>& Items() { return *items_; }
    const std::vector<T>& Items() const { return *items_; }
    /// Equal for all handles of one list.
    const void* Identity() const { return items_.get(); }

    size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    iterator begin() { return items_->begin(); }
    iterator end() { return items_->end(); }
    const_iterator begin() const { return items_->cbegin(); }
    const_iterator end() const { return items_->cend(); }

    friend bool operator==(const List& a, const List& b)
        requires std::equality_comparable<T>
    {
        return a.Items() == b.Items();
    }

private:
    std::shared_ptr<std::vector<T>> items_ = std::make_shared<std::vector<T>>();
};

}  // namespace lantern
