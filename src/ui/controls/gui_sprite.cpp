/*
 * Loads and saves the look of a single sprite, and can lay a tinted copy behind a sprite.
 * `GUISprite` uses its sprite without a check after `OnCreate`. `UICreateShadow` works on its own
 * and needs only a sprite on the same object when it starts.
 */
#include "ui/controls/gui_sprite.h"

#include "platform/engine/scene/register_component.h"
#include "ui/controls/widget_keys.h"

namespace lantern {

REGISTER_COMPONENT(GUISprite);
REGISTER_COMPONENT(UICreateShadow);
REGISTER_BIND_TYPE(GUISPRITE, GUISprite);

void GUISprite::OnCreate() {
    // A sprite that is already set wins over the one on this object.
    if (!sprite) sprite = Object().Get<SpriteWidget>();
}

void GUISprite::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    if (LoadAtlas(info, Keys::UIATLASNAME, *sprite)) {
        info.Read(Keys::UISPRITENAME, sprite->spriteName);
        info.Read(Keys::UISPRITETYPE, sprite->type);
    }
    info.Read(Keys::UISPRITEDEPTH, sprite->depth);
    LoadSize(info, Keys::MOVE, *sprite);
    info.Read(Keys::UISPRITEPIVOT, sprite->pivot);
    LoadScale(info, Keys::VECTOR3_1, *sprite);
    info.Read(Keys::COLOR, sprite->color);
    // Read outside the atlas branch and after it, so this type has the last word. `OnSave` writes
    // the same value under both keys.
    info.Read(Keys::UISPRITETYPE1, sprite->type);
    info.Read(Keys::SPRITEFILLDIR, sprite->fillDirection);
    info.Read(Keys::APPLYGRA, sprite->gradient);
    // The colours are saved only with a gradient. Anything added below this line would be skipped
    // for plain sprites.
    if (!sprite->gradient) return;
    info.Read(Keys::COLORGRATOP, sprite->gradientTop);
    info.Read(Keys::COLORGRABOT, sprite->gradientBottom);
}

CtrlInfo GUISprite::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    SaveAtlas(info, Keys::UIATLASNAME, *sprite, preloads);
    info.Put(Keys::UISPRITENAME, sprite->spriteName);
    info.Put(Keys::UISPRITETYPE, sprite->type);
    info.Put(Keys::UISPRITEDEPTH, sprite->depth);
    info.Put(Keys::MOVE, sprite->Size());
    info.Put(Keys::UISPRITEPIVOT, sprite->pivot);
    info.Put(Keys::VECTOR3_1, sprite->Object().LocalScale());
    info.Put(Keys::COLOR, sprite->color);
    info.Put(Keys::UISPRITETYPE1, sprite->type);
    info.Put(Keys::SPRITEFILLDIR, sprite->fillDirection);
    info.Put(Keys::APPLYGRA, sprite->gradient);
    if (sprite->gradient) {
        info.Put(Keys::COLORGRATOP, sprite->gradientTop);
        info.Put(Keys::COLORGRABOT, sprite->gradientBottom);
    }
    return info;
}

void GUISprite::OnClear() {
    GUIControl::OnClear();
    sprite->gradient = false;
}

void UICreateShadow::OnStart() {
    tagSldSpr = Object().Get<SpriteWidget>();
    if (!tagSldSpr) return;
    // One lower than the sprite, so a sprite at depth 8 gets its shadow at 7. The field's initial
    // value is replaced.
    depth = tagSldSpr->depth - 1;
    // As a child, the shadow moves along with the object, and `NearPos` is an offset from it.
    const auto object = SceneObject::Create(Object().name + "b", Object());
    object->SetLayer(Object().Layer());
    object->SetLocalPosition(NearPos);
    const auto shadow = object->Add<SpriteWidget>();
    shadow->SetAtlas(tagSldSpr->GetAtlas());
    shadow->spriteName = tagSldSpr->spriteName;
    shadow->MakePixelPerfect();
    shadow->pivot = tagSldSpr->pivot;
    shadow->depth = depth;
    shadow->color = shadowC;
}

}  // namespace lantern
