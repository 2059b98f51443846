#pragma once

#include <array>

#include "base/singleton.h"
#include "platform/engine/scene/running_set.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

class Panel;
class Widget;

/// Hands the running widgets to their panels when the frame is laid out.
class WidgetSystem : public Singleton<WidgetSystem> {
public:
    WidgetSystem();

    void Join(Widget& widget);
    void Join(Panel& panel);
    /// A widget or panel has come or gone, so others may have a new one above them.
    void NoteNewStructure() { structureIsNew_ = true; }
    /// A font has dropped its glyphs, perhaps under labels that were already laid out in this frame.
    void NoteStaleGlyphs() { glyphsAreStale_ = true; }

private:
    void LayOut();
    Panel& PanelOfLooseWidgets(int layer);

    RunningSet<Widget> widgets_;
    RunningSet<Panel> panels_;
    std::array<Ref<Panel>, layerCount> loosePanels_;
    bool structureIsNew_ = false;
    bool glyphsAreStale_ = false;
};

}  // namespace lantern
