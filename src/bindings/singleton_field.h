#pragma once

namespace lantern {

/// For `Facade::Variable`: a field of a singleton, which scripts read and write live.
template <class T, class Owner>
auto FieldOfInstance(T Owner::*field) {
    return [field]() -> T& { return Owner::Instance().*field; };
}

}  // namespace lantern
