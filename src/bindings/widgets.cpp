// The widget toolkit. Its handlers are not described, so they are listed here.

#include "platform/lua/binding.h"
#include "platform/widgets/layout/anchor.h"
#include "platform/widgets/layout/grid.h"
#include "platform/widgets/layout/table.h"
#include "platform/widgets/motion/tween.h"
#include "platform/widgets/pictures/sprite_animation.h"
#include "platform/widgets/pictures/texture_widget.h"
#include "platform/widgets/pointer/buttons.h"
#include "platform/widgets/pointer/drag_drop_item.h"
#include "platform/widgets/pointer/joystick.h"
#include "platform/widgets/pointer/scroll_view.h"
#include "platform/widgets/text/input_field.h"

namespace lantern {

// Most widget classes need only the line that names them. Members are added by hand where a script
// has to reach more, such as LinkAt on labels.
SCRIPT_BINDINGS(Widgets) {
    lua::Enum<Pivot>(state, "Pivot");
    lua::Enum<SpriteType>(state, "SpriteType");
    lua::Enum<FillDirection>(state, "FillDirection");
    lua::Enum<Overflow>(state, "Overflow");
    lua::Enum<TextAlignment>(state, "TextAlignment");
    lua::Enum<Clipping>(state, "Clipping");
    lua::Class<Widget>(state, "Widget");
    lua::Class<Panel>(state, "Panel");
    lua::Class<SpriteWidget>(state, "SpriteWidget");
    lua::Class<TextureWidget>(state, "TextureWidget");
    lua::Class<UISpriteAnimation>(state, "UISpriteAnimation");
    lua::Class<Label>(state, "Label").Method("LinkAt", &Label::LinkAt);
    // Field takes a pointer to a data member, so a handler belongs to one widget object: setting
    // onChange on one input field leaves the others alone.
    lua::Class<InputField>(state, "InputField")
        .Field("onChange", &InputField::onChange)
        .Field("onSubmit", &InputField::onSubmit);
}

// The layout types add no handlers, so naming them is enough.
SCRIPT_BINDINGS(WidgetLayout) {
    lua::Enum<AnchorSide>(state, "AnchorSide");
    lua::Class<Anchor>(state, "Anchor");
    lua::Class<Grid>(state, "Grid");
    lua::Class<Table>(state, "Table");
}

// Pointer input is where most of the handlers are. A new handler member on one of these classes
// needs its own Field line here before it can be used like the ones below.
SCRIPT_BINDINGS(WidgetPointers) {
    lua::Class<ClickListener>(state, "ClickListener").Field("onClick", &ClickListener::onClick);
    lua::Class<Button>(state, "Button");
    lua::Class<ClickSound>(state, "ClickSound");
    lua::Class<DragDropItem>(state, "DragDropItem");
    lua::Class<DragScrollRelay>(state, "DragScrollRelay");
    // The script names repeat the C++ member names exactly, so renaming a member means changing
    // the string only if scripts change too.
    lua::Class<ScrollView>(state, "ScrollView")
        .Field("onDragStarted", &ScrollView::onDragStarted)
        .Field("onDragFinished", &ScrollView::onDragFinished)
        .Field("onMomentumMove", &ScrollView::onMomentumMove)
        .Field("onStoppedMoving", &ScrollView::onStoppedMoving)
        .Field("onDragBottom", &ScrollView::onDragBottom);
    lua::Class<Joystick>(state, "Joystick")
        .Field("onMoveStart", &Joystick::onMoveStart)
        .Field("onMove", &Joystick::onMove)
        .Field("onMoveEnd", &Joystick::onMoveEnd);
}

// TweenStyle is registered next to Tween, and onFinished is the one handler listed for a tween.
SCRIPT_BINDINGS(WidgetTweens) {
    lua::Enum<TweenStyle>(state, "TweenStyle");
    lua::Class<Tween>(state, "Tween").Field("onFinished", &Tween::onFinished);
}

}  // namespace lantern
