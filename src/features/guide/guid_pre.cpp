/*
 * Fills the overlay of one guide step from its row: the dialogue, the hands, the skip button and
 * the mask, as the columns ask. `SetGuideInfo` stores the row first, since all four helpers read
 * it from the member. After that the component waits: a step with a wait time reports through
 * `TellGuide`, and a click on the skip button goes to `GuidManager`.
 */
#include "features/guide/guid_pre.h"

#include "base/parse.h"
#include "data/texts.h"
#include "effects/placers.h"
#include "features/common/screen_measures.h"
#include "features/guide/guid_manager.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(GuidPre);

namespace {

/// From "x,y".
Vec3 PointOf(const std::string& text) {
    const auto parts = Split(text, ',');
    // Parts after the second are ignored. The error leaves through `SetGuideInfo`, and
    // `BuildGuideOverlay` then drops the whole overlay.
    if (parts.size() < 2) throw Error("\"{}\" is not a position", text);
    return {Parse(parts[0]), Parse(parts[1]), 0};
}

}  // namespace

void GuidPre::SetGuideInfo(ConfigGuidInfo::Ptr guideInfo, Ref<SceneObject> targetObj) {
    mGuideInfo = std::move(guideInfo);
    ShowDialogue();
    PlaceHands(std::move(targetObj));
    ShowSkipButton();
    ShowMask();
}

void GuidPre::ShowDialogue() const {
    constexpr float boxZ = -200;
    constexpr Vec3 speakerOnLeft{-31, 132, 0};
    constexpr Vec3 speakerOnRight{118, 132, 20};
    constexpr float speakerScale = 0.7F;

    const ConfigGuidInfo& step = *mGuideInfo;
    const bool speaks = step.sayInfo != "0";
    stroyObj->SetActive(speaks);
    if (!speaks) return;
    stroyObj->SetLocalPosition({step.posx, step.posy, boxZ});
    desLab->text = step.sayInfo;
    const bool onLeft = step.mirror >= 1;
    roleObj->SetLocalPosition(onLeft ? speakerOnLeft : speakerOnRight);
    roleObj->SetLocalScale({onLeft ? speakerScale : -speakerScale, speakerScale, 1});
}

void GuidPre::PlaceHands(Ref<SceneObject> target) const {
    const ConfigGuidInfo& step = *mGuideInfo;
    // An x of 0 sends the hands to the target, and `handPosY` is then ignored; without a target
    // the row's position holds even at 0.
    const bool follows = target && step.handPosX == 0;
    for (const auto& hand : {handObj, exhandObj}) {
        hand->SetLocalPosition({follows ? Vec2(target->Position()) : Vec2(step.handPosX, step.handPosY), 0});
        if (follows) hand->Add<SetObjPos>()->obj = target;
    }
    handPic->SetLocalEuler({0, 0, step.handAngle});
    exhandObj->SetActive(step.must == fullWithSecondHand);
    if (step.must == fullWithSecondHand) handObj->SetActive(false);
}

void GuidPre::ShowSkipButton() const {
    constexpr int skipText = 1852;
    constexpr Vec2 fromTopLeft{100, -50};

    skipLab->text = UIText(skipText);
    const bool offered = mGuideInfo->jump == 1;
    skipObj->SetActive(offered);
    if (!offered) return;
    const auto size = CommonFunManager::GetScreenSize();
    // Measured from the centre: a size of 1280 by 720 gives (-640, 360) + (100, -50) = (-540,
    // 310).
    skipObj->SetLocalPosition({Vec2(-size[0], size[1]) / 2.0F + fromTopLeft, skipObj->LocalPosition().z});
}

void GuidPre::ShowMask() const {
    const int mask = mGuideInfo->must;
    const auto placeIf = [&](bool shown, SceneObject& placed) {
        placed.SetActive(shown);
        // Parsed only for a mask with an opening, since a step that scrolls can keep a plain
        // height in `value2`, which `PointOf` rejects.
        if (shown) placed.SetLocalPosition(PointOf(mGuideInfo->value2));
    };
    blockObj->SetActive(mask == full || mask == fullWithSecondHand);
    placeIf(mask == opening || mask == bareOpening, *exblockObj);
    placeIf(mask == secondOpening, *exblockObj1);
    if (mask == bareOpening) exblockMaskObj->SetActive(false);
}

void GuidPre::OnFixedStep() {
    // With a `waitTime` of 50 the word first goes out on the 50th fixed step; 0 starts no count.
    if (mGuideInfo && mGuideInfo->waitTime > 0 && ++time >= mGuideInfo->waitTime) TellGuide("waittime");
}

void GuidPre::OnClick(Ref<SceneObject> obj) {
    if (obj->name == "skip") GuidManager::Instance().JumpGuild();
}

}  // namespace lantern
