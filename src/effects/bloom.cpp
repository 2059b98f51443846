/*
 * Draws the bright parts of the camera image into a quarter-size target, blurs them in two passes
 * and adds them back over the image. PostBloom builds its material at the start and attaches a
 * BloomCheck, which from then on turns it on and off with the device's switch. bloomData
 * overwrites the look of the main camera's bloom, which OnImage reads afresh for every image.
 */
#include "effects/bloom.h"

#include "base/log.h"
#include "effects/register_effect.h"
#include "features/common/settings_stores.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/render_texture.h"

namespace lantern {
namespace {

// The values are the shader's pass indices, so their order must match it; passCount, here 4, is
// the fewest passes that CheckResources accepts.
enum Pass { addGlow, findBright, blurOneWay, blurOtherWay, passCount };

/// Switches the bloom beside it whenever the device's switch changes.
struct BloomCheck : Component {
    Ref<PostBloom> bloom;
    bool open = false;

    void OnStart() override {
        bloom = Object().Get<PostBloom>();
        if (!bloom) return SetEnabled(false);
        bloom->SetEnabled(open = CommonFunManager::HasBloom());
    }
    void OnFixedStep() override {
        if (!bloom) return Destroy();  // a battle takes the bloom off the camera when it ends
        if (open != CommonFunManager::HasBloom()) bloom->SetEnabled(open = !open);
    }
};
REGISTER_EFFECT(BloomCheck, (Component), (bloom, open));

/// Gives the main camera's bloom its look, each time it is shown.
struct bloomData : Component, BloomLook {
    void OnEnable() override {
        const auto camera = Camera::Main();
        // The cast limits the copy to the look, leaving the bloom's shader and material alone.
        if (const auto bloom = camera ? camera->Object().Get<PostBloom>() : nullptr)
            static_cast<BloomLook&>(*bloom) = *this;
    }
};
REGISTER_EFFECT(bloomData, (Component, BloomLook), ());

}  // namespace

REGISTER_COMPONENT(PostBloom);

void PostBloom::OnStart() {
    CheckResources();
    Object().GetOrAdd<BloomCheck>()->bloom = *this;
    // BloomCheck may later enable a bloom that has no material; OnImage then copies the image
    // through unchanged.
    if (!material_ || !CommonFunManager::HasBloom()) SetEnabled(false);
}

void PostBloom::CheckResources() {
    if (!sdrBloom) sdrBloom = Shader::Find("Pramix/PostBloom");
    if (!sdrBloom) return LogError("Missing shader in {}", Object().Path());
    if (sdrBloom->passes.size() < passCount) {
        LogWarning("The shader {} on effect {} is not supported on this platform!", sdrBloom->name, Object().Path());
        LogWarning("The image effect {} has been disabled as it's not supported on the current platform.",
                   Object().Path());
        return;
    }
    material_ = std::make_shared<Material>(sdrBloom);
}

void PostBloom::OnImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) {
    if (!material_) return CopyImage(*source, destination);
    // At the default rate a tint of 1 fades out in about 0.36 seconds.
    agonyTint = Clamp01(agonyTint - Time::Delta() * agonyDelta);
    material_->SetVector("_Parameter", {average, threshhold, 0, 1 - intensity - agonyTint});
    material_->SetColor("_ColorMix", mixColor);

    const TargetShape quarter{source->Width() / 4, source->Height() / 4, TargetFormat::R8};
    const auto glow = RenderTexture::Borrow(quarter);
    const auto between = RenderTexture::Borrow(quarter);
    DrawImage(source, *glow, *material_, findBright);
    // The blurs go from glow to between and back again, so two targets are enough.
    DrawImage(glow, *between, *material_, blurOneWay);
    DrawImage(between, *glow, *material_, blurOtherWay);
    material_->SetTexture("_Bloom", glow);
    DrawImage(source, destination, *material_, addGlow);
    material_->SetTexture("_Bloom", nullptr);  // so that the pool gets it back
}

}  // namespace lantern
