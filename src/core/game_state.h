#pragma once

#include "base/describe.h"

namespace lantern {

class LoadManagerEx;

BOOST_DEFINE_ENUM_CLASS(GameStatus, SPLASH, PRELOAD, UPDATE, LOADING, LOGIN, Open, CHANGE, HOME, BATTLE, ARENA, OPERA,
                        SPECIALUI, MANOR, MAX_STATUS)

/// The feature scenes of `SPECIALUI`.
BOOST_DEFINE_ENUM_CLASS(SpecialUIs, ARMYGROUPTOWER, FAIRYLAND, DART, PENGLAI, BUZHENG, GUILD, GETCARD)

/// One of the thirteen states of the client. As it stands it does nothing, which serves `PRELOAD` and `OPERA`.
class GameState {
public:
    explicit GameState(GameStatus status) : type(status) {}
    virtual ~GameState() = default;

    const GameStatus type;

    virtual bool CanSwitch(GameStatus /*prev*/) const { return true; }
    /// What `CHANGE` must load before it enters this state.
    virtual void QueueAssets(LoadManagerEx& /*batch*/) {}
    virtual void Enter(GameStatus /*prev*/) {}
    virtual void Exit(GameStatus /*next*/) {}
    /// The player is thrown back to the log-in: ends what goes on, while the session and the windows still stand.
    virtual void Abandon() {}
    /// The connection is back after a drop: sends again what could not go while it was down.
    virtual void Reconnected() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
};
BOOST_DESCRIBE_STRUCT(GameState, (), (type))

}  // namespace lantern
