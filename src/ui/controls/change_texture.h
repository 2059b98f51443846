#pragma once

#include <string>

#include "platform/widgets/pictures/texture_widget.h"

namespace lantern {

/// Changes the picture of its object's texture widget by name, in templates and battle views. The loads run on the main
/// behaviour, and a picture never replaces that of a later request.
class ChangeTexture : public Component {
public:
    Ref<TextureWidget> texture;
    /// Whether it is greyed.
    bool texcolor = false;
    /// The picture asked for last.
    std::string changeImageName;

    void ChangeTextureValue(const std::string& imagineName);
    /// The icon of an item.
    void ChangeTextureValue(int imageID);
    void ChangeMatValue(const std::string& matName);
    void SetMatNil() { Target().material = nullptr; }
    void SetGray(bool gray);
    /// Asks again for `changeImageName`.
    void ReChange();
    /// For a new copy of a template: gives the widget its own material, and its picture.
    void CheckLoadTex();

    // The tasks behind those.
    Task ChangeTextures(std::string imagineName);
    Task ChangeMat(std::string matName);

private:
    TextureWidget& Target();

    int lastRequest_ = 0;
    int shownRequest_ = 0;
};
BOOST_DESCRIBE_STRUCT(ChangeTexture, (Component),
                      (texture, texcolor, changeImageName, (void(const std::string&))ChangeTextureValue,
                       (void(int))ChangeTextureValue, ChangeMatValue, SetMatNil, ReChange, CheckLoadTex))

}  // namespace lantern
