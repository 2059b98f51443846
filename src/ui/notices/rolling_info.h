#pragma once

#include <deque>

#include "ui/notices/text_strip.h"

namespace lantern {

/// The banner that scrolls broadcasts from right to left, one after another. It is hidden while it has none.
class RollingInfo : public TextStrip {
public:
    /// The text that is scrolling.
    std::string info;
    float startX = 360;
    float endX = -360;
    float moveSpeed = 100;

    /// An empty text is ignored.
    void AddText(const std::string& text);
    void SetText(std::string text);

    void OnFrame() override;

private:
    void ShowNext();
    void MoveLabelTo(float x) const;

    std::deque<std::string> infoList_;
};
BOOST_DESCRIBE_STRUCT(RollingInfo, (TextStrip), (info, startX, endX, moveSpeed, AddText))

}  // namespace lantern
