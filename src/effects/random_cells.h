#pragma once

// The family that flashes random cells of a sheet. A member chooses its clock by its base, and its renderer and the
// reach of its draws in its constructor.

#include "effects/clocks.h"
#include "effects/effect.h"
#include "effects/material_access.h"

namespace lantern {

/// Whether a draw may go one past the sheet. It then shows the first row or column, which so comes twice as often.
enum class CellReach { Within, ExtraRow, ExtraRowAndColumn };

class RandomCell : public Effect {
public:
    int UCount = 1;
    int VCount = 1;
    std::string TexName{mainTexture};

protected:
    explicit RandomCell(RendererFinder findRenderer, CellReach reach = CellReach::ExtraRow)
        : findRenderer_(findRenderer), reach_(reach) {}

    void Start() override;
    /// Shows a random cell, and then does the member's own work.
    void Draw();
    virtual void AfterCell() {}

    Held<Material> material_;

private:
    RendererFinder findRenderer_;
    CellReach reach_;
};
BOOST_DESCRIBE_STRUCT(RandomCell, (Effect), (UCount, VCount, TexName))

class CellBySteps : public RandomCell {
public:
    int RandTime = 20;

    void OnFixedStep() override {
        if (counter_.Tick(RandTime)) Draw();
    }

protected:
    using RandomCell::RandomCell;

private:
    StepCounter counter_;
};
BOOST_DESCRIBE_STRUCT(CellBySteps, (RandomCell), (RandTime))

struct TimedCell : RandomCell {
    float RandTime;

    TimedCell(RendererFinder findRenderer, float period, CellReach reach = CellReach::ExtraRow)
        : RandomCell(findRenderer, reach), RandTime(period) {}
};
BOOST_DESCRIBE_STRUCT(TimedCell, (RandomCell), (RandTime))

/// Ticks its timer in the frame step.
template <class Timer>
class CellBy : public TimedCell {
public:
    using TimedCell::TimedCell;

    void OnFrame() override {
        if (timer_.Tick(RandTime)) Draw();
    }

private:
    Timer timer_;
};

}  // namespace lantern
