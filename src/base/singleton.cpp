/*
 * Keeps one stack of destroy functions for the whole process; a scope notes its height when built
 * and unwinds back to that height when it ends.
 */
#include "base/singleton.h"

#include <vector>

namespace lantern {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

}  // namespace

SingletonScope::SingletonScope() : firstOwned_(Destructors().size()) {}

SingletonScope::~SingletonScope() {
    while (Destructors().size() > firstOwned_) {
        const auto destroy = Destructors().back();
        // Popped before the call, since a destructor that makes another singleton pushes onto this
        // stack; the loop then destroys that one too.
        Destructors().pop_back();
        destroy();
    }
}

void SingletonScope::Adopt(void (*destroy)()) {
    Destructors().push_back(destroy);
}

}  // namespace lantern
