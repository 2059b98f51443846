/*
 * Shows a tab as one of two backgrounds, selected or not, with optional icons, red point and
 * captions, and loads and saves all of these. `OnCreate` settles which parts there are; both
 * backgrounds and the collider are then used unchecked, the other parts only where present. One
 * `SpriteKeys` table per sprite serves loading and saving alike, so the two cannot drift apart in
 * their keys. `OnInit` starts the tab unselected, and `SetSelected` switches it from then on.
 */
#include "ui/controls/gui_tab.h"

#include "platform/engine/scene/register_component.h"
#include "ui/controls/parts.h"
#include "ui/controls/widget_keys.h"

namespace lantern {
namespace {

constexpr int redPointSize = 25;

/// The keys of one of a tab's sprites.
struct SpriteKeys {
    KeyType<std::string> name;
    KeyType<int> type, depth;
    KeyType<Vec2> size;
    KeyType<int> pivot;
    KeyType<Vec3> position;
};

using namespace Keys;
constexpr SpriteKeys selectKeys{UISPRITENAME, UISPRITETYPE, UISPRITEDEPTH, MOVE, UISPRITEPIVOT, VECTOR3_4};
constexpr SpriteKeys defaultKeys{UISPRITENAME1, UISPRITETYPE1, UISPRITEDEPTH1, MOVE1, UISPRITEPIVOT1, VECTOR3_5};
constexpr SpriteKeys iconKeys{UISPRITENAME2, UISPRITETYPE2, UISPRITEDEPTH2, MOVE2, UISPRITEPIVOT2, VECTOR3_1};
// The numbers do not run in step: the name is 4 but type, depth and pivot are 3, because
// `UISPRITENAME3` and the other keys numbered 4 belong to the red point.
constexpr SpriteKeys iconBgKeys{UISPRITENAME4, UISPRITETYPE3, UISPRITEDEPTH3, MOVE3, UISPRITEPIVOT3, VECTOR3_2};

// A missing sprite counts as hidden, so callers may use the sprite once this is true.
bool IsShown(const Ref<SpriteWidget>& sprite) {
    return sprite && sprite->Object().IsActive();
}

void LoadLook(const CtrlInfo& info, const SpriteKeys& keys, SpriteWidget& sprite) {
    info.Read(keys.name, sprite.spriteName);
    info.Read(keys.type, sprite.type);
}

// Name and type are taken only if `LoadAtlas` succeeds, since a sprite name means something only
// within its atlas. The layout is read in either case.
void LoadBackground(const CtrlInfo& info, const SpriteKeys& keys, SpriteWidget& sprite) {
    if (LoadAtlas(info, UIATLASNAME, sprite)) LoadLook(info, keys, sprite);
    info.Read(keys.depth, sprite.depth);
    LoadSize(info, keys.size, sprite);
    LoadPivot(info, keys.pivot, sprite);
    LoadPosition(info, keys.position, sprite);
}

// The caller loads the atlas, because each icon has its own atlas key. Position comes before pivot
// here, the reverse of `LoadBackground`.
void LoadIcon(const CtrlInfo& info, const SpriteKeys& keys, SpriteWidget& sprite) {
    LoadLook(info, keys, sprite);
    info.Read(keys.depth, sprite.depth);
    LoadSize(info, keys.size, sprite);
    LoadPosition(info, keys.position, sprite);
    LoadPivot(info, keys.pivot, sprite);
}

void SaveLookAndSize(CtrlInfo& info, const SpriteKeys& keys, const SpriteWidget& sprite) {
    info.Put(keys.name, sprite.spriteName);
    info.Put(keys.type, sprite.type);
    info.Put(keys.depth, sprite.depth);
    info.Put(keys.size, sprite.Size());
}

void SaveBackground(CtrlInfo& info, const SpriteKeys& keys, const SpriteWidget& sprite) {
    SaveLookAndSize(info, keys, sprite);
    info.Put(keys.pivot, sprite.pivot);
    info.Put(keys.position, sprite.Object().LocalPosition());
}

void SaveIcon(CtrlInfo& info, const SpriteKeys& keys, const SpriteWidget& sprite) {
    SaveLookAndSize(info, keys, sprite);
    info.Put(keys.position, sprite.Object().LocalPosition());
    info.Put(keys.pivot, sprite.pivot);
}

/// The first of that name in the tree. Both backgrounds count: which is hidden depends on the tab's previous window.
Ref<SceneObject> HolderNamed(SceneObject& tab, const std::string& name) {
    const auto objects = tab.Tree(Search::WithInactive);
    const auto found = std::ranges::find_if(objects, [&](const auto& object) { return object->name == name; });
    return found == objects.end() ? nullptr : *found;
}

}  // namespace

REGISTER_COMPONENT(GUITab);
REGISTER_BIND_TYPE(GUITAB, GUITab);

void GUITab::OnCreate() {
    // A child of that name replaces a part that is already set; without one the part stays as it
    // was, possibly null. The collider below goes the other way: one that is set is kept.
    const auto prefer = [this]<class T>(Ref<T>& part, std::string_view name) {
        if (const auto found = PartNamed<T>(Object(), name)) part = found;
    };
    prefer(selectSp, "select");
    prefer(defaultSp, "default");
    prefer(iconSp, "icon");
    prefer(iconBgSp, "iconBg");
    prefer(desLabel, "selectLabel");
    prefer(defaultLabel, "defaultLabel");
    if (!boxCollider) boxCollider = Object().Get<BoxCollider>();
    FindPart(playsound, Object(), Search::WithInactive);
}

void GUITab::OnInit(SceneObject& root) {
    GUIControl::OnInit(root);
    SetSelected(false);
}

// Keeps exactly one of the two backgrounds active when both exist. Whatever hangs below a
// background appears and disappears with it, which includes an icon background that `LoadIcons`
// has moved there.
void GUITab::SetSelected(bool selected) {
    currState = selected;
    if (selectSp) selectSp->Object().SetActive(selected);
    if (defaultSp) defaultSp->Object().SetActive(!selected);
}

void GUITab::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadIcons(info);
    LoadBackground(info, selectKeys, *selectSp);
    LoadBackground(info, defaultKeys, *defaultSp);
    // `OnCreate` does not look for a red point, so a tab may have none.
    if (redpoint) LoadRedPoint(info);
    LoadCaptions(info);
    LoadBox(info, *boxCollider);
    LoadClickSound(info, playsound);
}

// Visibility is loaded first and decides whether the rest is read: a hidden icon has no other
// saved values, as `SaveIcons` writes only its flag.
void GUITab::LoadIcons(const CtrlInfo& info) const {
    if (iconBgSp) LoadShown(info, SHOW1, *iconBgSp);
    if (IsShown(iconBgSp)) {
        LoadAtlas(info, UIATLASNAME2, *iconBgSp);
        const auto holder = info.Has(TEXT) ? HolderNamed(Object(), info.Get(TEXT)) : nullptr;
        // A holder that lies within the icon background is refused, since an object cannot be put
        // below its own descendant. With no holder found, the parent stays the same.
        if (holder && !holder->IsWithin(iconBgSp->Object())) iconBgSp->Object().SetParent(holder);
        // After the change of parent, because the saved position is relative to the new one.
        LoadIcon(info, iconBgKeys, *iconBgSp);
    }
    if (iconSp) LoadShown(info, SHOW2, *iconSp);
    if (IsShown(iconSp)) {
        LoadAtlas(info, UIATLASNAME1, *iconSp);
        LoadIcon(info, iconKeys, *iconSp);
    }
}

void GUITab::LoadRedPoint(const CtrlInfo& info) const {
    LoadShown(info, SHOW3, *redpoint);
    if (info.Has(UISPRITENAME3)) LoadAtlas(info, UIATLASNAME3, *redpoint);
    info.Read(UISPRITENAME3, redpoint->spriteName);
    // The saved size only decides whether the size is set, not what it is: a saved 40 by 40 still
    // gives 25 by 25.
    if (info.Has(MOVE4)) redpoint->SetSize(redPointSize, redPointSize);
    info.Read(UISPRITETYPE4, redpoint->type);
    info.Read(UISPRITEDEPTH4, redpoint->depth);
    LoadPivot(info, UISPRITEPIVOT4, *redpoint);
    LoadPosition(info, VECTOR3_6, *redpoint);
}

void GUITab::LoadCaptions(const CtrlInfo& info) {
    // Both captions show the same text, from `labBContent`, and share depth, position and width
    // limit. Only the style key differs.
    for (const auto& [caption, styleKey] : {std::pair(desLabel, UILABELBASEINDEX), {defaultLabel, UILABELBASEINDEX1}}) {
        if (!caption) continue;
        LoadText(info, labBContent, *caption);
        info.Read(UILABELDEPTH, caption->depth);
        LoadStyle(info, styleKey, *caption);
        LoadPosition(info, VECTOR3_3, *caption);
        info.Read(UILABELMAXWIDTH, caption->overflowWidth);
    }
    // Has to follow the loop, which has just given this caption the position of the selected one.
    if (defaultLabel) LoadPosition(info, VECTOR3_7, *defaultLabel);
}

CtrlInfo GUITab::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(INDEX, labBContent);
    // One atlas serves both backgrounds: `LoadBackground` reads this key for each, so only that of
    // `selectSp` is written.
    SaveAtlas(info, UIATLASNAME, *selectSp, preloads);
    SaveBackground(info, selectKeys, *selectSp);
    SaveBackground(info, defaultKeys, *defaultSp);
    SaveRedPoint(info, preloads);
    SaveIcons(info, preloads);
    SaveCaptions(info);
    SaveBox(info, *boxCollider);
    SaveClickSound(info, playsound);
    return info;
}

// Unlike an icon, a hidden red point is saved in full, so it has its look ready when it is shown
// later. A tab without one is saved as not shown.
void GUITab::SaveRedPoint(CtrlInfo& info, const Preloads& preloads) const {
    info.Put(SHOW3, IsShown(redpoint));
    if (!redpoint) return;
    SaveAtlas(info, UIATLASNAME3, *redpoint, preloads);
    info.Put(UISPRITENAME3, redpoint->spriteName);
    info.Put(UISPRITETYPE4, redpoint->type);
    info.Put(UISPRITEDEPTH4, redpoint->depth);
    info.Put(UISPRITEPIVOT4, redpoint->pivot);
    info.Put(MOVE4, redpoint->Size());
    info.Put(VECTOR3_6, redpoint->Object().LocalPosition());
}

void GUITab::SaveIcons(CtrlInfo& info, const Preloads& preloads) const {
    info.Put(SHOW1, IsShown(iconBgSp));
    if (IsShown(iconBgSp)) {
        SaveAtlas(info, UIATLASNAME2, *iconBgSp, preloads);
        SaveIcon(info, iconBgKeys, *iconBgSp);
        // The parent's name is how `LoadIcons` finds the holder again, so it should be unique
        // within the tab: the first match is taken.
        info.Put(TEXT, iconBgSp->Object().Parent()->name);
    }
    info.Put(SHOW2, IsShown(iconSp));
    if (IsShown(iconSp)) {
        SaveAtlas(info, UIATLASNAME1, *iconSp, preloads);
        SaveIcon(info, iconKeys, *iconSp);
    }
}

// Depth and width limit come from the selected caption alone, although loading applies them to
// both. Without that caption they are not written.
void GUITab::SaveCaptions(CtrlInfo& info) const {
    if (desLabel) {
        info.Put(UILABELDEPTH, desLabel->depth);
        info.Put(UILABELBASEINDEX, desLabel->StyleIndex());
        info.Put(VECTOR3_3, desLabel->Object().LocalPosition());
        info.Put(UILABELMAXWIDTH, desLabel->overflowWidth);
    }
    if (defaultLabel) {
        info.Put(UILABELBASEINDEX1, defaultLabel->StyleIndex());
        info.Put(VECTOR3_7, defaultLabel->Object().LocalPosition());
    }
}

}  // namespace lantern
