/*
 * Checks behaviours that slide, jump or animate textures by writing offsets, tilings and vectors
 * into materials, or the picture rectangle of a widget. The stage's material starts with known,
 * distinct values, so a result shows both what was written and which value it started from. Most
 * tests read the drawn material, and some read the shared one to tell whether the behaviour works
 * on a copy. The last test draws frames to show that such changes reach the picture.
 */
#include "effect_stage.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/widgets/pictures/texture_widget.h"
#include "support/base/errors.h"

namespace lantern {
namespace {

using TextureMotion = EffectStage;

TEST_F(TextureMotion, StepScrollersMoveTheirOwnCopyFromTheirStartingOffset) {
    // Both are two frames at a speed of (1, -2). From the texture's own offset (3, 4) that gives
    // (5, 0), and from the main texture's (0.5, 0.25) it gives (2.5, -3.75).
    const Vec2 fromOwn{5, 0};
    const Vec2 fromMain{2.5, -3.75};
    const std::tuple<const char*, const char*, Vec2> cases[] = {{"UVoffsetLineRender", line, fromOwn},
                                                                {"UVoffsetMeshRender", trail, fromOwn},
                                                                {"UVoffsetMeshRender_noInst", mesh, fromMain},
                                                                {"UVoffsetParticle", particles, fromMain},
                                                                {"UVoffsetSkinMeshRender", skinned, fromMain}};
    for (const auto& [name, renderer, offset] : cases) {
        const auto object = With(name, R"("offsetSpeedU": 1, "offsetSpeedV": -2, "texName": "_AlphakTex")", renderer);
        StepFrames(2);
        EXPECT_EQ(Drawn(object).GetOffset("_AlphakTex"), offset) << name;
        // The shared material keeps its (3, 4), so other objects that use it do not scroll along.
        EXPECT_EQ(Shared(object).GetOffset("_AlphakTex"), Vec2(3, 4)) << name;
    }
}

TEST_F(TextureMotion, TheGlowStartsOverBeyond200) {
    const auto object = With("UVoffsetOutGlow", R"("offset0": [1, 0], "offset1": [1, 1])");
    // The limit is tested before the step is added: 200 is not beyond it and goes on to 201, which
    // is, so the next frame counts from 0 to 1. The other axis runs on to 3, as each axis starts
    // over by itself.
    for (const Vec2 noise : {Vec2(200, 1), Vec2(201, 2), Vec2(1, 3)}) {
        StepFrames();
        EXPECT_EQ(Drawn(object).GetOffset("_NoiseTex"), noise);
    }
    // The main offset moves by 1 a frame from 0.5, so three frames bring it to 3.5.
    EXPECT_EQ(Drawn(object).GetOffset(mainTexture), Vec2(3.5, 0.25));
}

TEST_F(TextureMotion, PositionScrollersDivideOneCoordinate) {
    // These are the starting values of the mask offset and the map vector. A row that repeats them
    // expects the behaviour to leave that property alone.
    const Vec2 mask{3, 4};
    const Vec4 map{2, 3, 4, 5};
    // The expected values are quotients of the position set below: 2048 / 1024 = 2, 2048 / 256 = 8
    // and -1024 / 1024 = -1. A divisor of 0 must give 0, not infinity.
    const std::tuple<const char*, const char*, Vec2, Vec2, Vec4> cases[] = {
        {"UVMove", "", {2, 0.25}, mask, map},
        {"UVMove", R"("ChangeSpeed": 0)", {0, 0.25}, mask, map},
        {"UVMove1", R"("changey": true, "ChangeSpeedy": 256)", {2, 8}, mask, map},
        {"UVMoveAlpha", "", {-1, 0.25}, {-1, 4}, map},
        {"UVMoveMapAlpha", R"("changex": false, "changey": true)", {0.5, 0.25}, mask, {2, 3, 4, 2}},
        {"UVMove_byCamera", "", {-2048, 0.25}, mask, map},
        {"GroundUVMove", "", {0.5, 0.25}, mask, map}};  // outside a battle
    for (const auto& [name, fields, mainOffset, maskOffset, placement] : cases) {
        const auto object = With(name, fields);
        // Powers of two keep the quotients exact. Different values on x and z show which of the
        // two was read.
        object->SetPosition({2048, 0, -1024});
        StepFrames();
        EXPECT_EQ(Drawn(object).GetOffset(mainTexture), mainOffset) << name;
        EXPECT_EQ(Drawn(object).GetOffset("_AlphakTex"), maskOffset) << name;
        EXPECT_EQ(Drawn(object).GetVector("_TexTrans"), placement) << name;
    }
}

TEST_F(TextureMotion, WidgetPicturesSlideOrJump) {
    const auto slider = With("UItextureUVoffset", R"("TEX": "/", "offsetSpeed": [1, 2])", "TextureWidget");
    const auto jumper =
        With("UItextureUVoffsetNolerp", R"("TEX": "/", "transU": true, "TransMin": 1)", "TextureWidget");
    StepFrames(1, 0.125);
    // The jumper has not moved after the first frame and stands at a full 1 after the second, with
    // no value in between. The slider covers speed times 0.25 s.
    EXPECT_EQ(jumper->Require<TextureWidget>()->uvRect.x, 0);
    StepFrames(1, 0.125);
    EXPECT_EQ(slider->Require<TextureWidget>()->uvRect, (Rect{0.25, 0.5, 1, 1}));
    EXPECT_EQ(jumper->Require<TextureWidget>()->uvRect, (Rect{1, 0, 1, 1}));
}

TEST_F(TextureMotion, TheFlipBookRunsOnePastItsLastPage) {
    const auto object = With("caustics_offset", R"("speed": 0, "splitU": 2, "splitV": 3)");
    // The cells fit a counter n that runs from 1 to 2 x 3 = 6 and then starts at 1 again: the
    // column is n % splitV and the row n / splitU. For n = 2 that is (2, 1), and for n = 6 it is
    // (0, 3), a row past the last.
    for (const Vec2 cell : {Vec2(1, 0), Vec2(2, 1), Vec2(0, 1), Vec2(1, 2), Vec2(2, 2), Vec2(0, 3), Vec2(1, 0)}) {
        StepFrames();
        // The first two numbers are the size of a cell and stay fixed. The last two are its place,
        // the cell times that size.
        EXPECT_EQ(Drawn(object).GetVector("_Params"), Vec4(0.25, 0.5, cell * Vec2(0.25, 0.5)));
    }
}

TEST_F(TextureMotion, AFlipBookWithoutColumnsOrRowsCountsThemAsNoneQuietly) {
    // With a split of 0 there are no pages, so the counter is back at 1 on every frame. The
    // division or remainder by 0 counts as 0, and the other one still gives 1.
    const std::pair<const char*, Vec2> cases[] = {{R"("splitU": 0, "splitV": 3)", {1, 0}},
                                                  {R"("splitU": 1, "splitV": 0)", {0, 1}}};
    for (const auto& [splits, cell] : cases) {
        SCOPED_TRACE(splits);
        const LogCapture log;
        const auto object = With("caustics_offset", fmt::format(R"("speed": 0, {})", splits));
        StepFrames(3);
        EXPECT_EQ(Drawn(object).GetVector("_Params"), Vec4(0.25, 0.5, cell * Vec2(0.25, 0.5)));
        // The log is captured afresh for each case and must stay empty, so the zero may not be
        // reported on any frame.
        EXPECT_THAT(log.all, testing::IsEmpty());
    }
}

TEST_F(TextureMotion, WritersPassOnWhatAClipDrivesAndKeepTheirCloneInPlace) {
    const auto clip = std::make_shared<AnimationClip>();
    // Each track has a single key, so its value is constant. The last argument is how many
    // components it drives: two for the offset, one for "UVChange".
    clip->Add(ClipTrack::Through({.name = "UVOffect"}, {{0, {7, 8, 0, 0}}}, 2));
    clip->Add(ClipTrack::Through({.name = "UVChange"}, {{0, Vec4(9)}}, 1));
    // The clip is attached only after the behaviour exists, then one frame is stepped so that its
    // values reach the fields and the material.
    const auto played = [&](Ref<SceneObject> object) {
        object->Add<AnimationPlayer>()->AddClip("move", clip);
        object->Get<AnimationPlayer>()->Play("move");
        StepFrames();
        return object;
    };
    for (const auto& [name, renderer] : {std::pair{"Animation_UV", mesh},
                                         {"Animation_UV_lineRender", line},
                                         {"Animation_UV_skined", skinned},
                                         {"Animation_UV_trailRender", trail}}) {
        const auto object =
            played(With(name, R"("Mater": "m.json", "UVName": "_MainTex", "color2Name": "_TintColor")", renderer));
        // Another material is put on the renderer after the behaviour has made its clone. One
        // frame later the clone must be back in place, or the offset read below would be that of
        // the green material.
        object->Require<Renderer>()->SetSharedMaterial(Paint(green));
        StepFrames();
        EXPECT_EQ(Drawn(object).GetOffset(mainTexture), Vec2(7, 8)) << name;
        EXPECT_EQ(Drawn(object).GetColor("_TintColor"), Color::clear) << name;
    }
    const auto map = played(With("MapUVChange"));
    StepFrames();
    // Only the first component is driven, so 9 replaces the 2 while 3, 4 and 5 stay.
    EXPECT_EQ(Drawn(map).GetVector("_TexTrans"), Vec4(9, 3, 4, 5));
}

TEST_F(TextureMotion, TheCopierChangesTheSharedMaterial) {
    const auto object = With("CopyUVToV4");
    StepFrames();
    // Comparing addresses proves that no copy was made: the change is meant to be seen by every
    // user of the material.
    EXPECT_EQ(&Drawn(object), &Shared(object));
    // The vector takes the main tiling (1, 1) followed by the main offset (0.5, 0.25).
    EXPECT_EQ(Shared(object).GetVector("_TexTrans"), Vec4(1, 1, 0.5, 0.25));
}

TEST_F(TextureMotion, CutInsPlayTheDrivenAxesAndZeroTheOtherOffset) {
    for (const auto& [name, renderer] : {std::pair{"PlayCutInUV", mesh}, {"PlayCutInUVLineRender", line}}) {
        const auto object = With(name, R"("bAddUOffset": true, "UOffsetCurve": [[0, 0], [1, 4]],
                                          "bAddVTiling": true, "VTilingCurve": [[0, 3]])",
                                 renderer);
        StepFrames(4, 0.25);
        // The driven U offset is halfway between its keys 0 and 4. The V offset has no curve and
        // goes to 0 instead of keeping the material's 0.25, while the undriven U tiling stays at
        // 1.
        EXPECT_EQ(Drawn(object).GetOffset(mainTexture), Vec2(2, 0)) << name;
        EXPECT_EQ(Drawn(object).GetTiling(mainTexture), Vec2(1, 3)) << name;
    }
}

TEST_F(TextureMotion, AScrollerAndACellFlashChangeThePicture) {
    Image halves(2, 1, green);
    halves.Set(1, 0, blue);
    const auto texture = std::make_shared<Texture>(halves);
    // Nearest filtering keeps the two halves from blending, so a sample is pure green or pure
    // blue. Repeating lets the offset run past 1.
    texture->sampling = {TextureFilter::Nearest, TextureWrap::Repeat};
    for (const auto& [name, fields] : {std::pair{"UVoffsetMeshRender", R"("offsetSpeedU": 0.125)"},
                                       {"random_words_Update", R"("UCount": 2, "RandTime": 0)"}}) {
        const auto object = With(name, fields);
        object->SetLocalScale(Vec3(6));
        // The quad is copied, so this object has a mesh of its own.
        object->Require<MeshRenderer>()->mesh = std::make_shared<Mesh>(*ShapeNamed("quad"));
        object->Require<Renderer>()->SetSharedMaterial(Material::Create(ShaderName::alpha, texture));
        std::vector<Color> seen;
        // The same point is sampled every time, so a new colour can come only from the moving
        // texture. At 0.125 a frame, eight frames scroll through the whole width once and pass
        // both halves.
        for (int i = 0; i < 8; ++i) seen.push_back(Seen(DrawFrame(), {0.3, 0, 0}));
        EXPECT_THAT(seen, testing::IsSupersetOf({IsColor(green), IsColor(blue)})) << name;
        object->DestroyNow();
    }
}

}  // namespace
}  // namespace lantern
