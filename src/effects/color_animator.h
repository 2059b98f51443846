#pragma once

#include <vector>

#include "effects/effect.h"
#include "effects/material_access.h"

namespace lantern {

/// Writes its colour fields, which clips drive, to a copy of a model's material while `bChange` is set.
class ColorAnimator : public Effect {
public:
    bool bChange = false;
    /// What is copied, in place of the renderer's material.
    std::shared_ptr<Material> Mater;

    void ChangeColor() { bChange = true; }
    bool IsChanging() const { return bChange; }
    void SetChanging(bool changing) { bChange = changing; }

    void OnFrame() override;

    static constexpr Property Change{&ColorAnimator::IsChanging, &ColorAnimator::SetChanging};

protected:
    struct Link {
        std::string_view property;
        Color* field;
    };

    /// Makes the copy. The renderer draws with it from the first change on; without a renderer nothing happens.
    void Animate(Ref<Renderer> renderer, std::vector<Link> links);
    const Held<Material>& Copy() const { return copy_; }

private:
    Ref<Renderer> renderer_;
    Held<Material> copy_;
    std::vector<Link> links_;
};
BOOST_DESCRIBE_STRUCT(ColorAnimator, (Effect), (bChange, Mater, Change, ChangeColor))

}  // namespace lantern
