/*
 * Lays out the widgets in each frame: it locates those whose surroundings or pose have changed,
 * groups them by panel, and has each panel update with its group. Joining and leaving only raise a
 * flag, so many changes in a frame cost one full relocation.
 */
#include "platform/widgets/widget_system.h"

#include <unordered_map>

#include "base/checked.h"
#include "platform/engine/scene/world.h"
#include "platform/widgets/panel.h"

namespace lantern {

WidgetSystem::WidgetSystem() {
    World::Instance().EveryFrame(FrameStage::Layout, [this] {
        LayOut();
        // The second pass runs at most once. If glyphs are dropped during it, the flag stays up
        // for the next frame.
        if (std::exchange(glyphsAreStale_, false)) LayOut();
    });
}

void WidgetSystem::Join(Widget& widget) {
    widgets_.Join(widget);
    NoteNewStructure();
}

void WidgetSystem::Join(Panel& panel) {
    panels_.Join(panel);
    NoteNewStructure();
}

void WidgetSystem::LayOut() {
    // Lowered before the work, so a change noted during this pass is kept for the next one.
    const bool relocateAll = std::exchange(structureIsNew_, false);
    std::unordered_map<const Panel*, std::vector<Widget*>> members;
    for (Widget* widget : widgets_.All()) {
        if (relocateAll || widget->locatedPose_ != widget->Object().PoseVersion()) widget->Locate();
        members[widget->panel_ ? widget->panel_.Get() : &PanelOfLooseWidgets(widget->Object().Layer())].push_back(
            widget);
    }
    // `members[panel]` makes an empty list for a panel without widgets, so that panel is updated
    // too.
    for (Panel* panel : panels_.All()) panel->Update(members[panel]);
}

// It stays at the origin, so its space is the world's.
Panel& WidgetSystem::PanelOfLooseWidgets(int layer) {
    Ref<Panel>& panel = At(loosePanels_, layer);
    if (!panel) {
        const auto holder = SceneObject::Create("LooseWidgets");
        holder->KeepAcrossScenes();
        holder->SetLayer(layer);
        panel = holder->Add<Panel>();
    }
    return *panel;
}

}  // namespace lantern
