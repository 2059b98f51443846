// Textures that move with a position rather than with time.

#include "effects/battle_links.h"
#include "effects/register_effect.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {
namespace {

constexpr std::string_view alphaMask = "_AlphakTex";
/// The travel that moves a texture by its own width.
constexpr float usualDivisor = 1024;

// Derived classes pick a coordinate in OnFrame and hand it to Scroll, which needs the material_
// that Start sets. A driven offset is computed afresh from the coordinate and not added up, so it
// does not depend on the frame rate, and an object that returns to a place shows the same offset
// again.
class PositionScroller : public Effect {
public:
    bool changex = true;
    bool changey = false;
    Vec2 UVChange{};

protected:
    void Start() override {
        material_ = OwnCopy(Object().GetInChildren<MeshRenderer>());
        // This replaces any UVChange a template holds, so an axis that is not driven keeps the
        // material's own offset.
        UVChange = material_->GetOffset(mainTexture);
    }

    /// The one coordinate drives both axes. An axis that is not driven stays as it is.
    Vec2 Driven(Vec2 offset, float coordinate, Vec2 divisors) const {
        // With changex alone set, offset (0.2, 0.3), coordinate 512 and divisors of 1024 give
        // (0.5, 0.3). A driven axis whose divisor is 0 goes to 0, through Quotient.
        return {changex ? Quotient(coordinate, divisors.x) : offset.x,
                changey ? Quotient(coordinate, divisors.y) : offset.y};
    }

    void Scroll(std::string_view property, Vec2& offset, float coordinate, Vec2 divisors) const {
        offset = Driven(offset, coordinate, divisors);
        material_->SetOffset(property, offset);
    }

    Vec3 Place() const { return Object().Position(); }

    Held<Material> material_;
};

struct UVMove : PositionScroller {
    float ChangeSpeed = usualDivisor;
    void OnFrame() override { Scroll(mainTexture, UVChange, Place().x, Vec2(ChangeSpeed)); }
};
REGISTER_EFFECT(UVMove, (Effect), (ChangeSpeed, changex, changey, UVChange));

struct UVMove1 : PositionScroller {
    float ChangeSpeedx = usualDivisor;
    float ChangeSpeedy = usualDivisor;
    void OnFrame() override { Scroll(mainTexture, UVChange, Place().x, {ChangeSpeedx, ChangeSpeedy}); }
};
REGISTER_EFFECT(UVMove1, (Effect), (ChangeSpeedx, ChangeSpeedy, changex, changey, UVChange));

struct UVMove_byCamera : PositionScroller {
    float ChangeSpeed = 1;
    void OnFrame() override {
        // The offset is 0 when camera and object are level along x. With the default divisor of 1,
        // a camera at 3 and an object at 1 give 2, which is two whole widths.
        Scroll(mainTexture, UVChange, Camera::Main()->Object().Position().x - Place().x, Vec2(ChangeSpeed));
    }
};
REGISTER_EFFECT(UVMove_byCamera, (Effect), (ChangeSpeed, UVChange));

/// Moves the alpha mask along with the main texture.
struct MaskedScroller : PositionScroller {
    float ChangeSpeed = usualDivisor;
    Vec2 UVChangeAlpha{};

    void Start() override {
        PositionScroller::Start();
        UVChangeAlpha = material_->GetOffset(alphaMask);
    }
    // Each texture has its own stored offset: a driven axis gets the same value in both, while one
    // that is not driven keeps what Start read for that texture.
    void ScrollBoth(float coordinate) {
        Scroll(mainTexture, UVChange, coordinate, Vec2(ChangeSpeed));
        Scroll(alphaMask, UVChangeAlpha, coordinate, Vec2(ChangeSpeed));
    }
};
BOOST_DESCRIBE_STRUCT(MaskedScroller, (Effect), (ChangeSpeed, changex, changey, UVChange, UVChangeAlpha))

struct UVMoveAlpha : MaskedScroller {
    void OnFrame() override { ScrollBoth(Place().z); }
};
REGISTER_EFFECT(UVMoveAlpha, (MaskedScroller), ());

struct MaskedScrollerAlongX : MaskedScroller {
    void OnFrame() override { ScrollBoth(Place().x); }
};

class UVMoveMapAlpha : public PositionScroller {
public:
    float ChangeSpeed = usualDivisor;

    void Start() override {
        PositionScroller::Start();
        placement_ = material_->GetVector(mapPlacement);
    }
    void OnFrame() override {
        // Only z and w are driven, and x and y pass through. With changex alone set, (2, 2, 0.1,
        // 0.3) at x = 256 and a divisor of 1024 becomes (2, 2, 0.25, 0.3).
        placement_ = {Vec2(placement_), Driven({placement_.z, placement_.w}, Place().x, Vec2(ChangeSpeed))};
        material_->SetVector(mapPlacement, placement_);
    }

private:
    Vec4 placement_{};
};
REGISTER_EFFECT(UVMoveMapAlpha, (Effect), (ChangeSpeed, changex, changey));

/// The battle's ground keeps level with the camera, and its texture makes it seem to stay behind.
template <class Scroller>
struct Ground : Scroller {
    void OnFrame() override {
        const Ref<SceneObject> root = BattleCameraRoot();
        if (!root) return;
        // The move comes first because the scroller's OnFrame reads Place().x: a root at x = 512
        // gives an offset of 0.5 in this same frame with the usual divisor.
        this->Object().SetPosition({root->Position().x, this->Place().y, this->Place().z});
        Scroller::OnFrame();
    }
};

struct GroundUVMove : Ground<UVMove> {};
REGISTER_EFFECT(GroundUVMove, (UVMove), ());

struct GroundUVMove1 : Ground<UVMove1> {};
REGISTER_EFFECT(GroundUVMove1, (UVMove1), ());

struct GroundUVMoveAlpha : Ground<MaskedScrollerAlongX> {};
REGISTER_EFFECT(GroundUVMoveAlpha, (MaskedScroller), ());

struct GroundUVMoveMapAlpha : Ground<UVMoveMapAlpha> {};
REGISTER_EFFECT(GroundUVMoveMapAlpha, (UVMoveMapAlpha), ());

}  // namespace
}  // namespace lantern
