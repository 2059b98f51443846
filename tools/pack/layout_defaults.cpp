/*
 * Holds, as JSON text, the keys that a control of each listed kind gets and the values they take
 * when a layout is silent. Read, in layout_source.cpp, finds the entry by the name of the kind,
 * checks the node's fields against its keys and takes the default size from it; PutKeys then walks
 * the members in order and sets a value on the node for each key. So a key added to an entry is
 * both allowed in sources and set on such controls. A kind without keys, such as GUI_CONTROL,
 * still needs its empty entry, since Read fails for a kind that it cannot find here.
 */
#include "pack/layout_source.h"

namespace lantern::pack {
namespace {

// A text that starts with '$' stands for something of the node: "$at", "$world", "$angle", "$size", its "$left" edge,
// "$depth" (or "$depth+1"), "$atlas", the number of its "$children", or the value of an earlier key ("$MOVE").
// "size" is the default of the node's own.
constexpr std::string_view defaults = R"json({
"GUI_CONTROL": {},
"GUI_BG": {},
"GUI_FORM": {"LEVEL": 0, "INDEX1": 0},
"GUI_ANCHOR": {"INDEX3": 8},
"GUI_ClearChild": {"VECTOR3_1": "$at", "VECTOR3_2": "$angle", "VECTOR3_3": [1, 1, 1]},
"GUI_PANEL": {"size": [300, 200],
    "CLIPTYPE": 0, "PANELDEPTH": 1, "MOVE": [0, 0], "MOVE1": "$size", "VECTOR3_1": "$at", "VECTOR3_2": [1, 1, 1],
    "INDEX1": 0},
"GUI_SOUND": {"TEXT": ""},

"GUI_STATIC": {
    "INDEX": 0, "UILABELDEPTH": "$depth", "UILABELBASEINDEX": 1, "UILABELPIVOT": 4, "VECTOR3_1": "$at",
    "UILABELMAXWIDTH": 0, "APPLYGRA": false, "INDEX1": 0, "INDEX2": 0, "INDEX3": 0},
"GUI_URLLABEL": {
    "INDEX": 0, "UILABELDEPTH": "$depth", "UILABELBASEINDEX": 1, "UILABELPIVOT": 4, "VECTOR3_1": "$at",
    "UILABELMAXWIDTH": 0, "INDEX1": 0, "INDEX2": 0},
"GUI_TITTLE": {"size": [300, 50],
    "INDEX": 0, "UILABELDEPTH": "$depth+1", "UILABELBASEINDEX": 1, "UILABELPIVOT": 4, "VECTOR3_1": [0, 0, 0],
    "UILABELSIZE": 20, "UILABELMAXWIDTH": 0, "APPLYGRA": false,
    "UIATLASNAME": "$atlas", "UISPRITENAME": "", "UISPRITETYPE": 1, "UISPRITEDEPTH": "$depth", "MOVE": "$size",
    "UISPRITEPIVOT": 4, "VECTOR3_2": [0, 0, 0], "VECTOR3_3": [0, 0, 0], "VECTOR3_4": [1, 1, 1], "COLOR": "#FFFFFF"},
"GUI_INPUT": {"size": [300, 50],
    "UIATLASNAME": "$atlas", "UISPRITENAME": "", "UISPRITETYPE": 1, "UISPRITEDEPTH": "$depth", "MOVE": "$size",
    "UILABELDEPTH": "$depth+1", "UILABELBASEINDEX": 1, "BOXCENTER": [0, 0, 0], "BOXSIZE": "$MOVE", "INDEX": 0,
    "INDEX1": 0, "UILABELMAXWIDTH": 0, "VECTOR3_1": [0, 0, 0], "VECTOR3_2": [0, 0, 0], "VECTOR3_3": [0, 0, 0],
    "VECTOR3_4": [0, 0, 0], "UILABELPIVOT": 4, "INDEX2": 0},

"GUI_IMAGE": {
    "PACKEDTEX": false, "IMAGE": "", "LEVEL": "$depth", "PIVOT": 4, "VECTOR3_1": "$at", "VECTOR3_2": [1, 1, 1],
    "COLOR": "#FFFFFF", "TEXT": "Lantern/Widget", "MOVE1": [0, 0], "MOVE2": [1, 1]},
"GUI_SPRITE": {
    "UIATLASNAME": "$atlas", "UISPRITENAME": "", "UISPRITETYPE": 1, "UISPRITEDEPTH": "$depth", "MOVE": "$size",
    "UISPRITEPIVOT": 4, "VECTOR3_1": [1, 1, 1], "COLOR": "#FFFFFF", "UISPRITETYPE1": "$UISPRITETYPE",
    "SPRITEFILLDIR": 0, "APPLYGRA": false, "COLORGRATOP": "#FFFFFF", "COLORGRABOT": "#FFFFFF"},
"GUI_PLAN": {"size": [300, 24],
    "UIATLASNAME": "$atlas", "UIATLASNAME1": "$UIATLASNAME", "UISPRITENAME": "", "UISPRITEDEPTH": "$depth",
    "MOVE": "$size", "VECTOR3_1": "$left", "UISPRITENAME1": "", "UISPRITEDEPTH1": "$depth+1", "UISPRITETYPE": 1,
    "MOVE1": "$MOVE", "UILABELDEPTH": "$depth+2", "UILABELBASEINDEX": 1, "VECTOR3_2": [0, 0, 0],
    "VECTOR3_3": [0, 0, 0]},
"GUI_MODEL": {"size": [300, 400],
    "INDEX": 0, "VECTOR3_1": [120, 120, 120], "VECTOR3_2": [1, 1, 1], "BOXCENTER": [0, 0, 0], "BOXSIZE": "$size",
    "VECTOR3_3": [0, 180, 0], "VECTOR3_4": [0, 0, -100], "SHOW1": true, "UISPRITEDEPTH1": "$depth", "SHOW2": false,
    "UISPRITEDEPTH2": 0, "SHOW3": false, "SHOW4": false, "VECTOR3_5": "$world", "INDEX1": 2},

"GUI_BUTTON": {"size": [160, 56],
    "INDEX": 0, "UIATLASNAME": "$atlas", "UISPRITENAME": "", "UISPRITETYPE": 1, "UISPRITEDEPTH": "$depth",
    "VECTOR3_1": [0, 0, 0], "VECTOR3_2": [0, 0, 0], "VECTOR3_3": [0, 0, 0], "VECTOR3_4": [0, 0, 0], "MOVE": "$size",
    "UILABELDEPTH": "$depth+1", "UILABELSIZE": 20, "UILABELBASEINDEX": 1, "UILABELMAXWIDTH": 0,
    "BOXCENTER": [0, 0, 0], "BOXSIZE": "$MOVE", "COLOR": "#FFFFFF", "UILABELPIVOT": 4, "SOUND": "buttonClick",
    "APPLYGRA": false},
"GUI_ICONBTN": {"size": [64, 64],
    "UIATLASNAME": "$atlas", "UISPRITENAME": "", "UISPRITETYPE": 0, "MOVE": "$size", "UISPRITEDEPTH": "$depth",
    "COLOR": "#FFFFFF", "VECTOR3_1": [1, 1, 1], "SHOW3": false, "BOXCENTER": [0, 0, 0], "BOXSIZE": "$MOVE",
    "SOUND": "buttonClick", "SHOW1": true, "SHOW2": false},
"GUI_PRESS": {"size": [64, 64],
    "UIATLASNAME": "$atlas", "UISPRITENAME": "", "UISPRITETYPE": 0, "MOVE": "$size", "UISPRITEDEPTH": "$depth",
    "COLOR": "#FFFFFF", "VECTOR3_1": [1, 1, 1], "SHOW3": false, "BOXCENTER": [0, 0, 0], "BOXSIZE": "$MOVE",
    "SOUND": "buttonClick", "SHOW1": true, "SHOW2": false},
"GUI_CHECKBOX": {"size": [40, 40],
    "INDEX": 0, "VECTOR3_1": [30, 0, 0], "UIATLASNAME": "$atlas", "UISPRITENAME": "", "UISPRITEDEPTH": "$depth",
    "MOVE": "$size", "UIATLASNAME1": "$UIATLASNAME", "UISPRITENAME1": "", "UISPRITEDEPTH1": "$depth+1",
    "MOVE1": "$MOVE", "UILABELDEPTH": "$depth+1", "UILABELBASEINDEX": 1, "BOXCENTER": [0, 0, 0], "BOXSIZE": "$MOVE"},
"GUI_RADIO": {"size": [40, 40],
    "INDEX": 0, "UIATLASNAME": "$atlas", "UISPRITENAME": "", "UISPRITEDEPTH": "$depth", "UISPRITENAME1": "",
    "UISPRITEDEPTH1": "$depth+1", "UILABELDEPTH": "$depth+1", "UILABELBASEINDEX": 1, "BOXCENTER": [0, 0, 0],
    "BOXSIZE": "$size"},
"GUI_RADIOGROUP": {"RADIOCOUNT": "$children", "GRIDHEIGHT": 60, "GRIDWIDTH": 160, "GRIDLIMIT": 0},
"GUI_TAB": {"size": [160, 56],
    "INDEX": 0, "UIATLASNAME": "$atlas", "UILABELDEPTH": "$depth+3", "UILABELBASEINDEX": 1,
    "UILABELBASEINDEX1": "$UILABELBASEINDEX", "VECTOR3_3": [0, 0, 0], "VECTOR3_7": "$VECTOR3_3", "UILABELMAXWIDTH": 0,
    // The selected background, and the other.
    "UISPRITENAME": "", "UISPRITETYPE": 1, "UISPRITEDEPTH": "$depth", "MOVE": "$size", "UISPRITEPIVOT": 4,
    "VECTOR3_4": [0, 0, 0],
    "UISPRITENAME1": "", "UISPRITETYPE1": "$UISPRITETYPE", "UISPRITEDEPTH1": "$depth", "MOVE1": "$MOVE",
    "UISPRITEPIVOT1": 4, "VECTOR3_5": [0, 0, 0],
    // The icon's background, the icon and the red point.
    "SHOW1": false, "UIATLASNAME2": "$UIATLASNAME", "TEXT": "", "UISPRITENAME4": "", "UISPRITETYPE3": 0,
    "UISPRITEDEPTH3": "$depth+1", "MOVE3": [48, 48], "VECTOR3_2": [0, 0, 0], "UISPRITEPIVOT3": 4,
    "SHOW2": false, "UIATLASNAME1": "$UIATLASNAME", "UISPRITENAME2": "", "UISPRITETYPE2": 0,
    "UISPRITEDEPTH2": "$depth+2", "MOVE2": [40, 40], "VECTOR3_1": [0, 0, 0], "UISPRITEPIVOT2": 4,
    "SHOW3": false, "UIATLASNAME3": "$atlas", "UISPRITENAME3": "redpoint", "MOVE4": [25, 25], "UISPRITETYPE4": 0,
    "UISPRITEDEPTH4": "$depth+4", "UISPRITEPIVOT4": 4, "VECTOR3_6": [68, 18, 0],
    "BOXCENTER": [0, 0, 0], "BOXSIZE": "$MOVE", "SOUND": "buttonClick"},
"GUI_TABGROUP": {
    "RADIOCOUNT": "$children", "GRIDHEIGHT": 60, "GRIDWIDTH": 170, "GRIDLIMIT": 0, "INDEX1": 0, "ARANGEMENT": 0},
"GUI_SPIN": {"size": [120, 48],
    "UIATLASNAME": "$atlas", "UISPRITENAME": "", "UISPRITETYPE": 1, "UISPRITEDEPTH": "$depth", "MOVE": "$size",
    "UISPRITEPIVOT": 4, "VECTOR3_1": [0, 0, 0], "COLOR": "#FFFFFF", "VECTOR3_6": [0, 0, 0],
    "UILABELDEPTH": "$depth+1", "UILABELPIVOT": 4, "UILABELBASEINDEX": 1,
    // The buttons: add one, add a step, take one, take a step.
    "UIATLASNAME1": "$UIATLASNAME", "UISPRITENAME1": "", "UISPRITENAME2": "", "UISPRITENAME3": "",
    "UISPRITETYPE1": 1, "UISPRITEDEPTH1": "$depth",
    "MOVE1": [48, 48], "MOVE2": "$MOVE1", "MOVE3": "$MOVE1", "MOVE4": "$MOVE2",
    "UISPRITEPIVOT1": 4, "UISPRITEPIVOT2": 4, "UISPRITEPIVOT3": 4, "UISPRITEPIVOT4": 4,
    "VECTOR3_2": [92, 0, 0], "VECTOR3_3": [148, 0, 0], "VECTOR3_4": [-92, 0, 0], "VECTOR3_5": [-148, 0, 0],
    // Their captions.
    "VECTOR3_7": [0, 0, 0], "VECTOR3_8": [0, 0, 0], "VECTOR3_9": [0, 0, 0], "VECTOR3_10": [0, 0, 0],
    "UILABELDEPTH1": "$depth+1", "UILABELPIVOT1": 4, "UILABELPIVOT2": 4, "UILABELPIVOT3": 4, "UILABELPIVOT4": 4,
    "UILABELBASEINDEX1": "$UILABELBASEINDEX", "UILABELBASEINDEX2": "$UILABELBASEINDEX1", "SHOW1": true, "SHOW2": true},

"GUI_ASYNCGRID": {"GRIDHEIGHT": 100, "GRIDWIDTH": 100, "GRIDLIMIT": 0, "PIVOT": 0, "ARANGEMENT": 0},
"GUI_TABLE": {
    "TABLECOLUMNS": 0, "TABLEPADDING": [0, 0], "TABLEPIVOT": 0, "CELLALIGNMENT": 0, "PIVOT": "$TABLEPIVOT",
    "VECTOR3_1": "$at", "TABDIRECTION": 0},
"GUI_SCROLLGRID": {
    "GRIDHEIGHT": 100, "GRIDWIDTH": 100, "GRIDLIMIT": 0, "PIVOT": 0, "ARANGEMENT": 1, "INDEX1": 4, "INDEX2": 6,
    "INDEX3": 0, "VECTOR3_1": "$size", "VECTOR3_2": [400, 400, 0], "FLOATINDEX": 0, "SHOW1": true, "SHOW2": false},
"GUI_SCROLLVIEW": {"size": [400, 400],
    "PANELDEPTH": 1, "MOVE": [0, 0], "MOVE1": "$size", "MOVE2": "$MOVE", "PIVOT": 0, "MOVEMENT": 1, "INDEX1": 2,
    "MOVE3": [4, 4], "INDEX2": 0},
"GUI_DRAGSCROLLVIEW": {"size": [400, 400],
    "BIND2": "", "VECTOR3_1": [0, 0, 0], "VECTOR3_2": "$size", "MOVE2": "$size", "INDEX2": "$depth"},
"GUI_DRAGDROPITEM": {
    "VECTOR3_1": "$size", "VECTOR3_2": [0, 0, 0], "SHOW1": false, "INDEX1": 0, "UILABELDEPTH": "$depth"}
})json";

}  // namespace

// The order of keys within an entry matters: PutKeys resolves a "$" default from what the node
// holds so far, so "$MOVE" has to come after MOVE. For a GUI_BUTTON of size [200, 60] with no keys
// of its own, MOVE becomes 200 by 60 and BOXSIZE copies it; if the layout gives MOVE as [180, 50],
// BOXSIZE follows it, while the size stays. GUI_RADIO has no MOVE and takes BOXSIZE from "$size".
// Chains work the same way: in GUI_SPIN, MOVE4 takes MOVE2, which takes MOVE1, 48 by 48 unless
// given.
Json LayoutDefaults() {
    // The whole text is parsed on each call, so a caller with many nodes should keep the result,
    // as NodeReader does. The text has // lines between its keys, which standard JSON does not
    // allow, so Json::Parse has to accept them. The depth offsets run up to "$depth+4", and a
    // child starts 5 above its parent unless it says otherwise: the parts of a GUI_TAB at depth 10
    // take 10 to 14, and a child of it starts at 15. A part at "$depth+5" would share its depth
    // with the children.
    return Json::Parse(defaults, "the layout defaults");
}

}  // namespace lantern::pack
