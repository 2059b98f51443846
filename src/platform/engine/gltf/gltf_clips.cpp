/*
 * Turns the animations of a glTF model into clips. `ReadClip` makes one track for each channel
 * that moves, turns or scales a node, and `ReadTrack` pairs the key times with values converted to
 * the engine's axes. Clips are reached in two ways: `AddModelPlayer` puts them all on a template's
 * root, and `LoadModelClip` picks one by name. Both name clips through `NameOf`, so a name seen in
 * the player also works after the "#".
 */
#include "platform/engine/gltf/gltf_clips.h"

#include <tiny_gltf.h>

#include "base/checked.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/archive/archive.h"
#include "platform/engine/gltf/gltf_model.h"

namespace lantern {
namespace {

struct PoseField {
    std::string_view nameInFile;
    const char* name;
    int places;
    /// Takes a value, or a slope, to our axes.
    Vec4 mirror;
};

// The X axis is mirrored. A position (2, 3, 4) becomes (-2, 3, 4), while a rotation keeps x and w
// and negates y and z. Scales have no direction and stay as they are.
constexpr PoseField poseFields[] = {{"translation", "localPosition", 3, {-1, 1, 1, 0}},
                                    {"rotation", "localRotation", 4, {1, -1, -1, 1}},
                                    {"scale", "localScale", 3, {1, 1, 1, 0}}};

std::vector<Vec4> ReadValues(const GltfModel& model, int accessor, const PoseField& field) {
    const std::vector<float> numbers = model.ReadNumbers(accessor, field.places);
    std::vector<Vec4> values(numbers.size() / field.places, Vec4(0));
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto place = static_cast<int>(i % field.places);
        // The numbers lie end to end: with 3 places, number 7 is place 1 of value 2. Places that a
        // field lacks stay 0.
        values[i / field.places][place] = numbers[i] * field.mirror[place];
    }
    return values;
}

/// Each key has three values: the slope before it, its own, and the slope after it.
ClipTrack SplineTrack(TrackAddress address, const std::vector<float>& times, const std::vector<Vec4>& values,
                      int places) {
    ClipTrack track{.address = std::move(address)};
    for (int place = 0; place < places; ++place) {
        std::vector<Curve::Key> keys;
        for (size_t i = 0; i < times.size(); ++i) {
            // Key 2 takes its slopes from values 6 and 8 and its own value from 7. The curve's key
            // wants the value first, then the two slopes. Each place gets a curve of its own.
            keys.push_back({times[i], values[3 * i + 1][place], values[3 * i][place], values[3 * i + 2][place]});
        }
        track.curves.at(place) = Curve(std::move(keys));
    }
    return track;
}

ClipTrack ReadTrack(const GltfModel& model, int node, const PoseField& field,
                    const tinygltf::AnimationSampler& sampler) {
    TrackAddress address{model.PathOf(node), field.name};
    const auto times = model.Read<float>(sampler.input);
    const auto values = ReadValues(model, sampler.output, field);
    const bool isSpline = sampler.interpolation == "CUBICSPLINE";
    // Both ways of building a track index the values by key, so the counts must agree first: 4
    // times need 12 values for a spline and 4 otherwise.
    if (values.size() != times.size() * (isSpline ? 3 : 1)) {
        throw Error("an animation has {} values for {} times", values.size(), times.size());
    }
    if (isSpline) return SplineTrack(std::move(address), times, values, field.places);

    std::vector<ClipKey> keys;
    for (size_t i = 0; i < times.size(); ++i) {
        // A quaternion and its negative are the same rotation, but blending between keys with a
        // negative dot product goes the long way round. After (0, 0, 0, 1), a key (0, 0, 0, -1) is
        // stored as (0, 0, 0, 1), and nothing turns. The comparison is with the stored key, which
        // may itself have been negated, so the signs stay consistent along the track.
        const bool turnsTheLongWay =
            field.nameInFile == "rotation" && !keys.empty() && glm::dot(keys.back().value, values[i]) < 0;
        keys.push_back({times[i], turnsTheLongWay ? -values[i] : values[i]});
    }
    // Any interpolation other than "STEP" is treated as linear here; splines have already
    // returned.
    return ClipTrack::Through(std::move(address), std::move(keys), field.places,
                              sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear);
}

ClipWrap WrapOf(const tinygltf::Animation& animation) {
    // The wrap is a custom property of the animation in the file. Without it the clip plays once,
    // but an unknown name is an error.
    if (!animation.extras.Has("wrap")) return ClipWrap::Once;
    const auto wrap = EnumFromName<ClipWrap>(animation.extras.Get("wrap").Get<std::string>());
    if (!wrap) throw Error("the wrap of \"{}\" is not Once, Loop or Hold", animation.name);
    return *wrap;
}

std::string NameOf(const GltfModel& model, size_t index) {
    const std::string& name = model.Document().animations[index].name;
    // An unnamed animation goes by its index, so the third one is "clip2".
    return name.empty() ? fmt::format("clip{}", index) : name;
}

std::shared_ptr<AnimationClip> ReadClip(const GltfModel& model, size_t index) {
    const tinygltf::Animation& animation = model.Document().animations[index];
    auto clip = std::make_shared<AnimationClip>(AnimationClip{.name = NameOf(model, index), .wrap = WrapOf(animation)});
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const auto* field = std::ranges::find(poseFields, channel.target_path, &PoseField::nameInFile);
        // Other targets, such as morph weights, are passed over, and the rest of the clip is still
        // read.
        if (field == std::end(poseFields)) continue;
        clip->Add(ReadTrack(model, channel.target_node, *field, At(animation.samplers, channel.sampler)));
    }
    return clip;
}

}  // namespace

void AddModelPlayer(const GltfModel& model, SceneObject& root) {
    const size_t count = model.Document().animations.size();
    // A model without animations gets no player at all.
    if (count == 0) return;
    const auto player = root.Add<AnimationPlayer>();
    for (size_t i = 0; i < count; ++i) player->AddClip(NameOf(model, i), ReadClip(model, i));
    player->defaultClip = NameOf(model, 0);
}

std::shared_ptr<AnimationClip> LoadModelClip(Archive& archive, const std::string& entry) {
    const size_t mark = entry.find('#');
    // Without a "#", `mark` is npos and the whole entry is the model's name. The model comes from
    // the archive's cache, so several clips of one file share it.
    const auto model = archive.Load<GltfModel>(entry.substr(0, mark));
    try {
        for (size_t i = 0; i < model->Document().animations.size(); ++i) {
            // If two animations have the same name, the first is taken.
            if (mark == std::string::npos || NameOf(*model, i) == entry.substr(mark + 1)) return ReadClip(*model, i);
        }
        throw Error("the model has no such animation");
    } catch (const Error& error) {
        // Errors from reading a clip do not say where it came from, so the file and entry are put
        // in front here.
        throw Error("{}: {}", archive.Place(entry), error.what());
    }
}

}  // namespace lantern
