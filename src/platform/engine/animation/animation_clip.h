#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "platform/engine/scene/curve.h"

namespace lantern {

class Archive;

/// What a clip does at its end. `Once` stops, and leaves things as its last keys have them; `Hold` stays there,
/// playing.
enum class ClipWrap { Once, Loop, Hold };
BOOST_DESCRIBE_ENUM(ClipWrap, Once, Loop, Hold)

/// What a track drives, on the object at `path` below the player.
struct TrackAddress {
    enum class Kind { Field, MaterialValue, TextureOffset, TextureTiling };

    std::string path;
    /// A material property; or "localPosition", "localRotation", "localEuler", "localScale", "active"; or else a
    /// component's field.
    std::string name;
    /// Empty: the first component that has such a field.
    std::string componentClass;
    Kind kind = Kind::Field;

    auto operator<=>(const TrackAddress&) const = default;
};

enum class Interpolation { Linear, Smooth, Step };
BOOST_DESCRIBE_ENUM(Interpolation, Linear, Smooth, Step)

struct ClipKey {
    float time = 0;
    /// A number, switch, vector, colour or rotation (x, y, z, w), in its first places.
    Vec4 value{};
};

struct ClipTrack {
    static constexpr int mostPlaces = 4;

    /// A track through the first `places` numbers of each key.
    static ClipTrack Through(TrackAddress address, std::vector<ClipKey> keys, int places,
                             Interpolation interpolation = Interpolation::Linear);

    TrackAddress address;
    /// One for each place of the value. A place without keys is left alone.
    std::array<Curve, mostPlaces> curves;
};

/// A named message to the player's own object.
struct ClipEvent {
    float time = 0;
    std::string message;
    std::any argument;
};

/// Values and events over time. It binds by relative path, so any tree with the same names can play it.
class AnimationClip {
public:
    /// A JSON file (see docs/animation.md), or "model.glb#name". It is named after the file or the part.
    static std::shared_ptr<AnimationClip> Load(Archive& archive, const std::string& entry);

    // These lengthen the clip as far as they reach.
    void Add(ClipTrack track);
    void Add(ClipEvent event);

    std::string name;
    ClipWrap wrap = ClipWrap::Once;
    /// In seconds.
    float length = 0;
    std::vector<ClipTrack> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

}  // namespace lantern
