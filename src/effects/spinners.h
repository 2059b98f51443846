#pragma once

#include "base/math.h"
#include "effects/clocks.h"
#include "platform/engine/scene/component.h"

namespace lantern {

/// Turns its object about one of its own axes, from the frame after `delay` seconds. Speeds are degrees a second.
class Spinner : public Component {
public:
    float delay = 0;

protected:
    void Spin(Vec3 degreesPerSecond);

private:
    SecondTimer timer_;
    bool spinning_ = false;
};
BOOST_DESCRIBE_STRUCT(Spinner, (Component), (delay))

struct rotatingX : Spinner {
    float XrotaSpeed = 0;
    void OnFrame() override { Spin(axisRight * XrotaSpeed); }
};
BOOST_DESCRIBE_STRUCT(rotatingX, (Spinner), (XrotaSpeed))

struct rotatingY : Spinner {
    float YrotaSpeed = 0;
    void OnFrame() override { Spin(axisUp * YrotaSpeed); }
};
BOOST_DESCRIBE_STRUCT(rotatingY, (Spinner), (YrotaSpeed))

struct rotatingZ : Spinner {
    float ZrotaSpeed = 0;
    void OnFrame() override { Spin(axisForward * ZrotaSpeed); }
};
BOOST_DESCRIBE_STRUCT(rotatingZ, (Spinner), (ZrotaSpeed))

}  // namespace lantern
