/*
 * Fills the title part of a name plate from a table row. loadTitle shows or hides the text and the
 * picture at once, then starts addAtlas, which may have to wait for the picture's atlas. The two
 * share shownTitle_: a load that ends after another title was chosen sees a different number and
 * changes nothing.
 */
#include "city/head_title.h"

#include "assets/texture_factory.h"
#include "city/city.h"
#include "config/rows/player.h"
#include "core/game_manager.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/pictures/sprite_animation.h"
#include "ui/label_styles.h"

namespace lantern {
namespace {

// Values of `ConfigTitle::restype`. Every one but the first is animated.
constexpr int textOnSprite = 1;
// Types 1 and 2 show the row's name as text; from 3 on, the picture stands alone.
constexpr int firstWithoutText = 3;

}  // namespace

REGISTER_COMPONENT(HeadTitle);

void HeadTitle::loadTitle(int titleid) {
    if (!titleName->font) titleName->font = Resources::Find<Font>("Font/TitleFont");
    // Recorded before the early return, so that choosing no title also stops a picture that is
    // still loading.
    shownTitle_ = titleid;
    const auto row = titleid > 0 ? ConfigTitle::Find(titleid) : nullptr;
    titleName->Object().SetActive(row != nullptr);
    titleSpr->Object().SetActive(row != nullptr);
    if (!row) return;

    titleName->text.clear();
    if (row->restype < firstWithoutText) {
        if (const auto styles = City::Instance().TitleColor) SetLab(titleName, styles->Labs[row->labtype].Label);
        titleName->text = row->name;
    }
    GameManager::Instance().StartTask(row->restype == textOnSprite ? addAtlas("title", row->bgIcon)
                                                                   : addAtlas(row->bgIcon, ""));
}

void HeadTitle::SetLab(Ref<Label> lab, Ref<Label> baseLab) {
    // CopyStyle overwrites the font too, so it is kept here and put back.
    const auto font = lab->font;
    lab->CopyStyle(*baseLab);
    lab->font = font;
}

Task HeadTitle::addAtlas(std::string atlas, std::string sprName) {
    // The task can outlive the plate; this reference is tested after the wait, before any member
    // is read.
    const Ref<HeadTitle> plate = this;
    const int title = shownTitle_;
    TextureFactory& textures = TextureFactory::Instance();
    if (!textures.CheckAtlas(atlas)) co_await textures.LoadAtlas(atlas);
    if (!plate || shownTitle_ != title) co_return;

    titleSpr->spriteName = sprName;
    titleSpr->SetAtlas(textures.GetUIAtlas(atlas));
    const auto animation = titleSpr->Object().Require<UISpriteAnimation>();
    // A running animation would replace the single sprite, so it is on only when the whole atlas
    // is to be shown.
    animation->SetEnabled(sprName.empty());
    if (sprName.empty()) animation->ResetToBeginning();
    // Comes last, as the size is taken from the sprite set above.
    titleSpr->MakePixelPerfect();
}

}  // namespace lantern
