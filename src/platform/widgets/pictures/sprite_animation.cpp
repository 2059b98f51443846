/*
 * Moves a SpriteWidget's sprite name through a sorted list of frame names. OnFrame turns elapsed
 * time into whole steps, Step moves the index and deals with the ends, and Show writes the name.
 * FrameCount also rebuilds the list when the atlas or the prefix has changed, so Show calls it
 * before reading frames_.
 */
#include "platform/widgets/pictures/sprite_animation.h"

#include "base/sort.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(UISpriteAnimation);

void UISpriteAnimation::OnFrame() {
    if (!playing_ || FrameCount() < 2 || framesPerSecond < 1) return;
    const float frameLength = 1.0F / static_cast<float>(framesPerSecond);
    // A stall counts for one second at most, which bounds the steps made at once.
    elapsed_ += std::min(Time::UnscaledDelta(), 1.0F);
    // With a frame length of 0.1, an elapsed 0.25 gives 2 steps and leaves 0.05.
    const int steps = std::max(CeilToInt(elapsed_ / frameLength) - 1, 0);
    elapsed_ -= static_cast<float>(steps) * frameLength;
    for (int i = 0; i < steps && playing_; ++i) Step();
}

void UISpriteAnimation::ResetToBeginning() {
    playing_ = true;
    index_ = 0;
    Show();
}

void UISpriteAnimation::ResetToBeginning1() {
    playing_ = true;
    index_ = FrameCount() - 1;
    Show();
}

// The list follows the prefix and the atlas, which is often bound only after the animation has begun.
int UISpriteAnimation::FrameCount() {
    if (!sprite_) sprite_ = Object().Get<SpriteWidget>();
    const std::shared_ptr<Atlas> atlas = sprite_ ? sprite_->GetAtlas() : nullptr;
    if (!atlas) return 0;
    if (atlas != listedAtlas_.lock() || namePrefix != listedPrefix_) {
        listedAtlas_ = atlas;
        listedPrefix_ = namePrefix;
        frames_.clear();
        for (const AtlasSprite& sprite : atlas->Sprites()) {
            if (sprite.name.starts_with(namePrefix)) frames_.push_back(sprite.name);
        }
        Sort(frames_);
    }
    return static_cast<int>(frames_.size());
}

void UISpriteAnimation::Step() {
    index_ += Upend ? -1 : 1;
    if (Upend ? index_ <= 0 : index_ >= FrameCount()) {
        index_ = Upend ? FrameCount() - 1 : 0;
        // Without looping, the index is already back at its start, but Show is skipped and the
        // final frame stays visible.
        playing_ = loop;
    }
    if (playing_) Show();
}

void UISpriteAnimation::Show() {
    if (FrameCount() == 0) return;
    // A new atlas or prefix may list fewer frames than before.
    index_ = std::clamp(index_, 0, FrameCount() - 1);
    sprite_->spriteName = At(frames_, index_);
    if (snap) sprite_->MakePixelPerfect();
}

}  // namespace lantern
