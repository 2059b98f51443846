/*
 * Keeps a count that four buttons change, and loads and saves how the control looks. A press goes
 * from the button's name through `ChangeOf` to `count`, then to the bound handler, the number
 * label and the open windows that depend on the count. The tables and loops rely on one order, add
 * one, add a step, take one, take a step, which `buttonKeys`, `Buttons()` and `Captions()` have to
 * share.
 */
#include "ui/controls/gui_spin.h"

#include "assets/music_manager.h"
#include "base/parse.h"
#include "base/text.h"
#include "platform/engine/scene/register_component.h"
#include "ui/controls/parts.h"
#include "ui/controls/widget_keys.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

// What is saved for one button and its caption. Atlas, sprite type and both depths are not here,
// because all four buttons use the same key for them.
struct ButtonKeys {
    KeyType<std::string> name;
    KeyType<Vec2> size;
    KeyType<int> pivot;
    KeyType<Vec3> position;
    KeyType<Vec3> captionPosition;
    KeyType<int> captionPivot;
    KeyType<int> captionStyle;
    KeyType<bool> captionShown;
};

using namespace Keys;
/// Add one, add a step, take one, take a step.
constexpr std::array<ButtonKeys, 4> buttonKeys{{
    {UISPRITENAME1, MOVE1, UISPRITEPIVOT1, VECTOR3_2, VECTOR3_7, UILABELPIVOT1, UILABELBASEINDEX1, SHOW1},
    {UISPRITENAME2, MOVE2, UISPRITEPIVOT2, VECTOR3_3, VECTOR3_8, UILABELPIVOT2, UILABELBASEINDEX2, SHOW2},
    {UISPRITENAME3, MOVE3, UISPRITEPIVOT3, VECTOR3_4, VECTOR3_9, UILABELPIVOT3, UILABELBASEINDEX1, SHOW1},
    {UISPRITENAME2, MOVE4, UISPRITEPIVOT4, VECTOR3_5, VECTOR3_10, UILABELPIVOT4, UILABELBASEINDEX2, SHOW2},
}};

/// 0 for a caption that is no number.
int StepOf(const Label& caption, std::string_view sign) {
    // The sign is removed before parsing: "+10" becomes "10" and gives 10. The result carries no
    // direction; `ChangeOf` adds that.
    return TryParse<int>(ReplaceAll(caption.text, sign, "")).value_or(0);
}

void RefreshWindowsThatShowTheCount() {
    IfOpen("BuyItemUI").Call("RefreshCoin");
    // At most one of these three is refreshed, the first that is open, so their order is a
    // ranking. `BuyItemUI` above is called in addition to it.
    for (const auto& [window, refresh] : {std::pair("BuyChangeNumUI", "RefreshNum"),
                                          {"FanPaiSaoDangUI", "RefreshNum"},
                                          {"SendFlowerUI", "ShowSendFlowerCount"}}) {
        if (IsOpen(window)) return IfOpen(window).Call(refresh);
    }
}

}  // namespace

REGISTER_COMPONENT(GUISpin);
REGISTER_BIND_TYPE(GUISPIN, GUISpin);

// The sprite names are also what `ChangeOf` compares, so renaming a button object means changing
// both places. Count and label have to start with the same value.
void GUISpin::OnCreate() {
    FindPart(bgSprite, Object(), "bg");
    FindPart(numLabel, Object(), "num");
    FindPart(addOneSp, Object(), "addOne");
    FindPart(addTenSp, Object(), "addTen");
    FindPart(subOneSp, Object(), "subOne");
    FindPart(subTenSp, Object(), "subTen");
    FindPart(addOneLb, Object(), "addOnelabel");
    FindPart(addTenLb, Object(), "addTenlabel");
    FindPart(subOneLb, Object(), "subOnelabel");
    FindPart(subTenLb, Object(), "subTenlabel");
    count = 1;
    numLabel->text = "1";
}

// A cleared control goes on from 0, not from 1 like a new one, and its label stays blank until a
// press or other code fills it.
void GUISpin::OnClear() {
    GUIControl::OnClear();
    numLabel->text.clear();
    for (const auto& caption : Captions()) caption->text.clear();
    count = 0;
}

// The step is read from the caption at each press, so a new caption takes effect at once. With
// "-10" on `subTen`, `StepOf` gives 10 and the result is -10. An unknown name gives 0, but the
// press still runs the handler and the refreshes.
int GUISpin::ChangeOf(const std::string& button) const {
    if (button == "addOne") return 1;
    if (button == "subOne") return -1;
    if (button == "addTen") return StepOf(*addTenLb, "+");
    if (button == "subTen") return -StepOf(*subTenLb, "-");
    return 0;
}

// There is no upper limit here; a handler can set one. With a count of 95 and a step of 10 it sees
// 105, and if it writes 99, the label shows "99". With 3 and a step of -10 it sees -7, which
// becomes 0 if left alone.
void GUISpin::OnPress(Ref<SceneObject> button) {
    count += ChangeOf(button->name);
    CallHandler();
    // After the handler, so that a negative value which it sets is raised as well.
    count = std::max(count, 0);
    numLabel->text = std::to_string(count);
    // Last, so that a window reading the count gets the final one.
    RefreshWindowsThatShowTheCount();
}

// The release is a full press of its own: a tap without repeats changes the count once, a long
// hold by its repeats and once more. The click sounds only here, not at each repeat.
void GUISpin::OnPressOver(Ref<SceneObject> button) {
    OnPress(std::move(button));
    MusicManager::Instance().PlayMusicClip("buttonClick");
}

void GUISpin::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    // Without this key the buttons keep everything they have, size and position included. The
    // labels are loaded in either case.
    if (info.Has(UIATLASNAME1)) LoadButtons(info);
    if (LoadAtlas(info, UIATLASNAME, *bgSprite)) LoadBackground(info);
    LoadLabels(info);
}

void GUISpin::LoadButtons(const CtrlInfo& info) const {
    for (int i = 0; i < buttonCount; ++i) {
        const Ref<SpriteWidget> button = Buttons()[i];
        const ButtonKeys& keys = buttonKeys[i];
        LoadAtlas(info, UIATLASNAME1, *button);
        // Name, type and depth fall back to empty or 0 when their key is absent, so nothing of an
        // earlier look remains.
        button->spriteName = info.Find(keys.name).value_or("");
        // Both step buttons read `UISPRITENAME2`, which holds the name from `addTen`. A saved
        // "+10" therefore has to become "-10" here.
        if (button == subTenSp && button->spriteName == "+10") button->spriteName = "-10";
        button->type = static_cast<SpriteType>(info.Find(UISPRITETYPE1).value_or(0));
        button->depth = info.Find(UISPRITEDEPTH1).value_or(0);
        // This takes the size from the picture, so it needs the sprite name first and must come
        // before the saved size, which it would overwrite.
        button->MakePixelPerfect();
        LoadSize(info, keys.size, *button);
        LoadPivot(info, keys.pivot, *button);
        LoadPosition(info, keys.position, *button);
    }
}

void GUISpin::LoadBackground(const CtrlInfo& info) const {
    info.Read(UISPRITENAME, bgSprite->spriteName);
    info.Read(UISPRITETYPE, bgSprite->type);
    info.Read(UISPRITEDEPTH, bgSprite->depth);
    LoadSize(info, MOVE, *bgSprite);
    LoadPivot(info, UISPRITEPIVOT, *bgSprite);
    LoadPosition(info, VECTOR3_1, *bgSprite);
    info.Read(COLOR, bgSprite->color);
}

// The four captions share one depth. Style and visibility are shared in pairs, by the captions for
// one and by those for a step.
void GUISpin::LoadLabels(const CtrlInfo& info) const {
    LoadPosition(info, VECTOR3_6, *numLabel);
    info.Read(UILABELDEPTH, numLabel->depth);
    LoadPivot(info, UILABELPIVOT, *numLabel);
    LoadStyle(info, UILABELBASEINDEX, *numLabel);
    for (int i = 0; i < buttonCount; ++i) {
        Label& caption = *Captions()[i];
        LoadPosition(info, buttonKeys[i].captionPosition, caption);
        info.Read(UILABELDEPTH1, caption.depth);
        LoadPivot(info, buttonKeys[i].captionPivot, caption);
        LoadStyle(info, buttonKeys[i].captionStyle, caption);
        LoadShown(info, buttonKeys[i].captionShown, caption);
    }
}

CtrlInfo GUISpin::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    SaveSprites(info, preloads);
    SaveLabels(info);
    return info;
}

// Where the buttons share a key, `addOneSp` speaks for all four in atlas, type and depth, and
// `addTenSp` gives the sprite name for both steps. A different value on another button is not
// kept.
void GUISpin::SaveSprites(CtrlInfo& info, const Preloads& preloads) const {
    const auto buttons = Buttons();
    SaveAtlas(info, UIATLASNAME, *bgSprite, preloads);
    SaveAtlas(info, UIATLASNAME1, *addOneSp, preloads);
    info.Put(UISPRITENAME, bgSprite->spriteName);
    info.Put(UISPRITENAME1, addOneSp->spriteName);
    info.Put(UISPRITENAME2, addTenSp->spriteName);
    info.Put(UISPRITENAME3, subOneSp->spriteName);
    info.Put(UISPRITETYPE, bgSprite->type);
    info.Put(UISPRITETYPE1, addOneSp->type);
    info.Put(UISPRITEDEPTH, bgSprite->depth);
    info.Put(UISPRITEDEPTH1, addOneSp->depth);
    info.Put(MOVE, bgSprite->Size());
    for (int i = 0; i < buttonCount; ++i) info.Put(buttonKeys[i].size, buttons[i]->Size());
    info.Put(UISPRITEPIVOT, bgSprite->pivot);
    for (int i = 0; i < buttonCount; ++i) info.Put(buttonKeys[i].pivot, buttons[i]->pivot);
    info.Put(VECTOR3_1, bgSprite->Object().LocalPosition());
    for (int i = 0; i < buttonCount; ++i) info.Put(buttonKeys[i].position, buttons[i]->Object().LocalPosition());
    info.Put(COLOR, bgSprite->color);
}

// Depth comes from the first caption; style and visibility come from the two add captions and also
// serve their counterparts on the subtracting side. Neither the caption texts nor the count are
// written here.
void GUISpin::SaveLabels(CtrlInfo& info) const {
    const auto captions = Captions();
    info.Put(VECTOR3_6, numLabel->Object().LocalPosition());
    for (int i = 0; i < buttonCount; ++i)
        info.Put(buttonKeys[i].captionPosition, captions[i]->Object().LocalPosition());
    info.Put(UILABELDEPTH, numLabel->depth);
    info.Put(UILABELDEPTH1, addOneLb->depth);
    info.Put(UILABELPIVOT, numLabel->pivot);
    for (int i = 0; i < buttonCount; ++i) info.Put(buttonKeys[i].captionPivot, captions[i]->pivot);
    info.Put(UILABELBASEINDEX, numLabel->StyleIndex());
    info.Put(UILABELBASEINDEX1, addOneLb->StyleIndex());
    info.Put(UILABELBASEINDEX2, addTenLb->StyleIndex());
    info.Put(SHOW1, addOneLb->Object().IsActive());
    info.Put(SHOW2, addTenLb->Object().IsActive());
}

}  // namespace lantern
