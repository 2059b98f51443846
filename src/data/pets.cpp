/*
 * Scores the player's pets by quality and stars, and finds the next collection bonus for a total
 * score.
 */
#include "data/pets.h"

#include "config/rows/pet.h"
#include "data/session.h"
#include "model/pet.h"

namespace lantern::Database {

int GetPetScore(int petid) {
    const auto pet = Session()->petPackInfo->pets.ValueOr(petid);
    const auto kind = pet ? ConfigPet::Find(petid) : nullptr;
    // The rules are numbered one below the quality. A base of 100 with 20 per star gives 160 at 3
    // stars.
    const auto rule = kind ? ConfigPetScore::Find(kind->quality - 1) : nullptr;
    // A record that lacks the star scores as a pet of no stars.
    return rule ? rule->baseScore + rule->starScore * EntryOf(pet->attrs, PetInfo::starEntry).value_or(0) : 0;
}

int GetAllPetPackScore() {
    int score = 0;
    for (int petid : Session()->petPackInfo->pets.Keys()) score += GetPetScore(petid);
    return score;
}

int GetPetScoreNextlevel(int score) {
    for (const auto& row : ConfigPetScoreAttr::All()) {
        // A score that just meets a row has passed it: with rows at 100 and 200, a score of 100
        // answers the second.
        if (row->score > score) return row->id;
    }
    return ConfigPetScoreAttr::Count();
}

}  // namespace lantern::Database
