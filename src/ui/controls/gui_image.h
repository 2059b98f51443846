#pragma once

#include <string>

#include "platform/widgets/pictures/texture_widget.h"
#include "ui/gui_control.h"

namespace lantern {

/// A picture of its own, which scripts change by name. The loads run on the main behaviour; one that began before the
/// control was cleared changes nothing.
class GUIImage : public GUIControl {
public:
    GUIImage() : GUIControl(GUIType::GUI_IMAGE) {}

    Ref<TextureWidget> texture;
    /// The picture that the layout names, and whether that is a packed texture.
    std::string imageFile;
    bool packed = false;
    /// The picture asked for last. No other is shown when its load ends.
    std::string changeImageName;

    void OnCreate() override;
    void OnFrame() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    void OnClear() override;

    void ChangeTextureValue(const std::string& imagineName);
    /// The icon of an item.
    void ChangeTextureValue(int imageID);
    /// Also takes the picture's own size.
    void ChangeTextureValueMake(const std::string& imagineName);
    void ChangeMatValue(const std::string& imagineName);
    /// Fades the shown picture out and the new one in.
    void ChangeStoryTextureValue(const std::string& imagineName);
    /// Asks again for `changeImageName`, as a copy of the control must.
    void ReChange();

    // The tasks behind those.
    Task ChangeTextures(std::string imagineName) { return Show(std::move(imagineName), /*ownSize=*/false); }
    Task ChangeTexturesMake(std::string imagineName) { return Show(std::move(imagineName), /*ownSize=*/true); }
    Task ChangeMat(std::string imagineName);
    Task ChangeStoryTextures(std::string imagineName);

private:
    enum class Fade { None, Out, In };

    void LoadPicture(const CtrlInfo& info);
    Task Show(std::string name, bool ownSize);
    void SetFadeLevel(float level);

    std::string storyImageName_;
    Fade fade_ = Fade::None;
    float fadeLevel_ = 1;
    int timesCleared_ = 0;
};
BOOST_DESCRIBE_STRUCT(GUIImage, (GUIControl),
                      (texture, imageFile, packed, changeImageName, (void(const std::string&))ChangeTextureValue,
                       (void(int))ChangeTextureValue, ChangeTextureValueMake, ChangeMatValue, ChangeStoryTextureValue,
                       ReChange))

}  // namespace lantern
