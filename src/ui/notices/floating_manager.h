#pragma once

#include <deque>
#include <string>

#include "ui/notices/floating_info.h"

namespace lantern {

/// Runs the notes: lines that rise in a column one after another, and fixed notices that hold and fade.
class FloatingManager : public Component {
public:
    /// The texts that wait to rise, the oldest first.
    std::deque<std::string> strList;

    void Add(std::string text) { strList.push_back(std::move(text)); }
    Ref<FloatingInfo> Create(const std::string& text, bool addToFixed);

    void OnFixedStep() override;
    void OnFrame() override;

private:
    /// The newest first.
    using Notes = std::deque<Ref<FloatingInfo>>;

    void StartNextLine();
    /// Steps the notes, and takes out the oldest when the time of any is up.
    static Ref<FloatingInfo> StepPhase(Notes& notes, float seconds);

    Notes fadeInQueue_, stopShowQueue_, fadeOutQueue_;
    Notes infoList_;
    /// The seconds until another line may start.
    float next_ = 0;
    /// Of the column.
    float speed_ = 0;
};
BOOST_DESCRIBE_STRUCT(FloatingManager, (Component), ())

}  // namespace lantern
