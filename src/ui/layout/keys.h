/*
 * Defines the keys of layout nodes in one list, which is expanded with a different macro for each
 * purpose: here into typed constants, and in the key lookup into a table of names and blank
 * values. A KeyType fixes the value's type at compile time, while KeyValue holds whichever kind a
 * node has at run time. Layout files store a key's number followed by the bare value, without its
 * name or kind, so changing the number or type of a row changes how existing files are read. The
 * type of a row must also be one of the alternatives of KeyValue.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/math.h"

/// The keys of a layout node: number, name and kind of value. What a key means is up to the control that reads it.
#define LAYOUT_KEYS(KEY)                \
    KEY(0, SHOW, bool)                  \
    KEY(1, SHOW1, bool)                 \
    KEY(2, SHOW2, bool)                 \
    KEY(3, MOVE, Vec2)                  \
    KEY(4, MOVE1, Vec2)                 \
    KEY(5, MOVE2, Vec2)                 \
    KEY(6, MOVE3, Vec2)                 \
    KEY(7, MOVE4, Vec2)                 \
    KEY(8, VECTOR3_1, Vec3)             \
    KEY(9, VECTOR3_2, Vec3)             \
    KEY(10, VECTOR3_3, Vec3)            \
    KEY(11, VECTOR3_4, Vec3)            \
    KEY(12, VECTOR3_5, Vec3)            \
    KEY(13, VECTOR3_6, Vec3)            \
    KEY(14, VECTOR3_7, Vec3)            \
    KEY(15, VECTOR3_8, Vec3)            \
    KEY(16, VECTOR3_9, Vec3)            \
    KEY(17, VECTOR3_10, Vec3)           \
    KEY(18, IMAGE, std::string)         \
    KEY(19, TEXT, std::string)          \
    KEY(20, SCRIPT, std::string)        \
    KEY(21, BIND, std::string)          \
    KEY(22, CALL, std::string)          \
    KEY(23, ANIM, std::string)          \
    KEY(24, SOUND, std::string)         \
    KEY(25, LEVEL, int)                 \
    KEY(26, INDEX, int)                 \
    KEY(27, INDEX1, int)                \
    KEY(28, INDEX2, int)                \
    KEY(29, INDEX3, int)                \
    KEY(30, UIATLASNAME, std::string)   \
    KEY(31, UIATLASNAME1, std::string)  \
    KEY(32, UIATLASNAME2, std::string)  \
    KEY(33, UISPRITENAME, std::string)  \
    KEY(34, UISPRITENAME1, std::string) \
    KEY(35, UISPRITENAME2, std::string) \
    KEY(36, UISPRITENAME3, std::string) \
    KEY(37, UISPRITETYPE, int)          \
    KEY(38, UISPRITETYPE1, int)         \
    KEY(39, UISPRITETYPE2, int)         \
    KEY(40, UISPRITETYPE3, int)         \
    KEY(41, UISPRITEDEPTH, int)         \
    KEY(42, UISPRITEDEPTH1, int)        \
    KEY(43, UISPRITEDEPTH2, int)        \
    KEY(44, UISPRITEDEPTH3, int)        \
    KEY(45, UISPRITEPIVOT, int)         \
    KEY(46, UISPRITEPIVOT1, int)        \
    KEY(47, UISPRITEPIVOT2, int)        \
    KEY(48, UISPRITEPIVOT3, int)        \
    KEY(49, UISPRITEPIVOT4, int)        \
    KEY(50, FONTNAME, std::string)      \
    KEY(51, UILABELDEPTH, int)          \
    KEY(52, UILABELDEPTH1, int)         \
    KEY(53, UILABELSIZE, int)           \
    KEY(54, UILABELMAXWIDTH, int)       \
    KEY(55, UILABELPIVOT, int)          \
    KEY(56, UILABELPIVOT1, int)         \
    KEY(57, UILABELPIVOT2, int)         \
    KEY(58, UILABELPIVOT3, int)         \
    KEY(59, UILABELPIVOT4, int)         \
    KEY(60, GRIDWIDTH, float)           \
    KEY(61, GRIDHEIGHT, float)          \
    KEY(62, GRIDLIMIT, int)             \
    KEY(63, PANELDEPTH, int)            \
    KEY(64, PACKEDTEX, bool)            \
    KEY(65, UILABELBASEINDEX, int)      \
    KEY(66, BOXCENTER, Vec3)            \
    KEY(67, BOXSIZE, Vec3)              \
    KEY(68, RADIOCOUNT, int)            \
    KEY(69, TABLECOLUMNS, int)          \
    KEY(70, TABLEPIVOT, int)            \
    KEY(71, TABLEPADDING, Vec2)         \
    KEY(72, COLOR, Color)               \
    KEY(73, ARANGEMENT, int)            \
    KEY(74, SPRITEFILLDIR, int)         \
    KEY(75, CLIPTYPE, int)              \
    KEY(76, CELLALIGNMENT, int)         \
    KEY(77, PIVOT, int)                 \
    KEY(78, BIND2, std::string)         \
    KEY(79, MOVEMENT, int)              \
    KEY(80, TABDIRECTION, int)          \
    KEY(81, UILABELBASEINDEX1, int)     \
    KEY(82, UISPRITETYPE4, int)         \
    KEY(83, UISPRITEDEPTH4, int)        \
    KEY(84, UISPRITENAME4, std::string) \
    KEY(85, SHOW3, bool)                \
    KEY(86, UILABELBASEINDEX2, int)     \
    KEY(87, COLORGRATOP, Color)         \
    KEY(88, COLORGRABOT, Color)         \
    KEY(89, APPLYGRA, bool)             \
    KEY(90, UIATLASNAME3, std::string)  \
    KEY(91, FLOATINDEX, float)          \
    KEY(92, FLOATINDEX1, float)         \
    KEY(93, FLOATINDEX2, float)         \
    KEY(94, FLOATINDEX3, float)         \
    KEY(95, SHOW4, bool)

namespace lantern {

/// The number of a key whose value is a `T`.
template <class T>
struct KeyType {
    // CtrlInfo looks values up by this number. T takes no room in the key: it selects the
    // alternative that is taken out of the stored KeyValue.
    int number;
};

namespace Keys {
// The row KEY(26, INDEX, int) becomes a KeyType<int> named INDEX that holds 26. As inline
// constants they may be defined in each source that includes this header.
#define DEFINE_KEY(number, name, Type) inline constexpr KeyType<Type> name{number};
// A name that occurs twice in the list fails to compile here. A repeated number does not, and
// lookups by number would then find the earlier row.
LAYOUT_KEYS(DEFINE_KEY)
#undef DEFINE_KEY
}  // namespace Keys

using KeyValue = std::variant<bool, int, float, std::string, Vec2, Vec3, Color>;

/// A zero of the key's kind. A key that has no name holds a text.
KeyValue BlankValue(int key);
// The name must match exactly, case included: "INDEX" gives 26. An unknown name gives nothing, and
// so do digits such as "26".
std::optional<int> KeyNamed(std::string_view name);
// Gives "INDEX" for 26, and the digits for a number without a name, so that an error message can
// still identify the key. KeyNamed does not turn such digits back into a number.
std::string KeyName(int key);

}  // namespace lantern
