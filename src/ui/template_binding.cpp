/*
 * Binds what a copied template only names: atlases and sprites, changeable textures, and the texts
 * of its labels. `InitGUIPrefab` and `InitNormalPrefab` start tasks on the game manager, and both
 * go through `BindSprites`, which suspends at each atlas load. Objects may be destroyed meanwhile,
 * so handles are tested again after each wait, and a callback runs only if the root is still
 * there.
 */
#include "ui/template_binding.h"

#include "assets/texture_factory.h"
#include "base/log.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/rows/text.h"
#include "core/game_manager.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "ui/controls/change_texture.h"

namespace lantern {
namespace {

constexpr std::string_view textLabelPrefix = "fontlab_";

void ShowSprite(SpriteWidget& sprite, const std::string& atlasName, const std::string& spriteName) {
    sprite.SetAtlas(TextureFactory::Instance().GetUIAtlas(atlasName));
    // A sprite that names no picture gets the atlas but keeps the sprite name it had.
    if (!spriteName.empty()) sprite.spriteName = spriteName;
}

Task BindSpritesThen(Ref<SceneObject> go, BoundCallback callback) {
    co_await BindSprites(go);
    if (go && callback) callback(go);
}

}  // namespace

// `go` must be alive on entry. The set is shared, so it outlives the waits, and calls given the
// same set count an atlas once between them.
Task BindSprites(Ref<SceneObject> go, std::shared_ptr<AtlasNames> counted) {
    for (const auto& sprite : go->GetAllInChildren<SpriteWidget>(Search::WithInactive)) {
        if (!sprite) continue;
        sprite->asyncHide = true;
        // `insert` reports true for a new name only: three sprites of one atlas load it once.
        if (counted->insert(sprite->loadAtlasName).second)
            co_await TextureFactory::Instance().LoadAtlas(sprite->loadAtlasName);
        if (!sprite) continue;
        ShowSprite(*sprite, sprite->loadAtlasName, sprite->loadSpriteName);
        sprite->asyncHide = false;
    }
}

void CheckLabel(SceneObject& obj) {
    for (const auto& label : obj.GetAllInChildren<Label>(Search::WithInactive)) {
        // "FontLab_12" becomes "fontlab_12" and then id 12; "fontlab_x" gives no id and ends in
        // the warning.
        const std::string name = ToLower(label->Object().name);
        if (!name.starts_with(textLabelPrefix)) continue;
        const auto id = TryParse<int>(ReplaceAll(name, textLabelPrefix, ""));
        if (const auto row = id ? ConfigUIText::Find(*id) : nullptr) {
            label->text = row->text;
        } else {
            LogWarning("{} names no interface text", label->Object().Path());
        }
    }
}

Task LoadGUIPrefabAssets(Ref<SceneObject> go, BoundCallback callBack) {
    co_await BindSprites(go);
    // The root may have gone during the loads; the callback is then dropped too.
    if (!go) co_return;
    for (const auto& picture : go->GetAllInChildren<ChangeTexture>(Search::WithInactive)) picture->CheckLoadTex();
    CheckLabel(*go);
    if (callBack) callBack(go);
}

void InitGUIPrefab(Ref<SceneObject> go, BoundCallback callback) {
    GameManager::Instance().StartTask(LoadGUIPrefabAssets(std::move(go), std::move(callback)));
}

void InitNormalPrefab(Ref<SceneObject> go, BoundCallback callback) {
    GameManager::Instance().StartTask(BindSpritesThen(std::move(go), std::move(callback)));
}

Task LoadSprite(Ref<SpriteWidget> sprite, std::string atlasName, std::string spriteName) {
    co_await TextureFactory::Instance().LoadAtlas(atlasName);
    if (sprite) ShowSprite(*sprite, atlasName, spriteName);
}

}  // namespace lantern
