/*
 * Runs the effect behaviours that show a random cell of a texture by changing its offset, and
 * checks when they draw and which cells they can reach. Each case spawns an object by behaviour
 * name with a scrap of JSON fields and a renderer, steps the stage, then reads the offset back
 * from the object's material. The offsets are gathered in a set and compared with the whole
 * expected set, so a cell that is missing fails just as a stray one does. Further tests follow
 * effects that change over time, such as a filling bar or a fading stroke.
 */
#include "effect_stage.h"

namespace lantern {
namespace {

using RandomCells = EffectStage;
using Cells = std::set<std::pair<float, float>>;

// Pairs each column with each row, so two columns and three rows give six cells. The floats are
// compared exactly, which suits halves and quarters because they have exact binary forms.
Cells Grid(std::initializer_list<float> columns, std::initializer_list<float> rows) {
    Cells cells;
    for (const float column : columns) {
        for (const float row : rows) cells.emplace(column, row);
    }
    return cells;
}

// With two columns and two rows a cell is 0.5 wide, so an offset of 1 lies one cell past the last.
// The three reaches tell apart behaviours that stay within the grid, go one row over, or go over
// both ways.
TEST_F(RandomCells, EachMemberDrawsByItsClockAndWithinItsReach) {
    const Cells within = Grid({0, 0.5}, {0, 0.5});
    const Cells extraRow = Grid({0, 0.5}, {0, 0.5, 1});
    const Cells extraBoth = Grid({0, 0.5, 1}, {0, 0.5, 1});
    // Frames of 1/16 s, each with one fixed step.
    const std::tuple<const char*, const char*, int, Cells> cases[] = {
        {"random_words", particles, 1, within},
        {"random_words_2", mesh, 20, extraBoth},
        {"random_words_Update", mesh, 2, extraBoth},
        {"random_words_normal", mesh, 20, extraRow},
        {"random_words_lighting", mesh, 1, extraRow},
        {"random_words_lighting_L", mesh, 1, extraRow},
        {"random_words_mesh", mesh, 4, extraRow},
        {"random_words_normal_line", line, 1, extraRow},
        {"random_words_normal_line_width", line, 1, extraRow},
        {"random_words_normal_trail", trail, 4, extraRow}};
    // A sixteenth has an exact binary form, so added steps carry no rounding error: a period of 20
    // is exactly 1.25 s and cannot slip to the 21st step.
    Time::SetFixedStep(0.0625);
    for (const auto& [name, renderer, period, reach] : cases) {
        const auto object = With(name, R"("UCount": 2, "VCount": 2)", renderer);
        Material& material = *object->Require<Renderer>()->OwnMaterial();
        Cells seen;
        // Each behaviour gets 80 draws, whatever its period. If nine cells are equally likely, a
        // given one is missed with a chance of (8/9)^80, about 1 in 12,000.
        for (int step = 1; step <= 80 * period; ++step) {
            // No cell has a negative offset, so -1 marks "not drawn". It is put back before each
            // step because a draw may repeat the cell before it, which a plain comparison would
            // not notice.
            material.SetOffset(mainTexture, Vec2(-1));
            StepFixed();
            const Vec2 offset = material.GetOffset(mainTexture);
            // With a period of 4 the offset may change on steps 4, 8, 12 and so on, and on no step
            // between.
            ASSERT_EQ(offset.x >= 0, step % period == 0) << name << " in step " << step;
            if (offset.x >= 0) seen.emplace(offset.x, offset.y);
        }
        EXPECT_EQ(seen, reach) << name;
        EXPECT_EQ(material.GetTiling(mainTexture), Vec2(0.5)) << name;
        object->DestroyNow();
    }
}

TEST_F(RandomCells, OneShotPickersKeepTheirRanges) {
    // Four cells across are 0.25 wide. Offset 0 is left out, since these pickers are expected
    // never to choose the first cell.
    const Cells notTheFirst = Grid({0.25, 0.5, 0.75}, {0});
    const std::tuple<const char*, const char*, const char*, Cells> cases[] = {
        {"random_uv", R"("UCount": 2, "VCount": 2)", mesh, Grid({0, 0.5}, {0, 0.5})},
        {"random_words_mesh_once", R"("UCount": 2)", mesh, Grid({0, 0.5}, {0, 1})},
        {"random_xXx_uv", R"("U_sum": 4)", mesh, notTheFirst},
        {"random_xXx_uv_trailRender", R"("U_sum": 4)", trail, notTheFirst},
        {"Animation_ColorRandUV", R"("U_sum": 4, "Mater": "m.json")", mesh, notTheFirst},
        {"Animation_ColorRandUV_trailRender", R"("U_sum": 4, "Mater": "m.json")", trail, notTheFirst},
        {"WordsChangeBar", R"("UCount": 2)", mesh, Grid({0, 0.05F}, {1})}};
    for (const auto& [name, fields, renderer, reach] : cases) {
        Cells seen;
        // These behaviours are sampled through a new object each time, as one object gives one
        // draw. Thirty samples make it unlikely that one of up to four cells is missed.
        for (int i = 0; i < 30; ++i) {
            const auto object = With(name, fields, renderer);
            StepFrames();
            seen.emplace(Drawn(object).GetOffset(mainTexture).x, Drawn(object).GetOffset(mainTexture).y);
            object->DestroyNow();
        }
        EXPECT_EQ(seen, reach) << name;
    }
}

TEST_F(RandomCells, ExtraWorkFollowsTheDraw) {
    // Ranges whose two ends are equal turn a random draw into a known value, so the results below
    // can be compared exactly.
    const auto flat = With("random_words_lighting",
                           R"("mRotaType": "Rota_Y", "randomRange": 0, "posRange": 0, "sizeFrom": 3, "sizeTo": 3)");
    flat->SetLocalEuler({10, 20, 30});
    const auto fading = With("random_words_lighting_L", R"("RRangeAngleZ": 0, "sizeTo": 40, "nowXYrateH": 0)");
    const auto bent =
        With("random_words_normal_line_posUpdata",
             R"("RandTime": 1, "WidthMix": 3, "WidthMax": 3, "PosObj0": "b", "PosObj1": "/", "PosObj2": "a")", line);
    // The line needs one point for each of the three objects it is to follow, in the order "b",
    // the object itself, "a".
    bent->Require<LineRenderer>()->SetPointCount(3);
    const auto trembling =
        With("random_words_mesh", R"("RandTime": 0, "changeScale": true, "scaleChange": [0.1, 0, 0])");
    StepFixed(500);
    EXPECT_EQ(flat->LocalEuler(), Vec3(10, 0, 30));
    EXPECT_EQ(flat->LocalScale(), Vec3(3, 1, 3));
    EXPECT_EQ(fading->LocalScale(), Vec3(40, 40, 1));
    EXPECT_EQ(Drawn(fading).GetColor("_TintColor"), (Color{1, 0, 0, 0}));
    EXPECT_THAT(bent->Require<LineRenderer>()->points, testing::ElementsAre(Vec3(2, 0, 0), Vec3(0), Vec3(1, 0, 0)));
    EXPECT_EQ(bent->Require<LineRenderer>()->EndWidth(), 3);
    // The size stays random here, so only its bounds are checked, and that it has left 1 at all.
    EXPECT_THAT(trembling->LocalScale().x, testing::AllOf(testing::Ne(1), testing::FloatNear(1, 0.1F)));
}

TEST_F(RandomCells, TheWordBarFillsUpAndStaysFull) {
    const auto bar = With("WordsChangeBar", R"("AddSpeed": 0.3)");
    // The offset falls by 0.3 for every 20 steps, from 1 to 0.7, 0.4 and 0.1. The next fall would
    // give -0.2, but it must stop at 0 and stay there.
    for (const float v : {0.7F, 0.4F, 0.1F, 0.0F, 0.0F}) {
        StepFixed(20);
        EXPECT_NEAR(Drawn(bar).GetOffset(mainTexture).y, v, 1e-5);
    }
}

TEST_F(RandomCells, AStrokeFadesAndStrikesAgain) {
    With("targetLighting", R"("Line": "/", "startObj": "/", "endObj": ["b"], "WidthMin": 1)", line);
    // One fixed step for each drawn frame makes every picture show exactly one step of the fade.
    Time::SetFixedStep(Time::frameTime);
    // The shade drops by 0.2 a frame and stops at 0 instead of going to -0.1. The frame after the
    // dark one is bright again, which is the new strike.
    for (const float shade : {0.5F, 0.3F, 0.1F, 0.0F, 0.7F}) {
        EXPECT_THAT(Seen(DrawFrame(), {1.5, 0, 0}), IsColor({shade, shade, shade}));
    }
}

}  // namespace
}  // namespace lantern
