/*
 * Loads pictures and materials by name in tasks, and puts them on the texture widget when they
 * have arrived. The name of the last picture is kept, so that `ReChange` can ask for it again.
 * Picture requests are numbered, because loads may finish in another order than they were started.
 */
#include "ui/controls/change_texture.h"

#include "core/game_manager.h"
#include "data/items.h"
#include "features/common/presentation.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/register_component.h"
#include "ui/controls/picture_loads.h"
#include "ui/script/lua_serial.h"

namespace lantern {
namespace {

constexpr Color greyed{0.5F, 0.5F, 0.5F, 1};

}  // namespace

REGISTER_COMPONENT(ChangeTexture);
REGISTER_BIND_TYPE(CHANGETEXTURE, ChangeTexture);

TextureWidget& ChangeTexture::Target() {
    if (!texture) texture = Object().Require<TextureWidget>();
    return *texture;
}

void ChangeTexture::ChangeTextureValue(const std::string& imagineName) {
    changeImageName = CommonFunManager::IsIconToChange(imagineName);
    GameManager::Instance().StartTask(ChangeTextures(changeImageName));
}

void ChangeTexture::ChangeTextureValue(int imageID) {
    ChangeTextureValue(Database::GetItemName(imageID));
}

void ChangeTexture::ChangeMatValue(const std::string& matName) {
    GameManager::Instance().StartTask(ChangeMat(matName));
}

void ChangeTexture::SetGray(bool gray) {
    texcolor = gray;
    // Overwrites the widget's whole colour, including a tint or alpha set elsewhere.
    Target().color = gray ? greyed : Color::white;
}

void ChangeTexture::ReChange() {
    if (!changeImageName.empty()) GameManager::Instance().StartTask(ChangeTextures(changeImageName));
}

void ChangeTexture::CheckLoadTex() {
    // Without its own copy, a change to the material would show on each widget that shares it.
    if (auto& material = Target().material) material = material->Clone();
    ReChange();
}

// The name is taken by value, because the task can outlive the string of the caller that started
// it.
Task ChangeTexture::ChangeTextures(std::string imagineName) {
    const Ref<TextureWidget> target = Target();
    const Ref<ChangeTexture> self = this;
    const int request = ++lastRequest_;
    co_await NeedTexture(imagineName);
    // The component or the widget may be gone after the wait. If request 2 finishes before request
    // 1, `shownRequest_` is 2 and the late 1 is dropped; in the other order, 1 shows until 2
    // arrives.
    if (!self || !target || request < shownRequest_) co_return;
    shownRequest_ = request;
    target->texture = TextureFactory::Instance().GetTexture(imagineName);
}

Task ChangeTexture::ChangeMat(std::string matName) {
    const Ref<TextureWidget> target = Target();
    co_await NeedPackedTexture(matName);
    // Only the local `target` is used after the wait, so the component itself need not be checked.
    if (target) target->material = TextureFactory::Instance().GetPackedTexture(matName);
}

}  // namespace lantern
