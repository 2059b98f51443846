/*
 * Shows one picture, named by the layout or later by scripts. A change by name starts a task that
 * waits for the load and then checks whether its result is still wanted: the control must exist,
 * timesCleared_ must be unchanged and, for ordinary pictures, the name must still be the one asked
 * for last. Story pictures go through a fade instead, which the task begins and OnFrame carries
 * on.
 */
#include "ui/controls/gui_image.h"

#include "base/checked.h"
#include "core/game_manager.h"
#include "data/items.h"
#include "features/common/presentation.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/scene/register_component.h"
#include "ui/controls/picture_loads.h"
#include "ui/controls/widget_keys.h"

namespace lantern {
namespace {

/// Of the alpha, per second.
constexpr float fadeSpeed = 4;

}  // namespace

REGISTER_COMPONENT(GUIImage);
REGISTER_BIND_TYPE(GUIIMAGE, GUIImage);

void GUIImage::OnCreate() {
    if (!texture) texture = Object().Get<TextureWidget>();
}

void GUIImage::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadPicture(info);
    texture->SetSize(Truncate(info.size.x), Truncate(info.size.y));
    info.Read(Keys::LEVEL, texture->depth);
    LoadPivot(info, Keys::PIVOT, *texture);
    LoadPosition(info, Keys::VECTOR3_1, *texture);
    LoadScale(info, Keys::VECTOR3_2, *texture);
    info.Read(Keys::COLOR, texture->color);
    // Needs `packed` from LoadPicture above. A packed picture is drawn with the material set
    // there, so the shader named by the layout is for plain textures.
    if (!packed && info.Has(Keys::TEXT)) texture->shader = Shader::Find(info.Get(Keys::TEXT));
    const auto corner = info.Find(Keys::MOVE1);
    const auto extent = info.Find(Keys::MOVE2);
    // The part shown needs both keys; with only one of them the whole picture is used.
    texture->uvRect = corner && extent ? Rect{corner->x, corner->y, extent->x, extent->y} : Rect{0, 0, 1, 1};
}

void GUIImage::LoadPicture(const CtrlInfo& info) {
    info.Read(Keys::PACKEDTEX, packed);
    // Without a picture in the layout, the texture, the material and imageFile stay as they are.
    if (!info.Has(Keys::IMAGE)) return;
    imageFile = info.Get(Keys::IMAGE);
    texture->texture = packed ? nullptr : TextureFactory::Instance().GetTexture(imageFile);
    if (packed) texture->material = TextureFactory::Instance().GetPackedTexture(imageFile);
}

void GUIImage::OnClear() {
    GUIControl::OnClear();
    // A task that began at count 3 finds 4 after its wait and gives up.
    ++timesCleared_;
    changeImageName.clear();
    // Otherwise the next use could not ask for the same story picture, as ChangeStoryTextureValue
    // ignores a name that it already holds.
    storyImageName_.clear();
    fade_ = Fade::None;
    // Also makes the colour opaque white, which removes a tint from the layout or a fade cut
    // short.
    SetFadeLevel(1);
    texture->texture = nullptr;
    texture->material = nullptr;
}

void GUIImage::ChangeTextureValue(const std::string& imagineName) {
    // The name is stored as converted, because Show compares it with the one that it was given.
    changeImageName = CommonFunManager::IsIconToChange(imagineName);
    GameManager::Instance().StartTask(ChangeTextures(changeImageName));
}

void GUIImage::ChangeTextureValue(int imageID) {
    ChangeTextureValue(Database::GetItemName(imageID));
}

void GUIImage::ChangeTextureValueMake(const std::string& imagineName) {
    changeImageName = CommonFunManager::IsIconToChange(imagineName);
    GameManager::Instance().StartTask(ChangeTexturesMake(changeImageName));
}

void GUIImage::ChangeMatValue(const std::string& imagineName) {
    // The name goes on as given, and changeImageName is not touched, so ReChange does not repeat
    // this.
    GameManager::Instance().StartTask(ChangeMat(imagineName));
}

void GUIImage::ChangeStoryTextureValue(const std::string& imagineName) {
    const std::string name = CommonFunManager::IsIconToChange(imagineName);
    // Asking again for the same picture must not start the fade anew.
    if (name == storyImageName_) return;
    storyImageName_ = name;
    GameManager::Instance().StartTask(ChangeStoryTextures(name));
}

void GUIImage::ReChange() {
    if (!changeImageName.empty()) GameManager::Instance().StartTask(ChangeTextures(changeImageName));
}

Task GUIImage::Show(std::string name, bool ownSize) {
    // The control may be destroyed during the wait. This reference tells, and has to be tested
    // before any member is read.
    const Ref<GUIImage> self = this;
    const int use = timesCleared_;
    co_await NeedTexture(name);
    // If A and then B are asked for and A arrives last, A no longer equals changeImageName and is
    // dropped.
    if (!self || use != timesCleared_ || name != changeImageName) co_return;
    texture->texture = TextureFactory::Instance().GetTexture(name);
    // Has to follow the new texture, whose size it takes.
    if (ownSize) texture->MakePixelPerfect();
}

Task GUIImage::ChangeMat(std::string imagineName) {
    const Ref<GUIImage> self = this;
    const int use = timesCleared_;
    co_await NeedPackedTexture(imagineName);
    if (self && use == timesCleared_) texture->material = TextureFactory::Instance().GetPackedTexture(imagineName);
}

Task GUIImage::ChangeStoryTextures(std::string imagineName) {
    const Ref<GUIImage> self = this;
    const int use = timesCleared_;
    co_await NeedTexture(imagineName);
    if (!self || use != timesCleared_) co_return;
    // A shown picture first fades out, and OnFrame puts in the new one. With nothing to fade out,
    // the new one is set at once and starts invisible.
    if (texture->ShownTexture()) {
        fade_ = Fade::Out;
        fadeLevel_ = 1;
    } else {
        fade_ = Fade::In;
        SetFadeLevel(0);
        texture->texture = TextureFactory::Instance().GetTexture(imagineName);
    }
}

void GUIImage::OnFrame() {
    if (fade_ == Fade::None) return;
    // At 4 per second each direction takes a quarter of a second, so a full change takes about
    // half a second.
    SetFadeLevel(fadeLevel_ + (fade_ == Fade::In ? fadeSpeed : -fadeSpeed) * Time::Delta());
    if (fade_ == Fade::Out && fadeLevel_ <= 0) {
        fade_ = Fade::In;
        // The swap waits until the old picture is invisible, and takes the name asked for last.
        texture->texture = TextureFactory::Instance().GetTexture(storyImageName_);
    } else if (fade_ == Fade::In && fadeLevel_ >= 1) {
        fade_ = Fade::None;
    }
}

void GUIImage::SetFadeLevel(float level) {
    fadeLevel_ = level;
    // The stored level may overshoot, and OnFrame tests it for that: 0.1 less 0.2 is kept as -0.1,
    // while the colour gets 0.
    texture->color = {1, 1, 1, Clamp01(level)};
}

}  // namespace lantern
