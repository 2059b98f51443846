/*
 * Checks what decides the final pixels: depth, sorting, textures, culling, light, fog, sky, levels
 * of detail and items that drawables submit themselves. Most tests add a few coloured quads, draw
 * a frame and read points where the quads overlap or stand alone. Later tests count drawn frames
 * instead, because a frame equal to the last is not drawn again. Test components stand in for
 * drawables and hooks, so that a test controls exactly what is submitted for a camera.
 */
#include <functional>

#include "platform/engine/render/camera_effect.h"
#include "platform/engine/render/display.h"
#include "platform/engine/render/environment.h"
#include "platform/engine/render/level_of_detail.h"
#include "platform/engine/scene/register_component.h"
#include "stage.h"

namespace lantern {
namespace {

using Drawing = Stage;

/// Red and green above blue and white.
std::shared_ptr<Texture> Quarters() {
    Image image(2, 2, Color::white);
    image.Set(0, 0, Stage::red);
    image.Set(1, 0, Stage::green);
    image.Set(0, 1, Stage::blue);
    auto texture = std::make_shared<Texture>(image);
    // Nearest keeps the edges between the quarters hard, and Repeat lets offsets beyond 1 wrap
    // around.
    texture->sampling = {TextureFilter::Nearest, TextureWrap::Repeat};
    return texture;
}

TEST_F(Drawing, DepthDecidesAmongOpaqueThingsAndHidesWhatBlendsBehindThem) {
    Add("quad", Paint(red), {0, 0, -1});
    // A higher sorting order must not lift an opaque quad over a nearer one: at x = 0.5 red still
    // covers it.
    Add("quad", Paint(green), {1, 0, 0})->sortingOrder = 5;
    Add("quad", Paint(blue, ShaderName::alpha), {-1, 0, 1});
    const Image picture = DrawFrame();
    EXPECT_THAT(Seen(picture, {0.5, 0, 0}), IsColor(red));
    EXPECT_THAT(Seen(picture, {-0.5, 0, 0}), IsColor(red));
    EXPECT_THAT(Seen(picture, {1.5, 0, 0}), IsColor(green));
    EXPECT_THAT(Seen(picture, {-1.5, 0, 0}), IsColor(blue));
}

// First the far green is drawn and half of red goes over it. A later queue then puts green on top
// in spite of its distance. At last the sorting order of near outweighs that queue, and its
// additive red adds 1 * 0.5 to the full green.
TEST_F(Drawing, WhatBlendsGoesBySortingOrderThenQueueThenDistance) {
    const auto near = Add("quad", Paint({1, 0, 0, 0.5}, ShaderName::alpha), {0, 0, -1});
    const auto far = Add("quad", Paint(green, ShaderName::alpha));
    EXPECT_THAT(Seen(DrawFrame()), IsColor({0.5, 0.5, 0}));
    far->OwnMaterial()->queue = RenderQueue::transparent + 1;
    EXPECT_THAT(Seen(DrawFrame()), IsColor(green));
    near->sortingOrder = 1;
    near->OwnMaterial()->SetShader(Shader::Named(ShaderName::additive));
    EXPECT_THAT(Seen(DrawFrame()), IsColor({0.5, 1, 0}));
}

TEST_F(Drawing, TexturesStandUprightAndFollowTilingOffsetAndChanges) {
    const auto texture = Quarters();
    const auto material = Material::Create(ShaderName::unlit, texture);
    Add("quad", material, {}, 8);
    EXPECT_THAT(DrawFrame().At(10, 10), IsColor(red));
    // Half the tiling without an offset shows only the lower left quarter, so the whole screen
    // must be blue.
    material->SetTiling(mainTexture, {0.5, 0.5});
    EXPECT_EQ(CountPixels(DrawFrame(), IsColor(blue)), side * side);
    // Shows 1.5 to 2 across and 0.5 to 1 upwards, which wraps to the upper right quarter, the
    // green one.
    material->SetOffset(mainTexture, {1.5, 0.5});
    EXPECT_THAT(Seen(DrawFrame()), IsColor(green));
    texture->Paste(1, 0, Image(1, 1, red));
    EXPECT_THAT(Seen(DrawFrame()), IsColor(red));
}

TEST_F(Drawing, OnlyFrontsAreDrawnAlsoInAMirror) {
    const auto quad = Add("quad", Paint(red));
    // A negative scale reverses the winding of the triangles, yet the front must still count as
    // the front. Only the half turn below shows the back.
    quad->Object().SetLocalScale({-2, 2, 2});
    EXPECT_THAT(Seen(DrawFrame()), IsColor(red));
    quad->Object().SetEuler({0, 180, 0});
    EXPECT_THAT(Seen(DrawFrame()), IsColor(Color::black));
}

TEST_F(Drawing, WhatIsOutOfViewCostsNoDrawCall) {
    camera->orthographic = false;
    // To the right, below, behind the camera and too far away.
    for (const Vec3 away : {Vec3(20, 0, 0), Vec3(0, -20, 0), Vec3(0, 0, -15), Vec3(0, 0, 2000)}) {
        Add("cube", Paint(red), away);
    }
    Add("cube", Paint(red))->SetEnabled(false);
    // The centre is out of view, but the cube spans x 4 to 20 and reaches in at the right edge.
    // Culling by centres alone would lose it.
    Add("cube", Paint(green), {12, 0, 0}, 16);
    EXPECT_THAT(DrawFrame().At(side - 1, side / 2), IsColor(green));
    EXPECT_EQ(Display::Instance().DrawCalls(), 1);
}

TEST_F(Drawing, LightAmbientAndFogColourASurface) {
    Add("quad", Paint(Color::white, ShaderName::lit));
    Environment& air = Environment::Current();
    air.ambient = {0, 0, 0.2};
    const auto light = SceneObject::Create("light")->Add<DirectionalLight>();
    light->color = red;
    // The light meets the quad at 60 degrees from its normal, so cos 60 = 0.5 of the red arrives,
    // and the ambient blue is added.
    light->Object().SetEuler({60, 0, 0});
    EXPECT_THAT(Seen(DrawFrame()), IsColor({0.5, 0, 0.2}));

    // Without light and ambient the quad is black, so only fog gives it colour. At a distance of
    // 10 that is (10 - 5) / (25 - 5) = 0.25, 1 - exp(-0.5) = 0.39 and 1 - exp(-0.25) = 0.22.
    air = {.ambient = Color::black, .fog = true, .fogColor = green, .fogStart = 5, .fogEnd = 25, .fogDensity = 0.05};
    light->SetEnabled(false);
    for (const auto& [mode, fog] : {std::pair(FogMode::Linear, 0.25F), std::pair(FogMode::Exponential, 0.39F),
                                    std::pair(FogMode::ExponentialSquared, 0.22F)}) {
        air.fogMode = mode;
        EXPECT_THAT(Seen(DrawFrame()), IsColor({0, fog, 0}));
    }
}

TEST_F(Drawing, TheSkyOfASceneLiesBehindEverything) {
    camera->orthographic = false;
    // So wide a view looks 85 degrees up at the top row and as far down at the bottom, while the
    // quad fills only the middle.
    camera->fieldOfView = 170;
    Spawn(R"({"components": [{"class": "SceneEnvironment", "sky": "sky.json"}]})",
          {{"sky.json",
            R"({"shader": "Lantern/Sky", "values": {"_ZenithColor": "#0000FF", "_GroundColor": "#00FF00"}})"}});
    Add("quad", Paint(red), {}, 20);
    const Image picture = DrawFrame();
    EXPECT_THAT(picture.At(side / 2, 0), IsColor(blue));
    EXPECT_THAT(picture.At(side / 2, side - 1), IsColor(green));
    EXPECT_THAT(Seen(picture), IsColor(red));
}

TEST_F(Drawing, DetailFallsWithSizeUnlessTheGroupIsOff) {
    const auto group = SceneObject::Create("tree")->Add<LevelOfDetail>();
    group->size = 2;
    group->levels = {{0.2, {Add("quad", Paint(red))}}, {0.1, {Add("quad", Paint(green), {0, 0, -1})}}};
    // The view is twice orthographicSize high, so the group takes up 2 / 8 = 0.25, 2 / 16 = 0.125
    // and 2 / 32 = 0.06 of it. The last is below both limits, and nothing is drawn.
    for (const auto& [viewSize, color] :
         {std::pair(4.0F, red), std::pair(8.0F, green), std::pair(16.0F, Color::black)}) {
        camera->orthographicSize = viewSize;
        EXPECT_THAT(Seen(DrawFrame()), IsColor(color));
    }
    group->SetEnabled(false);
    // The green quad is nearer and would cover the red one if both levels were shown, so only the
    // first may be.
    EXPECT_THAT(Seen(DrawFrame()), IsColor(red));
}

struct Canvas : Drawable {
    std::vector<DrawItem> drawn;

    // Copies the list, so the same items are there again for the next frame.
    void Submit(const Camera&, std::vector<DrawItem>& items) override { items = drawn; }
};
BOOST_DESCRIBE_STRUCT(Canvas, (Drawable), ())
REGISTER_COMPONENT(Canvas);

TEST_F(Drawing, ADrawableRanksAndClipsItsOwnItems) {
    const auto quad = std::make_shared<Mesh>(*ShapeNamed("quad"));
    const auto item = [&](Color color, int rank) {
        return DrawItem{
            .mesh = quad, .material = Paint(color, ShaderName::widget), .localToWorld = glm::mat3(8), .rank = rank};
    };
    const auto canvas = SceneObject::Create("canvas")->Add<Canvas>();
    // Blue has the lowest rank and goes first though listed last. Green and red share a rank and
    // keep their order, so red ends on top wherever its clips let it through.
    canvas->drawn = {item(green, 1), item(red, 1), item(blue, 0)};
    Image rightHalf(2, 1);
    rightHalf.Set(1, 0, Color::white);
    const auto mask = std::make_shared<Texture>(rightHalf);
    mask->sampling = {TextureFilter::Nearest};
    // The first region ends at 1 / 0.5 = 2 units from the centre and fades over its outer half in
    // y only: at y = 1.5 it is at 0.75, which leaves half of the red. The mask of the second
    // removes the left side.
    canvas->drawn[1].clips = {{Mat4(glm::mat3(0.5)), {0, 0.5}}, {.worldToRegion = Mat4(glm::mat3(0.1)), .mask = mask}};

    const Image picture = DrawFrame();
    EXPECT_THAT(Seen(picture, {1.9, 0, 0}), IsColor(red));
    EXPECT_THAT(Seen(picture, {2.1, 0, 0}), IsColor(green));
    EXPECT_THAT(Seen(picture, {-1, 0, 0}), IsColor(green));
    EXPECT_THAT(Seen(picture, {1, 1.5, 0}), IsColor({0.5, 0.5, 0}, 0.07));
}

TEST_F(Drawing, ARendererMayDrawAtTheQueueAndRankOfOthers) {
    const auto flat = std::make_shared<Mesh>(*ShapeNamed("quad"));
    const auto canvas = SceneObject::Create("canvas")->Add<Canvas>();
    canvas->drawn = {{.mesh = flat, .material = Paint(green, ShaderName::widget), .rank = 1}};
    const auto solid = Add("quad", Paint(red), {0, 0, -1});
    // The widget covers the solid quad although that one is nearer. Only in the same queue does
    // rank decide between them: 2 goes above the widget's 1, and 0 below it.
    EXPECT_THAT(Seen(DrawFrame()), IsColor(green));
    solid->queue = RenderQueue::transparent;
    solid->rank = 2;
    EXPECT_THAT(Seen(DrawFrame()), IsColor(red));
    solid->rank = 0;
    EXPECT_THAT(Seen(DrawFrame()), IsColor(green));
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenItDiffersFromTheLast) {
    const auto texture = Quarters();
    const auto material = Material::Create(ShaderName::unlit, texture);
    const auto quad = Add("quad", material, {}, 8);
    Display& display = Display::Instance();
    const Image first = DrawFrame();
    const int drawCalls = display.DrawCalls();

    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a value", [&] { material->SetColor(mainColor, green); }},
        {"a texture's pixels", [&] { texture->Paste(0, 0, Image(1, 1, blue)); }},
        {"a texture's sampling", [&] { texture->sampling->filter = TextureFilter::Linear; }},
        {"a place",
         [&] {
             quad->Object().SetPosition({1, 0, 0});
         }},
        {"a mesh", [&] { quad->mesh->Set(*ShapeNamed("quad")); }},
        {"the camera", [&] { camera->background = blue; }},
        {"the air", [&] { Environment::Current().ambient = red; }},
        {"the screen", [&] { Screen::SetSize(side, side / 2); }},
    };
    // Changes add up from round to round. The frame drawn first in a round settles the state, so
    // that the count after it reflects only the new change.
    for (const auto& [change, make] : changes) {
        const Image before = DrawFrame();
        const int drawn = display.DrawnFrames();
        make();
        const Image after = DrawFrame();
        EXPECT_EQ(display.DrawnFrames() - drawn, change == "nothing" ? 0 : 1) << change;
        if (change == "nothing")
            EXPECT_TRUE(std::equal(before.Bytes(), before.Bytes() + side * side * 4, after.Bytes()));
    }
    EXPECT_EQ(display.DrawCalls(), drawCalls);
    // A picture taken earlier must not change with the frames drawn since.
    EXPECT_THAT(first.At(10, 10), IsColor(red));
}

/// Does nothing, but could change anything.
struct Watcher : CameraHook {};
BOOST_DESCRIBE_STRUCT(Watcher, (CameraHook), ())
REGISTER_COMPONENT(Watcher);

// The second frame counts because a render target is on show, whose content can change unnoticed.
// The last two count because of the hook, with the target's quad switched off.
TEST_F(Drawing, WhatARecordCannotFollowIsDrawnEveryFrame) {
    const auto archive = MakeArchive({{"view.target", R"({"width": 4, "height": 4})"}});
    const auto onTarget = Add("quad", Material::Create(ShaderName::unlit, archive->Load<Texture>("view.target")));
    DrawFrame();
    const int drawn = Display::Instance().DrawnFrames();
    DrawFrame();
    onTarget->SetEnabled(false);
    camera->Object().Add<Watcher>();
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(Display::Instance().DrawnFrames() - drawn, 3);
}

/// Sets one mesh anew for each camera, as ribbons do: red to the left of the first, green to the right of the others.
struct Facing : Drawable {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();

    void Submit(const Camera& camera, std::vector<DrawItem>& items) override {
        const bool first = camera.order < 0;
        // A copy, so that moving the corners leaves the shared quad as it is.
        Geometry square = *ShapeNamed("quad");
        for (Vertex& corner : square.vertices)
            corner.position += camera.Object().Position() + Vec3(first ? -2 : 2, 0, 10);
        mesh->Set(std::move(square));
        items.push_back({.mesh = mesh, .material = Stage::Paint(first ? Stage::red : Stage::green)});
    }
};
BOOST_DESCRIBE_STRUCT(Facing, (Drawable), ())
REGISTER_COMPONENT(Facing);

// The mesh holds the shape for one camera at a time. If it were set for both before either drew,
// the first camera would find the square meant for the other and its red would be missing.
TEST_F(Drawing, AMeshSetAnewForEachCameraIsDrawnByEach) {
    const auto first = AddCamera();
    first->order = -1;
    first->Object().SetPosition({100, 0, -10});
    camera->clearMode = ClearMode::Depth;
    SceneObject::Create("facing")->Add<Facing>();
    for (int frame = 0; frame < 2; ++frame) {
        const Image picture = DrawFrame();
        EXPECT_THAT(Seen(picture, {-2, 0, 0}), IsColor(red));
        EXPECT_THAT(Seen(picture, {2, 0, 0}), IsColor(green));
    }
}

}  // namespace
}  // namespace lantern
