/*
 * Queues texts and scrolls them through a single label. `info` doubles as the busy flag: while it
 * is empty, `AddText` starts the new text at once and `OnFrame` does nothing. `ShowNext` moves on
 * to the next text, or clears the flag and hides the object.
 */
#include "ui/notices/rolling_info.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr float leftEdge = -360;

}  // namespace

REGISTER_COMPONENT(RollingInfo);

void RollingInfo::AddText(const std::string& text) {
    infoList_.push_back(text);
    if (info.empty()) ShowNext();
}

void RollingInfo::SetText(std::string text) {
    Object().SetActive(true);
    label->text = info = std::move(text);
    endX = leftEdge - static_cast<float>(label->Width());
    MoveLabelTo(startX);
}

void RollingInfo::OnFrame() {
    if (info.empty()) return;
    // The speed is per second: at 100, a frame of 0.02 s moves the label 2 units left.
    const float x = label->Object().LocalPosition().x - Time::Delta() * moveSpeed;
    MoveLabelTo(x);
    if (x + static_cast<float>(label->Width()) < endX) ShowNext();
}

void RollingInfo::ShowNext() {
    if (infoList_.empty()) {
        info.clear();
        MoveLabelTo(startX);
        return Object().SetActive(false);
    }
    SetText(std::move(infoList_.front()));
    infoList_.pop_front();
}

void RollingInfo::MoveLabelTo(float x) const {
    const Vec3 place = label->Object().LocalPosition();
    label->Object().SetLocalPosition({x, place.y, place.z});
}

}  // namespace lantern
