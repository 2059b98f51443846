#include "data/formations.h"

#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Formations) {
    lua::Facade(state, "Database").Op("Getzhenfascore", &Database::Getzhenfascore);
}

}  // namespace lantern
