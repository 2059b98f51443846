/*
 * Builds battle records as text, from single entries up to rounds and role lists. Tests join the
 * returned strings by plain concatenation, roles first and then steps, to make up one wave.
 */
#pragma once

// Pieces of battle records, in text format.

#include <string>
#include <vector>

#include "base/text.h"
#include "battle/record.h"

namespace lantern {

inline std::string Entry(RecordType type, int position, int64_t delta, int64_t last = 0,
                         const std::vector<int>& targets = {}) {
    return fmt::format("attacks {{ type: {} position: {} delta: {} last: {} defender: [{}] }}", static_cast<int>(type),
                       position, delta, last, Join(targets, ","));
}

// The skill travels in the entry's delta field, and last stays 0.
inline std::string Cast(int position, int skill, const std::vector<int>& targets) {
    return Entry(RecordType::ATK, position, skill, 0, targets);
}

/// Every role starts with 100 hp.
inline std::string HpFallsTo(int position, int hp) {
    // For example, HpFallsTo(6, 30) writes delta -70 and last 30.
    return Entry(RecordType::HP_CHANGE, position, hp - 100, hp);
}

inline std::string Step(const std::string& entries) {
    return "rounds {" + entries + "}";
}

/// `side` is "attacker" or "defender".
inline std::string Roles(const std::string& side, int roleId, const std::vector<int>& positions) {
    // Two positions give two blocks in a row, and no positions give an empty string.
    std::string roles;
    for (const int position : positions) {
        roles += fmt::format("{} {{ position: {} roleId: {} fullHP: 100 initHP: 100 }}", side, position, roleId);
    }
    return roles;
}

}  // namespace lantern
