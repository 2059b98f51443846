#pragma once

#include <string>
#include <vector>

#include "platform/widgets/pictures/sprite_widget.h"

namespace lantern {

/// Steps the sprite widget of its object through the atlas's sprites whose names start with a prefix, in the order of
/// their names and in unscaled time.
class UISpriteAnimation : public Component {
public:
    std::string namePrefix;
    int framesPerSecond = 30;
    bool loop = true;
    /// Makes the widget pixel-perfect with every frame.
    bool snap = true;
    /// Plays backwards. A backward step never shows the first frame.
    bool Upend = false;

    void OnFrame() override;

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    /// Plays from the first frame.
    void ResetToBeginning();
    /// Plays from the last frame.
    void ResetToBeginning1();
    int FrameCount();

private:
    void Step();
    void Show();

    Ref<SpriteWidget> sprite_;
    std::vector<std::string> frames_;
    std::weak_ptr<Atlas> listedAtlas_;
    std::string listedPrefix_;
    int index_ = 0;
    float elapsed_ = 0;
    bool playing_ = true;
};
BOOST_DESCRIBE_STRUCT(UISpriteAnimation, (Component),
                      (namePrefix, framesPerSecond, loop, snap, Upend, Play, Pause, IsPlaying, ResetToBeginning,
                       ResetToBeginning1, FrameCount))

}  // namespace lantern
