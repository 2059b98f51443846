#pragma once

#include "base/singleton.h"
#include "model/game_data.h"

namespace lantern {

/// The session root. Throws when there is none: before the first log-in request and after the return to the log-in.
/// Any call into a script can drop the root, so hold the answer in a variable when you use it across one.
Held<GameData> Session();

/// Graphics settings that scripts may keep in `Database.blobal`.
struct GlobalData {
    int graphics = 0;
    bool shadow = false;
};
BOOST_DESCRIBE_STRUCT(GlobalData, (), (graphics, shadow))

namespace Database {

/// The static fields of `Database`.
struct Fields : Singleton<Fields> {
    Held<GameData> game;  ///< empty while there is no session
    Held<GlobalData> blobal = Hold(GlobalData{});
};

/// Creates the root, unless there is one.
void OnEnterGame();
/// Drops the root. Whoever holds it, or a record of it, can go on reading that.
void OnExitGame();

inline bool HasSession() {
    return Fields::Instance().game != nullptr;
}

}  // namespace Database

}  // namespace lantern
