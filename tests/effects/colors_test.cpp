/*
 * Checks that the colour behaviours change the right material or widget at the right time. Objects
 * come from EffectStage::With, whose material starts with a red tint, and the tests compare the
 * material an object draws with to the one it shares. Most behaviours must work on a copy;
 * ChangeShader must change the shared one.
 */
#include "effect_stage.h"
#include "platform/widgets/widget.h"

namespace lantern {
namespace {

struct EffectColors : EffectStage {
    static Color TintOf(Ref<SceneObject> object) { return Drawn(object).GetColor("_TintColor"); }
};

// PlayEffectColor keeps the red and takes its alpha from the curve: three frames of 0.25 put it at
// 0.5, as the first frame starts from 0.
TEST_F(EffectColors, EachBehaviourTintsItsOwnCopy) {
    const std::string writer = R"("Mater": "m.json", "color1Name": "_TintColor", "color1": "#00FF00")";
    const std::tuple<const char*, std::string, const char*, Color> cases[] = {
        {"Animation_Color", writer, mesh, red},
        {"Animation_Color_skined", writer, skinned, red},
        {"Animation_ColorTrail", writer, trail, red},
        {"Random_color", R"("colorSet": ["#00FF00"])", mesh, green},
        {"Random_colorMult", R"("colorSet": ["#00FF00"], "mesh": ["/"])", mesh, green},
        {"CatChangeColor", R"("Colors": ["#00FF00"], "Line": "/")", line, green},
        {"random_xXx_uv_trailRender", R"("setColor": true, "setColorlist": ["#0000FF"])", trail, blue},
        {"PlayEffectColor",
         R"("TexName": "_TintColor", "bChangeA": true, "ACurve": [[0, 0], [1, 1]])",
         mesh,
         {1, 0, 0, 0.5}}};
    for (const auto& [name, fields, renderer, tint] : cases) {
        const auto object = With(name, fields, renderer);
        StepFrames(3, 0.25);
        EXPECT_EQ(TintOf(object), tint) << name;
        // Compares addresses, not colours: the object must draw with a material of its own even
        // where the tint is still the red of "m.json".
        EXPECT_NE(&Drawn(object), &Shared(object)) << name;
    }
    const auto swapper = With("Animation_ColorChangeTex", R"("Mater": "m.json", "texs": ["blue.png"])");
    StepFrames();
    EXPECT_EQ(Drawn(swapper).GetTexture(mainTexture)->name, "blue");
}

TEST_F(EffectColors, PartsTakeTheIndexThatTheLatestBaseDrew) {
    std::set<float> drawn;
    for (int i = 0; i < 12; ++i) {
        // This part is spawned before the round's base, so an index read on creation would be that
        // of the round before.
        const auto first = With("randomColorAll", R"("colorSet": [[0, 0, 0], [1, 0, 0]], "mesh": ["/"])");
        With("randomColorBase", R"("colorSet": [[0, 0, 0], [0, 0, 0]])");
        const auto second = With("randomColorAll", R"("colorSet": [[0, 0, 0], [0, 1, 0]], "pars": ["/"])", particles);
        StepFrames();
        // Index 0 is black in both lists, and index 1 is full red in one and full green in the
        // other. Equal channels therefore mean equal indices.
        EXPECT_EQ(TintOf(first).r, TintOf(second).g);
        drawn.insert(TintOf(first).r);
    }
    // Twelve rounds must show both indices; with even draws the chance of seeing only one is 1 in
    // 2048.
    EXPECT_EQ(drawn.size(), 2);
}

TEST_F(EffectColors, EventsStartTheColorAnimatorAndSwapTheSharedShader) {
    const auto model = With("MeshAnimation", R"("OutlineColor": "#0000FF")");
    StepFrames();
    EXPECT_NE(Drawn(model).GetColor("_OutlineColor"), blue);
    model->SendMessage("ChangeColor");
    StepFrames();
    EXPECT_EQ(Drawn(model).GetColor("_OutlineColor"), blue);

    const auto swapper =
        With("ChangeShader", R"("TargetShaderName": "Lantern/Lit", "OrigenalShaderName": "Lantern/Unlit")");
    // The copy gets no message, so its shader can change only through the shared material. No step
    // runs in between: the swap has to happen at once.
    const auto twin = swapper->Copy();
    swapper->SendMessage("ChangeS");
    EXPECT_EQ(Drawn(twin).GetShader()->name, ShaderName::lit);
    swapper->SendMessage("RevertS");
    EXPECT_EQ(Drawn(twin).GetShader()->name, ShaderName::unlit);
}

TEST_F(EffectColors, WidgetsFollowTheColorField) {
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"ChangeLabColor", R"(, "lab": "/")", "Label"},
        {"ChangeSprColor", "", "SpriteWidget"},
        {"ChangeSprtexColor", R"(, "spr": "/")", "TextureWidget"}};
    for (const auto& [name, target, widget] : cases) {
        // `target` brings its own leading comma, because it is appended to the colour field and
        // may be empty.
        const auto object = With(name, R"("color": "#00FF00")" + target, widget);
        StepFrames();
        EXPECT_EQ(object->Require<Widget>()->color, green) << name;
    }
}

TEST_F(EffectColors, TheCloudLightIsDarkUntilItsFirstDrawAndThenPulses) {
    const auto light = With("cloudLight", R"("mesh": "/", "RandTime": 3, "lightPowerL": 0.12, "lightPowerH": 0.12,
                                             "widthFrom": 5, "widthTo": 5)");
    // Dark for two steps, then up by 0.05 a step to the power of 0.12, where it is capped, and
    // down by 0.05 until it is held at 0. Equal bounds make the drawn power and width certain.
    for (const float alpha : {0.0F, 0.0F, 0.05F, 0.1F, 0.12F, 0.07F, 0.02F, 0.0F, 0.05F}) {
        StepFixed();
        EXPECT_NEAR(TintOf(light).a, alpha, 1e-5);
    }
    EXPECT_EQ(light->LocalScale(), Vec3(1, 1, 5));
}

}  // namespace
}  // namespace lantern
