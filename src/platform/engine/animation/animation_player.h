#pragma once

#include <deque>
#include <map>

#include "base/ordered_map.h"
#include "platform/engine/animation/clip_playback.h"
#include "platform/engine/animation/track_target.h"

namespace lantern {

using NamedClips = OrderedMap<std::string, std::shared_ptr<AnimationClip>>;

/// Plays clips on its object's tree, in scaled time. A name that it does not hold is harmless everywhere: nothing
/// happens, and lengths and speeds read 0. It stops when it stops running.
class AnimationPlayer : public Component {
public:
    static constexpr float usualFade = 0.3F;

    /// The name of the clip that `Play()` plays.
    std::string defaultClip;
    /// Plays the default clip whenever it begins to run idle.
    bool playAutomatically = true;

    // Clips, in the order in which they were added.

    NamedClips Clips() const;
    void SetClips(const NamedClips& named);
    /// Replaces, and stops, a clip of that name. Null adds nothing.
    void AddClip(const std::string& name, std::shared_ptr<AnimationClip> clip);
    void RemoveClip(const std::string& name);
    bool HasClip(const std::string& name) const { return FindState(name) != nullptr; }
    std::shared_ptr<AnimationClip> Clip(const std::string& name) const;
    /// In seconds, at speed 1.
    float Length(const std::string& name) const;

    // Speeds belong to this player alone, and count for playing and queued clips too.

    float Speed(const std::string& name) const;
    void SetSpeed(const std::string& name, float speed);
    void SetAllSpeeds(float speed);
    void MultiplyAllSpeeds(float factor);

    // These end the other clips and empty the queue. A clip that is playing already goes on, without a restart.

    void Play() { Play(defaultClip); }
    void Play(const std::string& name) { CrossFade(name, 0); }
    void CrossFade(const std::string& name, float seconds = usualFade);

    // A queued clip starts from its beginning once those before it end, which a loop never does. A fade begins so
    // much earlier. `speedFactor` counts for this one run.

    void PlayQueued(const std::string& name) { CrossFadeQueued(name, 0); }
    void CrossFadeQueued(const std::string& name, float seconds = usualFade, float speedFactor = 1);

    // What a clip has moved stays where it is.

    void Stop();
    void Stop(const std::string& name);

    bool IsPlaying() const { return !playing_.empty() || !queue_.empty(); }
    bool IsPlaying(const std::string& name) const;

    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override { Stop(); }

    static constexpr Property clips{&AnimationPlayer::Clips, &AnimationPlayer::SetClips};

private:
    struct Queued {
        std::shared_ptr<ClipState> state;
        float fade;
        float speedFactor;
    };

    std::shared_ptr<ClipState> FindState(const std::string& name) const;
    ClipPlayback NewPlayback(std::shared_ptr<ClipState> state, float speedFactor);
    /// Fades `playback` in and all others out.
    void Lead(ClipPlayback playback, float fade);
    void StartQueuedIfDue();

    std::vector<std::shared_ptr<ClipState>> states_;
    /// The last one leads.
    std::vector<ClipPlayback> playing_;
    std::deque<Queued> queue_;
    /// Never shrinks: playbacks point into it.
    std::map<TrackAddress, TrackTarget> targets_;
};
BOOST_DESCRIBE_STRUCT(AnimationPlayer, (Component),
                      (defaultClip, playAutomatically, clips, (void())Play, (void(const std::string&))Play,
                       (void())Stop, (void(const std::string&))Stop, PlayQueued))

}  // namespace lantern
