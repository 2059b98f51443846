// Behaviours that face a camera, or carry something between the scene and the screen.

#include "battle/view/fight_renderer.h"
#include "core/game_manager.h"
#include "effects/battle_links.h"
#include "effects/register_effect.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/world.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

// Turns its object each frame towards the point that Viewpoint chooses: an active lookObj first,
// then the camera found at the start if it is running, then the game's main or GUI camera
// according to its status.
struct LookAtCam : Component {
    Ref<Camera> cam;

    void OnStart() override {
        for (const auto& camera : Camera::All()) {
            // The first camera on this object's layer wins, even over one set beforehand; the main
            // camera is taken only if there is neither.
            if (camera->Object().Layer() != Object().Layer()) continue;
            cam = camera;
            return;
        }
        if (!cam) cam = Camera::Main();
    }
    void OnFrame() override { Object().LookAt(Viewpoint()); }

    Vec3 Viewpoint() const {
        constexpr Vec3 farBeforeTheWindows{0, 0, -1000};
        const auto chosen = FightRenderer::Instance().lookObj;
        // A hidden target is passed over, so lookObj needs no clearing when its object goes
        // inactive.
        if (chosen && chosen->IsActiveInHierarchy()) return chosen->Position();
        if (cam && cam->IsRunning())
            return cam->Object().name == "GUICamera" ? farBeforeTheWindows : cam->Object().Position();
        const GameManager& game = GameManager::Instance();
        const bool inBattle = game.Status() == GameStatus::BATTLE || game.Status() == GameStatus::ARENA;
        return (inBattle ? game.mainCamera : game.guiCamera)->Object().Position();
    }
};
REGISTER_EFFECT(LookAtCam, (Component), (cam));

/// While its object is shown, every `LookAtCam` faces that instead of a camera.
struct SetLookatCam : Component {
    // There is a single such slot, so the behaviour that starts last wins.
    void OnStart() override { FightRenderer::Instance().lookObj = Object(); }
};
REGISTER_EFFECT(SetLookatCam, (Component), ());

/// Drops its object to the ground, among the battle's effects.
struct MakePosYIsWorldZero : Component {
    float duration = 1;

    void OnStart() override {
        constexpr float extraSeconds = 3;
        Object().SetParent(BattleEffectRoot());
        // World height is zeroed after the change of parent: (3, 5, -2) becomes (3, 0, -2).
        Object().SetPosition(Object().Position() * Vec3(1, 0, 1));
        Destroy(duration + extraSeconds);
    }
};
REGISTER_EFFECT(MakePosYIsWorldZero, (Component), (duration));

/// Holds its first child, among the windows, over the point one unit above its object.
class namefollow : public Component {
public:
    void OnCreate() override {
        constexpr int cameraChild = 3;
        // The scene camera is expected as the fourth child of the grandparent, so this object
        // needs two levels above it.
        sceneCamera_ = Object().Parent()->Parent()->Child(cameraChild)->Get<Camera>();
        windowCamera_ = World::Instance().FindWithTag("GuiCamera")->Require<Camera>();
        if (Object().ChildCount() > 0) plate_ = Object().Child(0);
    }
    void OnLateStep() override {
        constexpr float fullSizeUpTo = 200;
        if (!plate_) return;
        // Without a scene camera the last seenAt_ stays in use.
        if (sceneCamera_) seenAt_ = sceneCamera_->WorldToViewport(Object().Position() + axisUp);
        // A depth of 400 gives half size and 100 gives full size; a depth of 0 is caught before
        // the division.
        const float size = seenAt_.z == 0 ? 1 : std::min(fullSizeUpTo / seenAt_.z, 1.0F);
        plate_->SetLocalScale({size, size, 0});
        plate_->SetPosition(windowCamera_->ViewportToWorld(seenAt_));
        plate_->SetEuler({});
    }

private:
    Ref<Camera> sceneCamera_;
    Ref<Camera> windowCamera_;
    Ref<SceneObject> plate_;
    Vec3 seenAt_{};
};
REGISTER_EFFECT(namefollow, (Component), ());

/// Shows an effect for a second wherever the player presses.
struct pointerPosFx : Component {
    Ref<SceneObject> clickFxObj;

    // The original only serves as a pattern, so ShowAt has to activate each copy itself.
    void OnCreate() override { clickFxObj->SetActive(false); }
    void OnFrame() override {
        for (const InputEvent& event : Input::Instance().Events()) {
            const auto* pointer = std::get_if<PointerEvent>(&event);
            // Only the first press among a frame's events gets an effect, as the return ends the
            // loop.
            if (pointer && pointer->phase == PointerPhase::Down) return ShowAt(pointer->position);
        }
    }
    void ShowAt(Vec2 screenPoint) const {
        constexpr float beforeTheWindows = -200;
        const GUIManager& windows = GUIManager::Instance();
        const auto effect = clickFxObj->Copy();
        // Scales to window units and moves the origin to the middle: with a scale of 0.5 and a GUI
        // of 1280 by 720, (2560, 1440) becomes (640, 360).
        effect->SetPosition({screenPoint * windows.GUIScale() - Vec2(windows.GUIWidth(), windows.GUIHeight()) / 2.0F,
                             beforeTheWindows});
        effect->SetActive(true);
        effect->Destroy(1);
    }
};
REGISTER_EFFECT(pointerPosFx, (Component), (clickFxObj));

}  // namespace
}  // namespace lantern
