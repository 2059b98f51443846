/*
 * Clones the material up front, then reads the linked fields through raw pointers at each changing
 * frame, so those fields must live as long as the animator.
 */
#include "effects/color_animator.h"

namespace lantern {

void ColorAnimator::Animate(Ref<Renderer> renderer, std::vector<Link> links) {
    if (!renderer) return;
    copy_ = Mater ? Mater->Clone() : OwnCopy(renderer)->Clone();
    renderer_ = std::move(renderer);
    links_ = std::move(links);
}

void ColorAnimator::OnFrame() {
    if (!bChange || !renderer_) return;
    for (const auto& [property, field] : links_) copy_->SetColor(property, *field);
    renderer_->SetOwnMaterial(copy_);
}

}  // namespace lantern
