/*
 * Swings the tint's alpha between 0 and a peak, frame by frame, and writes it to the material
 * taken at the start. Separately, once every RandTime fixed steps, it draws a new scale, slant and
 * peak. The peak is the only state that passes from the fixed step to the frame.
 */
#include "effects/register_effect.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {
namespace {

/// A shaft of light that pulses, and now and then takes another size, slant and strength.
class cloudLight : public Effect {
public:
    Ref<MeshRenderer> mesh;
    int RandTime = 10;
    /// Of the alpha, a second.
    float Speed = 1;
    int widthFrom = 1;
    int widthTo = 1;
    int lengthFrom = 1;
    int lengthTo = 1;
    float angleXfrom = 1;
    float angleXto = 1;
    float lightPowerL = 0.1F;
    float lightPowerH = 0.1F;

    void Start() override {
        material_ = OwnCopy(mesh);
        tint_ = material_->GetColor(tintColor);
    }

    void OnFrame() override {
        tint_.a += (rising_ ? Speed : -Speed) * Time::Delta();
        // Clamps the overshoot before turning round. If a draw has put the peak below a rising
        // alpha, the alpha drops to it at once.
        if (rising_ ? tint_.a > peak_ : tint_.a < 0) {
            tint_.a = rising_ ? peak_ : 0;
            rising_ = !rising_;
        }
        material_->SetColor(tintColor, tint_);
    }

    void OnFixedStep() override {
        if (!counter_.Tick(RandTime)) return;
        const int width = Random::Int(widthFrom, widthTo);
        const int length = Random::Int(lengthFrom, lengthTo);
        Object().SetLocalScale({1, length, width});
        Object().SetLocalEuler({Random::Real(angleXfrom, angleXto), 0, 0});
        peak_ = Random::Real(lightPowerL, lightPowerH);
    }

private:
    Held<Material> material_;
    Color tint_;
    bool rising_ = true;
    // Being 0, it keeps the light at alpha 0 until the first draw.
    float peak_ = 0;
    StepCounter counter_;
};
REGISTER_EFFECT(cloudLight, (Effect),
                (mesh, RandTime, Speed, widthFrom, widthTo, lengthFrom, lengthTo, angleXfrom, angleXto, lightPowerL,
                 lightPowerH));

}  // namespace
}  // namespace lantern
