// The bind values that name a component of the toolkit.

#include "platform/widgets/layout/grid.h"
#include "platform/widgets/layout/table.h"
#include "platform/widgets/pictures/sprite_animation.h"
#include "platform/widgets/pictures/texture_widget.h"
#include "platform/widgets/pointer/scroll_view.h"
#include "platform/widgets/text/label.h"
#include "ui/script/lua_serial.h"

namespace lantern {

// These run during static initialisation. A component type without such a line reaches scripts as
// null. Each line defines a variable named after its type, so repeating a type here does not
// compile.
REGISTER_BIND_TYPE(UILABEL, Label);
REGISTER_BIND_TYPE(UISPRITE, SpriteWidget);
REGISTER_BIND_TYPE(UITEXTURE, TextureWidget);
REGISTER_BIND_TYPE(UIGRID, Grid);
REGISTER_BIND_TYPE(UITABLE, Table);
REGISTER_BIND_TYPE(UISPRITEANIMATION, UISpriteAnimation);
REGISTER_BIND_TYPE(UIDRAGSCROLLVIEW, DragScrollRelay);

}  // namespace lantern
