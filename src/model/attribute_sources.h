#pragma once

// What the steps of the hero attribute computation share.

#include <array>
#include <cstdint>

#include "model/attribute_ids.h"
#include "model/hero_info.h"

namespace lantern {

/// The four attributes that nearly every source adds to. Tables spell their columns in several ways.
struct MainAttributes {
    static constexpr std::array ids{Attr::hp, Attr::attack, Attr::physicalDefence, Attr::magicDefence};
    std::array<int64_t, ids.size()> values{};

    /// The row's flat additions.
    static MainAttributes Adds(const auto& row) { return {{row.hpAdd, row.atkAdd, row.pDefAdd, row.mDefAdd}}; }
    /// The row's bonuses in 1/10000.
    static MainAttributes Rates(const auto& row) { return {{row.hpRate, row.atkRate, row.pDefRate, row.mDefRate}}; }
    static MainAttributes Of(const auto& row) { return {{row.hp, row.atk, row.pdef, row.mdef}}; }
    /// The row's initial values, grown by `levels` increments.
    static MainAttributes Grown(const auto& row, int64_t levels) {
        MainAttributes grown{
            {row.health + row.hpInc * levels, row.attck + row.atkInc * levels, row.pDefInit + row.pDefInc * levels}};
        if constexpr (requires { row.mDefInit; }) grown.values.back() = row.mDefInit + row.mDefInc * levels;
        return grown;
    }

    MainAttributes& operator+=(const MainAttributes& other) {
        for (size_t i = 0; i < ids.size(); ++i) values[i] += other.values[i];
        return *this;
    }
    friend MainAttributes operator+(MainAttributes a, const MainAttributes& b) { return a += b; }

    void AddTo(AttrSums& sums) const {
        for (size_t i = 0; i < ids.size(); ++i) sums.FindOrAdd(ids[i]) += values[i];
    }
    void AddPercentsTo(AttrSums& sums) const {
        for (size_t i = 0; i < ids.size(); ++i) sums.FindOrAdd(Attr::Percent(ids[i])) += values[i];
    }
};

/// The rows with the ids 1 to `last`: the steps of a ladder that have been climbed.
template <class Table>
List<typename Table::Ptr> RowsUpTo(int last) {
    return Table::All().Where([&](const auto& row) { return row->id >= 1 && row->id <= last; });
}

/// The records of what a position carries, without its empty places and what the player's store lacks.
template <class Ids, class Piece>
HeldList<Piece> Carried(const Ids& ids, const HeldMap<int, Piece>& store) {
    HeldList<Piece> carried;
    for (int id : ids) {
        if (id >= 0 && store.Contains(id)) carried.Add(store.At(id));
    }
    return carried;
}

}  // namespace lantern
