/*
 * Drives the card-draw scene: the camera's poses, the draw effect, clips and sounds by index, and
 * the picture and colours of the card. `GetCard` picks a face, `ShowFace` finds its texture in the
 * set that the session selects, and `ShowWhenLoaded` puts it on the material that `OwnMaterial`
 * made for this card. The loads run as tasks of `GameManager`, so they can outlast the object that
 * asked for them.
 */
#include "features/scenes/card_draw.h"

#include "assets/prefabs_factory.h"
#include "assets/texture_factory.h"
#include "base/log.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "effects/sound_players.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/register_component.h"
#include "ui/controls/gui_sound.h"

namespace lantern {
namespace {

constexpr int facesInASet = 7;

List<std::string> FacesOf(char set) {
    List<std::string> faces;
    for (int face = 1; face <= facesInASet; ++face) faces.Add(fmt::format("texs/{}{}", set, face));
    return faces;
}

Task ShowEffect(Ref<GetCardManager> scene, std::string name) {
    co_await PrefabsFactory::Instance().LoadPrefab(PrefabsFactory::UIPREFAB, name);
    const auto effect = PrefabsFactory::Instance().GetGUIPrefab(name);
    // The scene may have gone during the load, since the task is not its own. Without a prefab the
    // old effect stays.
    if (!scene || !effect) co_return;
    // Every draw makes a new effect; the one of the last draw has played out.
    if (scene->getFX) scene->getFX->Destroy();
    scene->getFX = effect->Copy();
    scene->getFX->SetParent(scene->GetFXPos);
    scene->GetFXPos->SetLocalPosition({});
    LogInfo("{}", name);
}

}  // namespace

REGISTER_COMPONENT(GetCardManager);
REGISTER_COMPONENT(GetCardCallScript);
REGISTER_COMPONENT(GetCardAniScripts);
REGISTER_COMPONENT(GetCardMove);

void GetCardManager::SetCameraPos(int state) {
    CameraObj->SetPosition((state == 0 ? CameraPosStart : CameraPosEnd)->Position());
}

void GetCardManager::CreateEffect() {
    GameManager::Instance().StartTask(ShowEffect(this, getFXName));
}

void GetCardCallScript::OnCreate() {
    constexpr float hurriedSpeed = 3;
    SceneInstance::OnCreate();
    ani[0]->SetSpeed("gasya_03_01", hurriedSpeed);
}

void GetCardCallScript::SetObjActive(int index, bool state) {
    objs[index]->SetActive(state);
}

void GetCardCallScript::SetAudio(int index, bool state) {
    objs[index]->Require<PlayEffectSound>()->play = state;
}

void GetCardCallScript::PlayerSound(int index, const std::string& name) {
    objs[index]->Require<GUISound>()->PlayMusicClip(name);
}

void GetCardCallScript::SetPos(int index, Vec3 targetPos) {
    objs[index]->SetLocalPosition(targetPos);
}

void GetCardAniScripts::OnCreate() {
    dTexture = FacesOf('d');
    zTexture = FacesOf('z');
    gTexture = FacesOf('g');
    // A described field may arrive filled in, with a material that is not this card's own.
    // Emptying it makes `OwnMaterial` clone a new one.
    mata = nullptr;
    OwnMaterial();
}

void GetCardAniScripts::OnFrame() {
    if (!change) return;
    OwnMaterial().SetColor(color1, addColor);
    OwnMaterial().SetColor(color2, MainColor);
}

void GetCardAniScripts::GetCard() {
    ShowFace(Count);
    // Runs from 0 to 6 and back to 0, even when no set is selected.
    Count = (Count + 1) % facesInASet;
}

void GetCardAniScripts::ChangeTextureValue(const std::string& image) {
    GameManager::Instance().StartTask(ShowWhenLoaded(this, image));
}

Task GetCardAniScripts::ShowWhenLoaded(Ref<GetCardAniScripts> card, std::string image) {
    TextureFactory& textures = TextureFactory::Instance();
    if (!textures.CheckImage(image)) co_await textures.LoadTexture(image, /*wait=*/true);
    if (card) card->OwnMaterial().SetTexture(mainTexture, textures.GetTexture(image));
}

void GetCardAniScripts::ShowFace(int face) {
    const List<List<std::string>> sets{dTexture, zTexture, gTexture};
    // `CardIndex` counts from 1 and `face` from 0: index 2 with face 3 gives "texs/z4". An index
    // outside 1 to 3 leaves the card as it is.
    const int selected = Session()->CardIndex - 1;
    if (sets.HasIndex(selected)) ChangeTextureValue(sets[selected][face]);
}

Material& GetCardAniScripts::OwnMaterial() {
    if (!mata) {
        if (!mes) mes = Object().Require<MeshRenderer>();
        // Cloned, since a change to the shared material would show on every renderer that uses it.
        mata = Required(mes->SharedMaterial(), "the card's material").Clone();
        mes->SetSharedMaterial(mata);
    }
    return *mata;
}

void GetCardMove::OnFrame() {
    for (const auto& mover : obj) {
        const float x = mover->Position().x;
        // The sign of `targetPos.x` tells the direction, so the movement must go the same way:
        // with a target of 10 an object at 10.2 goes back to `starPos`, and with -10 one at -10.2
        // does.
        if (targetPos.x > 0 ? x >= targetPos.x : x <= targetPos.x) mover->SetPosition(starPos);
        mover->Translate(axisRight * (speed * Time::Delta()));
    }
}

}  // namespace lantern
