/*
 * Puts colliders into the scene, casts rays at them and compares the distances with values worked
 * out by hand. Two helpers keep the cases short: one makes a box, the other reduces a cast to its
 * distance, with -1 for a miss. The tests cover limits and ordering first, then transforms, meshes
 * and flat boxes.
 */
#include "platform/engine/physics/raycast.h"

#include "platform/engine/physics/box_collider.h"
#include "support/engine/archives.h"

namespace lantern {
namespace {

Ref<BoxCollider> BoxAt(Vec3 position, Vec3 size = Vec3(2)) {
    const auto box = SceneObject::Create("box")->Add<BoxCollider>();
    box->Object().SetPosition(position);
    box->size = size;
    return box;
}

float DistanceOf(const Ray& ray, RayLimits limits = {}) {
    const auto hit = Raycast(ray, limits);
    return hit ? hit->distance : -1;
}

// The far box is made first, so the order of hits can only come from distance. Near faces lie at 5
// - 1 = 4 and 11 - 1 = 10, measured in world units although the direction has length 7. A face
// exactly at the limit of 10 still counts, and a direction of zero hits nothing.
TEST(Raycast, TakesTheNearestRunningColliderWithinItsLimits) {
    const auto far = BoxAt({0, 0, 11});
    const auto near = BoxAt({0, 0, 5});
    far->Object().SetLayer(31);
    const Ray ray{{0, 0, 0}, {0, 0, 7}};

    const auto hits = RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].collider, Ref<Collider>(near));
    EXPECT_EQ(hits[0].point, Vec3(0, 0, 4));
    EXPECT_EQ(DistanceOf(ray, {.length = 10, .layerMask = 1U << 31}), 10);
    EXPECT_EQ(DistanceOf(ray, {.length = 3.9F}), -1);
    // The ray skips the box around its start and meets the far one at 10 - 5 = 5.
    EXPECT_EQ(DistanceOf({{0, 0, 5}, axisForward}), 5) << "the box that it starts in";
    EXPECT_EQ(DistanceOf({{0, 0, 0}, -axisForward}), -1);
    EXPECT_EQ(DistanceOf({{0, 0, 0}, {0, 0, 0}}), -1);

    near->SetEnabled(false);
    EXPECT_EQ(DistanceOf(ray), 10);
    far->Object().DestroyNow();
    EXPECT_EQ(DistanceOf(ray), -1);
    near->SetEnabled(true);
    EXPECT_EQ(DistanceOf(ray), 4);
}

TEST(Raycast, FollowsCentreRotationAndMirroredScale) {
    const auto box = BoxAt({0, 0, 20});
    box->center = {2, 0, 0};
    box->Object().SetLocalScale({-3, 1, 1});
    box->Object().SetEuler({0, 90, 0});
    // The centre moves by 2 * -3 = -6, which the turn lays along z: 20 + 6 = 26, less the half
    // depth of 3, is 23.
    EXPECT_NEAR(DistanceOf({}), 23, 1e-4);
    EXPECT_EQ(DistanceOf({{1.1F, 0, 0}, axisForward}), -1);
}

TEST(Raycast, HitsTheTrianglesOfAMeshFromEitherSide) {
    Spawn(R"({"localPosition": [0, 0, 10], "localScale": [4, 4, 4], "components": [
        {"class": "MeshRenderer", "mesh": "sphere"}, {"class": "MeshCollider"}]})");
    Spawn(R"({"localPosition": [0, -3, 0], "components": [{"class": "MeshCollider", "mesh": "plane"}]})");
    // With neither a mesh of its own nor a renderer beside it, this collider has nothing to hit,
    // and the rays must get past it.
    Spawn(R"({"components": [{"class": "MeshCollider"}]})");
    EXPECT_NEAR(DistanceOf({}), 8, 0.1);
    EXPECT_NEAR(DistanceOf({{0, 0, 10}, axisRight}), 2, 0.1);
    // The ball has radius 2, but this ray runs about 2.55 from its axis.
    EXPECT_EQ(DistanceOf({{1.8F, 1.8F, 0}, axisForward}), -1) << "within its bounds, but beside the ball";
    EXPECT_EQ(DistanceOf({{0, 0, 0}, -axisUp}), 3) << "on the seam of two triangles";
}

// A negative height counts by its size, so the box reaches 50 to the side and 20 up. Depth may
// vanish, but a box scaled to nothing in all directions is not hit.
TEST(Raycast, HitsTheFlatBoxesOfWidgets) {
    const auto box = BoxAt({0, 0, 5}, {100, -40, 0});
    for (const float depthScale : {1.0F, 0.0F}) {
        box->Object().SetLocalScale({1, 1, depthScale});
        EXPECT_NEAR(DistanceOf({{49, 19, 0}, axisForward}), 5, 1e-3);
        EXPECT_EQ(DistanceOf({{49, 21, 0}, axisForward}), -1);
    }
    box->Object().SetLocalScale(Vec3(0));
    EXPECT_EQ(DistanceOf({}), -1);
}

}  // namespace
}  // namespace lantern
