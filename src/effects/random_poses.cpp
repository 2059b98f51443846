// Behaviours that give each copy of a template its own place, turn or size. In the names of ranges, "form" is "from".

#include "effects/register_effect.h"

namespace lantern {
namespace {

// Holds the ranges for the behaviours below, which differ in the axes they draw and in whether the
// result replaces the object's turn or adds to it. It is described but not registered, as it
// serves only as a base.
struct RandomAngles : Component {
    float eulerAnglesXform = 0;
    float eulerAnglesXto = 0;
    float eulerAnglesYform = 0;
    float eulerAnglesYto = 0;
    float eulerAnglesZform = 0;
    float eulerAnglesZto = 0;

    float DrawX() const { return Random::Real(eulerAnglesXform, eulerAnglesXto); }
    float DrawY() const { return Random::Real(eulerAnglesYform, eulerAnglesYto); }
    // Braces evaluate from left to right, so the three numbers are drawn in the order x, y, z.
    Vec3 Draw() const { return {DrawX(), DrawY(), Random::Real(eulerAnglesZform, eulerAnglesZto)}; }
};
BOOST_DESCRIBE_STRUCT(RandomAngles, (Component),
                      (eulerAnglesXform, eulerAnglesXto, eulerAnglesYform, eulerAnglesYto, eulerAnglesZform,
                       eulerAnglesZto))

struct RandomChangeObjAngles : RandomAngles {
    // This sets the whole local turn: y and z become 0, whatever the template had. Only the x
    // range is registered, since the others would have no effect.
    void OnStart() override { Object().SetLocalEuler({DrawX(), 0, 0}); }
};
REGISTER_EFFECT(RandomChangeObjAngles, (Component), (eulerAnglesXform, eulerAnglesXto));

struct RandomChangeObjAnglesY_normal : RandomAngles {
    void OnStart() override { Object().SetLocalEuler({0, DrawY(), 0}); }
};
REGISTER_EFFECT(RandomChangeObjAnglesY_normal, (Component), (eulerAnglesYform, eulerAnglesYto));

struct RandomChangeObjAnglesXYZ : RandomAngles {
    void OnStart() override { Object().SetLocalEuler(Draw()); }
};
REGISTER_EFFECT(RandomChangeObjAnglesXYZ, (RandomAngles), ());

struct RandomChangeObjAnglesXYZ_add : RandomAngles {
    // The draw is added angle by angle: a turn of (0, 90, 0) and a draw of (10, 0, 0) give (10,
    // 90, 0).
    void OnStart() override { Object().SetLocalEuler(Object().LocalEuler() + Draw()); }
};
REGISTER_EFFECT(RandomChangeObjAnglesXYZ_add, (RandomAngles), ());

struct RandomPosition : Component {
    float positionXform = 0;
    float positionXto = 0;
    float positionYform = 0;
    float positionYto = 0;
    float positionZform = 0;
    float positionZto = 0;

    Vec3 Draw() const {
        return Random::Reals({positionXform, positionYform, positionZform}, {positionXto, positionYto, positionZto});
    }
};
BOOST_DESCRIBE_STRUCT(RandomPosition, (Component),
                      (positionXform, positionXto, positionYform, positionYto, positionZform, positionZto))

struct RandomChangeObjPosition : RandomPosition {
    // The template's own local position is lost here. The ranges are measured from the parent's
    // origin.
    void OnStart() override { Object().SetLocalPosition(Draw()); }
};
REGISTER_EFFECT(RandomChangeObjPosition, (RandomPosition), ());

struct RandomChangeObjPosition_add : RandomPosition {
    // The offset is in the parent's space, so a turned or scaled parent turns or scales it too.
    void OnStart() override { Object().SetLocalPosition(Object().LocalPosition() + Draw()); }
};
REGISTER_EFFECT(RandomChangeObjPosition_add, (RandomPosition), ());

struct RandomChangeWorldObjPosition : RandomPosition {
    // Here the offset is in world space, so the parent's turn and scale do not change its
    // direction or length.
    void OnStart() override { Object().SetPosition(Object().Position() + Draw()); }
};
REGISTER_EFFECT(RandomChangeWorldObjPosition, (RandomPosition), ());

class RandomChangeObjPositionUpdate : public RandomPosition {
public:
    float fraq = 0.2F;

    void OnFrame() override {
        // Each tick replaces the position, so the object hops about inside one box and does not
        // wander off.
        if (timer_.Tick(fraq)) Object().SetLocalPosition(Draw());
    }

private:
    RatioTimer timer_;
};
REGISTER_EFFECT(RandomChangeObjPositionUpdate, (RandomPosition), (fraq));

struct RandomScale : Component {
    float ScaleFrom = 0;
    float ScaleTo = 0;

    float Draw() const { return Random::Real(ScaleFrom, ScaleTo); }
};
BOOST_DESCRIBE_STRUCT(RandomScale, (Component), (ScaleFrom, ScaleTo))

struct RandomChangeObjScale : RandomScale {
    // A single draw serves all three axes, so the object is scaled evenly. With both bounds left
    // at 0 it shrinks to nothing.
    void OnStart() override { Object().SetLocalScale(Vec3(Draw())); }
};
REGISTER_EFFECT(RandomChangeObjScale, (RandomScale), ());

struct RandomChangeObjScaleAdd : RandomScale {
    // Despite the name this multiplies, which keeps the proportions: (2, 1, 1) with a draw of 1.5
    // becomes (3, 1.5, 1.5).
    void OnStart() override { Object().SetLocalScale(Object().LocalScale() * Draw()); }
};
REGISTER_EFFECT(RandomChangeObjScaleAdd, (RandomScale), ());

struct RandomChangeObjScaleXYZ : Component {
    float max_X = 0;
    float min_X = 1;
    float max_Y = 0;
    float min_Y = 1;
    float max_Z = 0;
    float min_Z = 1;

    // Each axis has its own range, so the proportions may change. The max fields go in as the
    // first bound and the min fields as the second; with the defaults of 0 and 1 an axis lies
    // between 0 and 1.
    void OnStart() override { Object().SetLocalScale(Random::Reals({max_X, max_Y, max_Z}, {min_X, min_Y, min_Z})); }
};
REGISTER_EFFECT(RandomChangeObjScaleXYZ, (Component), (max_X, min_X, max_Y, min_Y, max_Z, min_Z));

}  // namespace
}  // namespace lantern
