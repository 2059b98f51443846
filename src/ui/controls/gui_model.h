#pragma once

#include <functional>
#include <string>

#include "assets/prefabs_factory.h"
#include "features/common/presentation.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/render/renderer.h"
#include "platform/widgets/widget.h"
#include "ui/gui_control.h"

namespace lantern {

/// What a layout and scripts set of a `GUIModel`. Clearing the control resets none of it.
struct ModelSettings {
    /// For scripts; nothing else reads it.
    int playerId = 0;
    Vec3 modelScale{120};
    Vec3 modelRotation{0, 180, 0};
    /// Of the turntable under a hero or monster.
    Vec3 modelPositionOffset{0, 0, -100};
    /// The scale that the control takes when a model is placed.
    Vec3 guimodelScalse{1};
    ShowRoleLightEnum LightType = ShowRoleLightEnum::RoleInfo;
    /// Drags turn the model, at this many degrees to a unit and second.
    bool isRotate = false;
    float selMoveSpeed = 100;
    /// The model stands in a window that has depth.
    bool is3DMode = false;
    /// The model greets when it is shown, and answers clicks.
    bool isPlay = false;
    /// The sorting order of its particles.
    int fxOrder = 0;
    /// Its particle systems emit nothing.
    bool IsParticleSystem = false;
};
BOOST_DESCRIBE_STRUCT(ModelSettings, (),
                      (playerId, modelScale, modelRotation, modelPositionOffset, guimodelScalse, LightType, isRotate,
                       selMoveSpeed, is3DMode, isPlay, fxOrder, IsParticleSystem))

/// Shows a hero, monster or pet in a window, on a turntable. The loads run on the main behaviour; one changes nothing
/// once the control has been cleared, or the model of a later request has been placed.
class GUIModel : public GUIControl, public ModelSettings {
public:
    using Callback = std::function<void(Ref<SceneObject> model)>;

    GUIModel() : GUIControl(GUIType::GUI_MODEL) {}

    /// The id that was asked for last.
    int heroid = 0;
    Ref<BoxCollider> boxCollider;
    Ref<Widget> uiwidget;
    Ref<AnimationPlayer> ani;
    /// The clip that scripts want repeated.
    std::string commonani;
    /// Called once, a frame after a hero or monster has been placed.
    Callback onLoadPrefab;

    void OnCreate() override;
    void OnFrame() override;
    /// The model stands at the depth of the panel that draws `uiwidget`: the windows in front of its own cover it.
    void OnLateStep() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;
    /// Only the model answers it.
    void OnClick() override;
    void OnDrag(Vec2 delta);

    // `order` is the sorting order of the model's meshes; 0 is that of the windows' panels.

    /// A hero, pet or monster. An id that the tables lack shows nothing, or for a hero the default one.
    void AddShowModel(int modelID, int layer, bool meshflag, int order);
    /// A hero or monster in its own size, for the card draw.
    void AddGetCardUIModel(int modelID, int layer, int order);
    /// A role template by name.
    void AddShowModelUserName(const std::string& UserName, int layer, Callback callback, int order);
    void AddShowModelUseResourceID(int resourceID, int layer, Callback callback, int order);
    void DestroyRoleObj();
    Ref<SceneObject> GetGetCardFXPos() const;

    /// Plays the voice of a resource row, and cuts off that of any model before.
    void AddHeroSound(int resourceID);
    /// The voice that is playing.
    static Ref<SceneObject>& heroSound();

    /// Plays a clip, unless it is playing.
    void SetAin(const std::string& aniname);
    void SetCommonani(const std::string& name);
    /// Plays `ani1` from its start, and then fades into `ani2`.
    void DOAnimCross(Ref<AnimationPlayer> player, std::optional<std::string> ani1,
                     std::optional<std::string> ani2) const;
    /// Puts the skinned meshes at sorting order 0.
    void SetMeshRenderer();

    /// Also switches the collider.
    void SetRotates(bool rotates);
    /// Switches the collider off, unless drags turn the model.
    void OnAwake();

private:
    enum class Kind { Role, Pet, Card };
    struct Request {
        Kind kind = Kind::Role;
        int layer = 0;
        int order = 0;
        std::string name;
        // As a resource row has them.
        std::string offset, uiOffset, uiScale;
    };

    void ShowResource(Kind kind, int resourceID, int layer, int order);
    Task Show(Request request);
    void MakeTurntable();
    void Dress(const Request& request);
    void PlaceRole(const Request& request);
    void PlacePet(const Request& request);
    void PlaceCard(const Request& request);
    void ApplyOffsets(const Request& request) const;
    void StartAnimation() const;
    bool IsPlaying(const std::string& clip) const { return ani && ani->IsPlaying(clip); }

    Ref<SceneObject> roleObj_;
    Ref<SceneObject> modelParent_;
    std::vector<Ref<Renderer>> renderers_;
    std::string idleClip_ = "stand1";
    /// The speed that the model's template gives its clips.
    float speed_ = 0;
    int lastRequest_ = 0;
    /// Requests before this one are void.
    int placedRequest_ = 0;
};
BOOST_DESCRIBE_STRUCT(GUIModel, (GUIControl, ModelSettings),
                      (heroid, boxCollider, uiwidget, ani, commonani, OnDrag, AddShowModel, AddGetCardUIModel,
                       AddShowModelUserName, AddShowModelUseResourceID, DestroyRoleObj, GetGetCardFXPos, AddHeroSound,
                       SetAin, SetCommonani, DOAnimCross, SetMeshRenderer, OnAwake))

}  // namespace lantern
