#pragma once

#include "platform/engine/scene/component.h"

namespace lantern {

/// A behaviour that takes what it works on in `Start`. When its template lacks some of that, it says so once and
/// switches itself off, instead of failing in every frame.
class Effect : public Component {
public:
    void OnStart() final;

protected:
    virtual void Start() = 0;
};
BOOST_DESCRIBE_STRUCT(Effect, (Component), ())

}  // namespace lantern
