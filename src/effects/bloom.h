#pragma once

#include "platform/engine/render/camera_effect.h"

namespace lantern {

struct BloomLook {
    float threshhold = 1;
    float intensity = 0.5F;
    float average = 0.1F;
    /// An extra glow that fades by `agonyDelta` a second.
    float agonyTint = 0;
    float agonyDelta = 2.75F;
    Color mixColor = Color::white;
};
BOOST_DESCRIBE_STRUCT(BloomLook, (), (threshhold, intensity, average, agonyTint, agonyDelta, mixColor))

/// Makes what is bright glow, on its object's camera, while the device's bloom switch is on.
class PostBloom : public ImageEffect, public BloomLook {
public:
    /// By default "Pramix/PostBloom".
    std::shared_ptr<const Shader> sdrBloom;

    void OnStart() override;
    void OnImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) override;

private:
    void CheckResources();

    std::shared_ptr<Material> material_;
};
BOOST_DESCRIBE_STRUCT(PostBloom, (ImageEffect, BloomLook), (sdrBloom))

}  // namespace lantern
