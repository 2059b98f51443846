/*
 * Draws small scenes through one or more cameras and reads single pixels to see what each camera
 * contributed. Where cameras share the screen, a later one clears only depth or nothing, so that
 * the picture of the earlier one stays visible beside its own. Others draw into a target that a
 * material or projector then shows. Two small components run functions given by a test, which lets
 * it act before, after or on the picture of a camera.
 */
#include "platform/engine/render/camera_effect.h"
#include "platform/engine/render/environment.h"
#include "platform/engine/render/projector.h"
#include "platform/engine/scene/register_component.h"
#include "stage.h"

namespace lantern {
namespace {

using Cameras = Stage;

// Both functions must be set before a frame is drawn, since calling an empty std::function throws.
struct Hook : CameraHook {
    std::function<void()> before, after;

    void OnBeforeCamera() override { before(); }
    void OnAfterCamera() override { after(); }
};
BOOST_DESCRIBE_STRUCT(Hook, (CameraHook), ())
REGISTER_COMPONENT(Hook);

struct Effect : ImageEffect {
    std::function<void(const std::shared_ptr<RenderTexture>&, RenderTexture&)> work;

    void OnImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) override {
        work(source, destination);
    }
};
BOOST_DESCRIBE_STRUCT(Effect, (ImageEffect), ())
REGISTER_COMPONENT(Effect);

// The camera is turned and scaled unevenly, and neither may disturb the conversions. Screen z is
// the world distance along the camera's forward axis, and the last check holds only if the ray's
// direction has unit length.
TEST_F(Cameras, ConversionsAndRaysAgreeWithThePicture) {
    Screen::SetSize(160, 80);
    camera->Object().SetEuler({10, 20, 30});
    camera->Object().SetLocalScale({2, 3, 4});
    const Vec3 point{6, 0, 1};
    Add("sphere", Paint(red), point, 0.6);
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_THAT(Seen(DrawFrame(), point), IsColor(red));
        EXPECT_NEAR(onScreen.z, glm::dot(point - camera->Object().Position(), camera->Object().Forward()), 1e-3);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-3);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(ray.origin, point), point), 1e-3);
    }
}

TEST_F(Cameras, DrawTheirLayersInOrderAndClearWhatTheySay) {
    const auto first = AddCamera();
    first->order = -1;
    first->cullingMask = 1;
    first->background = blue;
    camera->cullingMask = 1 << 31;
    Add("quad", Paint(red), {0, 0, -1});
    Add("quad", Paint(green))->Object().SetLayer(31);
    EXPECT_EQ(Camera::ForLayer(31), camera);

    // The red quad of the first camera is nearer than the green one. If depth is kept, red still
    // hides green; if only depth is cleared, green wins but the corner stays blue; clearing colour
    // as well turns the corner black.
    const std::tuple<ClearMode, Color, Color> cases[] = {
        {ClearMode::Nothing, red, blue}, {ClearMode::Depth, green, blue}, {ClearMode::Color, green, Color::black}};
    for (const auto& [mode, middle, corner] : cases) {
        camera->clearMode = mode;
        const Image picture = DrawFrame();
        EXPECT_THAT(Seen(picture), IsColor(middle));
        EXPECT_THAT(picture.At(0, 0), IsColor(corner));
    }
}

TEST_F(Cameras, ATargetCanBeShownInTheSameFrameAndComesBackAfterRelease) {
    const auto spy = AddCamera();
    // The spy comes after the main camera by order, yet its picture must be ready when the main
    // camera shows it.
    spy->order = 5;
    const auto archive = MakeArchive({{"view.target", R"({"width": 16, "height": 16})"}});
    spy->target = archive->Load<RenderTexture>("view.target");
    spy->background = blue;
    spy->Object().SetPosition({100, 0, -10});
    // This covers x 96 to 100 and y 0 to 4, the upper left quarter of the spy's view, and lies far
    // outside that of the main camera.
    Add("quad", Paint(red), {98, 2, 0}, 4);
    Add("quad", Material::Create(ShaderName::unlit, archive->Load<Texture>("view.target")), {}, 8);
    for (int round = 0; round < 2; ++round) {
        const Image picture = DrawFrame();
        EXPECT_THAT(picture.At(20, 20), IsColor(red));
        EXPECT_THAT(picture.At(20, 60), IsColor(blue));
        // The second round must fill the target again after this.
        spy->target->Release();
    }
}

TEST_F(Cameras, HooksChangeTheAirForTheirCameraAlone) {
    // With the fog ending at 1, a quad 10 units away is wholly blue wherever fog is on.
    Environment::Current() = {.fog = true, .fogColor = blue, .fogEnd = 1};
    const auto hook = camera->Object().Add<Hook>();
    hook->before = [] { Environment::Current().fog = false; };
    hook->after = [] { Environment::Current().fog = true; };
    const auto later = AddCamera();
    later->clearMode = ClearMode::Depth;
    // Seen from x = 3, the same quad appears at -3, beside the picture of the first camera. It is
    // blue only if the hook's second function has put the fog back.
    later->Object().SetPosition({3, 0, -10});
    Add("quad", Paint(red));
    const Image picture = DrawFrame();
    EXPECT_THAT(Seen(picture), IsColor(red));
    EXPECT_THAT(Seen(picture, {-3, 0, 0}), IsColor(blue));
}

TEST_F(Cameras, BloomSpreadsWhatIsBrightThroughPooledTargets) {
    Add("quad", Paint(Color::white), {-2, 2, 0});
    Add("quad", Paint({0.5, 0.5, 0.5}), {2, -2, 0});
    const auto bloom = Material::Create("Pramix/PostBloom");
    bloom->SetColor("_ColorMix", green);
    // Gathers the targets over two frames; a size of 2 at the end shows that the second frame was
    // lent the same pair.
    std::set<const RenderTexture*> borrowed;
    camera->Object().Add<Effect>()->work = [&](const auto& source, auto& destination) {
        const TargetShape quarter{source->Width() / 4, source->Height() / 4, TargetFormat::R8};
        const auto a = RenderTexture::Borrow(quarter);
        const auto b = RenderTexture::Borrow(quarter);
        borrowed.insert({a.get(), b.get()});
        DrawImage(source, *a, *bloom, 1);
        DrawImage(a, *b, *bloom, 2);
        DrawImage(b, *a, *bloom, 3);
        bloom->SetTexture("_Bloom", a);
        DrawImage(source, destination, *bloom, 0);
        // Takes the pooled target out of the material, which outlives this call.
        bloom->SetTexture("_Bloom", nullptr);
    };
    DrawFrame();
    const Image picture = DrawFrame();
    // The white quad ends at x = -1, so this point 0.2 outside it shows only the glow. The grey
    // quad must cast none.
    EXPECT_THAT(Seen(picture, {-0.8, 2, 0}), IsColor({0, 0.17, 0}, 0.05));
    EXPECT_THAT(Seen(picture, {0.8, -2, 0}), IsColor(Color::black));
    EXPECT_THAT(Seen(picture, {2, -2, 0}), IsColor({0.5, 0.5, 0.5}));
    EXPECT_EQ(borrowed.size(), 2);
}

TEST_F(Cameras, AFailingHookOrEffectSpoilsNoPicture) {
    Add("quad", Paint(red));
    const auto hook = camera->Object().Add<Hook>();
    hook->before = [] { throw Error("no"); };
    hook->after = [] {};
    // The effect never reads its source, so red can be seen only if its output is dropped. The
    // hook and the effect account for one logged error each.
    camera->Object().Add<Effect>()->work = [](const auto&, auto& destination) {
        CopyImage(*RenderTexture::Borrow({}), destination);
        DrawImage(nullptr, destination, *Paint(blue), /*pass=*/1);
    };
    const LogCapture log;
    EXPECT_THAT(Seen(DrawFrame()), IsColor(red));
    EXPECT_EQ(log.errors.size(), 2);
}

// The light looks along x and z equally, so the shadow of the quad at (0, 1, 0) falls on the wall
// at z = 2 around (2, 1). Below it, at y = -1, the wall stays white.
TEST_F(Cameras, AProjectorThrowsTheMapOfAReplacementShader) {
    constexpr int casters = 3;
    Add("quad", Paint(Color::white), {0, 0, 2}, 8);
    const auto role = Add("quad", Paint(red), {0, 1, 0}, 1);
    role->Object().SetLayer(casters);

    const auto light = AddCamera();
    light->Object().SetPosition({-5, 0, -5});
    light->Object().SetEuler({0, 45, 0});
    light->cullingMask = 1 << casters;
    light->clearMode = ClearMode::Color;
    light->background = Color::white;
    light->target = std::make_shared<RenderTexture>(TargetShape{128, 128, TargetFormat::R8});
    light->replacementShader = Shader::Named("Lantern/ShadowCaster");
    const auto projector = light->Object().Add<Projector>();
    // Copies just the Lens part of the camera. Sitting on the same object as well, the projector
    // covers the very view that the map was drawn from.
    static_cast<Lens&>(*projector) = *light;
    // Keeps the shadow off the caster itself, which must stay plain red.
    projector->ignoredLayers = 1 << casters;
    projector->material = Material::Create("Lantern/ShadowProjector");
    projector->material->SetTexture("_ShadowMap", light->target);

    const Image picture = DrawFrame();
    EXPECT_THAT(Seen(picture, {2, 1, 0}), IsColor({0.5, 0.5, 0.5}));
    EXPECT_THAT(Seen(picture, {2, -1, 0}), IsColor(Color::white));
    EXPECT_THAT(Seen(picture, {0, 1, 0}), IsColor(red));
}

}  // namespace
}  // namespace lantern
