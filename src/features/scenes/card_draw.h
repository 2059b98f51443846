#pragma once

// The card-draw scene. Which clip plays when is the business of the windows' scripts.

#include <string>

#include "base/list.h"
#include "base/math.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/scene_instance.h"

namespace lantern {

/// The camera and the draw effect.
class GetCardManager : public SceneInstance<GetCardManager> {
public:
    Ref<SceneObject> CameraObj;
    Ref<SceneObject> CameraPosStart;
    Ref<SceneObject> CameraPosEnd;
    Ref<AnimationPlayer> CameraMoveAnim;
    /// The window template of the draw effect, its anchor, and its copy.
    std::string getFXName = "getcardfxPrefab";
    Ref<SceneObject> GetFXPos;
    Ref<SceneObject> getFX;
    /// For scripts.
    Ref<SceneObject> ModelPos;

    /// 0 is the start pose, and any other state the end pose.
    void SetCameraPos(int state);
    void StartCameraMove() { CameraMoveAnim->Play("GetCardMoveAnimIn"); }
    void StartCameraMoveOut() { CameraMoveAnim->Play("GetCardMoveAnimOut"); }
    /// Loads the effect and shows it, unless the scene is gone by then.
    void CreateEffect();
};
BOOST_DESCRIBE_STRUCT(GetCardManager, (Component),
                      (CameraObj, CameraPosStart, CameraPosEnd, CameraMoveAnim, getFXName, GetFXPos, getFX, ModelPos,
                       SetCameraPos, StartCameraMove, StartCameraMoveOut, CreateEffect))

/// The switchboard: clips go by an index of `ani`, and all else by one of `objs`.
class GetCardCallScript : public SceneInstance<GetCardCallScript> {
public:
    List<Ref<AnimationPlayer>> ani;
    List<Ref<SceneObject>> objs;
    Ref<SceneObject> fxObj;

    void OnCreate() override;

    void PlayAniClip(const std::string& clipName, int index) { ani[index]->Play(clipName); }
    /// After the clip that is playing.
    void PlayAni(const std::string& clipName, int index) { ani[index]->PlayQueued(clipName); }
    void StopAni(const std::string& name, int index) { ani[index]->Stop(name); }
    float GetAniClipTime(const std::string& clipName, int index) { return ani[index]->Length(clipName); }

    void SetObjActive(int index, bool state);
    /// Sets the `play` flag of the object's `PlayEffectSound`.
    void SetAudio(int index, bool state);
    /// A clip of the sound cache, through the object's `GUISound`.
    void PlayerSound(int index, const std::string& name);
    void SetPos(int index, Vec3 targetPos);
};
BOOST_DESCRIBE_STRUCT(GetCardCallScript, (Component),
                      (ani, objs, fxObj, PlayAniClip, PlayAni, StopAni, GetAniClipTime, SetObjActive, SetAudio,
                       PlayerSound, SetPos))

/// The card. `GameData::CardIndex` selects its set of faces, and clips drive its colours.
class GetCardAniScripts : public Component {
public:
    /// By default the renderer of its own object.
    Ref<MeshRenderer> mes;
    /// This card's copy of the material.
    std::shared_ptr<Material> mata;
    /// The sets 1, 2 and 3.
    List<std::string> dTexture, zTexture, gTexture;
    /// The face that `GetCard` shows next.
    int Count = 0;
    Color addColor = Color::black;
    Color MainColor = Color::white;
    /// The material properties that the two colours go to, in every frame while `change` is set.
    std::string color1 = "_AddedColor";
    std::string color2 = "_Color";
    bool change = true;

    void OnCreate() override;
    void OnFrame() override;

    /// Shows the first face.
    void CardChangeTexture() { ShowFace(0); }
    /// Shows the next face; the card's clips call it.
    void GetCard();
    /// Loads the texture and shows it, unless the card is gone by then.
    void ChangeTextureValue(const std::string& image);

private:
    static Task ShowWhenLoaded(Ref<GetCardAniScripts> card, std::string image);
    void ShowFace(int face);
    Material& OwnMaterial();
};
BOOST_DESCRIBE_STRUCT(GetCardAniScripts, (Component),
                      (mes, mata, dTexture, zTexture, gTexture, Count, addColor, MainColor, color1, color2, change,
                       CardChangeTexture, GetCard, ChangeTextureValue))

/// Scrolls objects along their own x axes. One that reaches the x of `targetPos` starts again at `starPos`.
struct GetCardMove : Component {
    List<Ref<SceneObject>> obj;
    /// Units per second.
    float speed = 0;
    Vec3 targetPos{};
    Vec3 starPos{};

    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(GetCardMove, (Component), (obj, speed, targetPos, starPos))

}  // namespace lantern
