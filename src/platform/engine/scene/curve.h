#pragma once

#include <vector>

namespace lantern {

class Json;

/// A value over time: cubic between its keys, and level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    /// From (0, 0) to (1, 1).
    static Curve Linear();
    static Curve EaseInOut();

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

/// A list of keys: `[time, value]`, which heads straight for its neighbours, or `[time, value, inSlope, outSlope]`.
void FromJson(const Json& json, Curve& curve);

}  // namespace lantern
