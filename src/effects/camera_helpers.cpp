// Shadows, fog and time as a scene or cutscene wants them.

#include "core/game_manager.h"
#include "effects/register_effect.h"
#include "features/common/settings_stores.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/camera_effect.h"
#include "platform/engine/render/environment.h"
#include "platform/engine/render/projector.h"
#include "platform/engine/render/render_texture.h"

namespace lantern {
namespace {

BOOST_DEFINE_ENUM_CLASS(ShadowQuality, Simple, Fine, Best)

/// Casts shadows through the projector beside it, while the device's shadow switch is on.
class ShadowProjector : public Effect {
public:
    /// Made at the start, with a map of its own, unless the template sets one.
    Ref<Camera> _lightCamera;
    int shadowCasterLayers = 0;
    std::shared_ptr<const Shader> replacementShader;
    std::string shadowSampler = "_ShadowMap";
    ShadowQuality shadowQuality = ShadowQuality::Fine;

    void OnFixedStep() override { CheckOpen(); }
    void CheckOpen() {
        if (open_ == CommonFunManager::HasShadow()) return;
        open_ = !open_;
        projector_->SetEnabled(open_);
        _lightCamera->SetEnabled(open_);
        if (!open_ && map_) map_->Release();
    }

private:
    void Start() override {
        projector_ = Object().Require<Projector>();
        if (!_lightCamera) MakeLightCamera();
        CheckOpen();
    }
    void MakeLightCamera() {
        const int side = shadowQuality == ShadowQuality::Best   ? 2048
                         : shadowQuality == ShadowQuality::Fine ? 1024
                                                                : 512;
        map_ = std::make_shared<RenderTexture>(TargetShape{side, side, TargetFormat::R8});
        Required(projector_->material, "the projector's material").SetTexture(shadowSampler, map_);
        _lightCamera = Object().Add<Camera>();
        static_cast<Lens&>(*_lightCamera) = *projector_;
        _lightCamera->cullingMask = shadowCasterLayers;
        _lightCamera->clearMode = ClearMode::Color;
        _lightCamera->background = Color::white;
        _lightCamera->target = map_;
        _lightCamera->replacementShader = replacementShader;
    }

    Ref<Projector> projector_;
    std::shared_ptr<RenderTexture> map_;
    bool open_ = true;
};
REGISTER_EFFECT(ShadowProjector, (Effect),
                (_lightCamera, shadowCasterLayers, replacementShader, shadowSampler, shadowQuality, CheckOpen));

/// Its camera alone draws without fog.
struct NoFog : CameraHook {
    bool saveState = false;

    void OnBeforeCamera() override { saveState = std::exchange(Environment::Current().fog, false); }
    void OnAfterCamera() override { Environment::Current().fog = saveState; }
};
REGISTER_EFFECT(NoFog, (CameraHook), ());

/// Lets a clip slow time down. The last scale stays when it ends.
struct GlobalTimeScale : Component {
    float timeScale = 0;
    float timeMultiplier = 1;

    void OnStart() override { timeScale = Time::Scale(); }
    void OnFrame() override { Time::SetScale(timeScale * timeMultiplier); }
    void TimeReset() { Time::SetScale(timeScale); }
};
REGISTER_EFFECT(GlobalTimeScale, (Component), (timeScale, timeMultiplier, TimeReset));

struct SetMovieUICam : Component {
    Ref<Camera> camera;

    void OnStart() override { camera->orthographicSize = GameManager::Instance().guiCamera->orthographicSize; }
};
REGISTER_EFFECT(SetMovieUICam, (Component), (camera));

/// Shows `Object` once the main camera has passed `CamOverPos` along x.
struct CamSetActive : Effect {
    int CamOverPos = 0;
    Ref<SceneObject> Object;
    Ref<SceneObject> CamObj;
    bool bPlay = false;

    void Start() override {
        Object->SetActive(false);
        CamObj = Camera::Main()->Object();
    }
    void OnFrame() override {
        if (!bPlay && CamObj->Position().x > static_cast<float>(CamOverPos)) Object->SetActive(bPlay = true);
    }
};
REGISTER_EFFECT(CamSetActive, (Effect), (CamOverPos, Object));

}  // namespace
}  // namespace lantern
