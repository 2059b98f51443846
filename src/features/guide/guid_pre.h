#pragma once

#include "config/rows/guide.h"
#include "platform/widgets/text/label.h"

namespace lantern {

/// The parts of the guide's overlay, on the built-in template "guide/GuidePre".
class GuidPre : public Component {
public:
    /// The column `must`.
    enum Mask { full = 1, opening, bareOpening, fullWithSecondHand, secondOpening };

    // The dialogue: its text, its box and the speaker.
    Ref<Label> desLab;
    Ref<SceneObject> stroyObj;
    Ref<SceneObject> roleObj;
    // The two hands, and the picture that is turned.
    Ref<SceneObject> handObj;
    Ref<SceneObject> exhandObj;
    Ref<SceneObject> handPic;
    // The mask of the whole screen; the one with an opening, and its inner part; the second one with an opening.
    Ref<SceneObject> blockObj;
    Ref<SceneObject> exblockObj;
    Ref<SceneObject> exblockMaskObj;
    Ref<SceneObject> exblockObj1;
    Ref<SceneObject> skipObj;
    Ref<Label> skipLab;

    /// `targetObj` is the copy of the control to press, if the step has one.
    void SetGuideInfo(ConfigGuidInfo::Ptr guideInfo, Ref<SceneObject> targetObj);
    void OnFixedStep() override;
    void OnClick(Ref<SceneObject> obj);

private:
    void ShowDialogue() const;
    void PlaceHands(Ref<SceneObject> target) const;
    void ShowSkipButton() const;
    void ShowMask() const;

    ConfigGuidInfo::Ptr mGuideInfo;
    int time = 0;  ///< in fixed steps
};
BOOST_DESCRIBE_STRUCT(GuidPre, (Component),
                      (desLab, stroyObj, roleObj, handObj, exhandObj, handPic, blockObj, exblockObj, exblockMaskObj,
                       exblockObj1, skipObj, skipLab, OnClick))

}  // namespace lantern
