/*
 * Builds small widget scenes on a stage, draws a frame and checks its pixels. Positions are world
 * points with the origin in the middle, and At turns one into a pixel of the drawn image. Most
 * tests use plain colours and hard edges, so that a single pixel or an exact count settles whether
 * order, clipping, fills, borders or text came out right. A changed scene has to be drawn again
 * with DrawFrame, since an image keeps the state it was taken in.
 */
#include "platform/widgets/pictures/texture_widget.h"
#include "platform/widgets/text/input_field.h"
#include "support/engine/pixels.h"
#include "support/widgets/stage.h"

namespace lantern {
namespace {

using testing::Not;

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, yellow{1, 1, 0, 1};

struct WidgetDrawing : testing::Test, Stage {
    /// The pixel that has this world point as its bottom left corner.
    Color At(const Image& image, Vec2 point) const {
        const glm::ivec2 pixel = OnScreen(point);
        // Screen rows count from the bottom and image rows from the top: in an image 300 high,
        // screen row 0 is image row 299.
        return image.At(pixel.x, image.Height() - 1 - pixel.y);
    }

    Ref<Panel> AddClippingPanel(Vec2 position, Vec2 size, Ref<SceneObject> parent = {}) const {
        const auto clipping = Add<Panel>(position, parent);
        clipping->clipping = Clipping::Soft;
        // The region is centred on the panel, so a width of 100 reaches 50 to either side.
        clipping->clipRegion = {0, 0, size};
        // Without softness the edges are hard, which lets tests count clipped pixels exactly.
        clipping->clipSoftness = {};
        return clipping;
    }
};

TEST_F(WidgetDrawing, OrderIsSortingOrderThenPanelDepthThenWidgetDepth) {
    AddBox({}, {50, 50}, red)->depth = 9;
    AddBox({}, {60, 60}, green)->depth = 1;
    EXPECT_THAT(At(DrawFrame(), {}), IsColor(red));

    // With depth -5 the blue box would lie behind both others; the panel it gets next lifts it
    // above them.
    const auto box = AddBox({}, {40, 40}, blue);
    box->depth = -5;
    const auto own = box->Object().Add<Panel>();
    own->depth = 1;
    EXPECT_THAT(At(DrawFrame(), {}), IsColor(blue));
    // The sorting order outweighs the panel's depth of 1, so blue goes behind.
    own->sortingOrder = -1;
    EXPECT_THAT(At(DrawFrame(), {}), IsColor(red));
    // Raising the order first means that a panel which outlived Destroy would show blue. Red shows
    // that the box is back in the outer panel, under its own depth of -5.
    own->sortingOrder = 1;
    own->Destroy();
    StepFrames();
    EXPECT_THAT(At(DrawFrame(), {}), IsColor(red));
}

TEST_F(WidgetDrawing, ShowingAWidgetAgainDoesNotBringItToTheFront) {
    // Both boxes have the same depth, so the one added later lies in front. Hiding and showing the
    // first must not make it count as the later one.
    const auto back = AddBox({}, {50, 50}, red);
    AddBox({}, {50, 50}, green);
    back->Object().SetActive(false);
    StepFrames();
    back->Object().SetActive(true);
    EXPECT_THAT(At(DrawFrame(), {}), IsColor(green));
}

TEST_F(WidgetDrawing, BatchingKeepsALabelBetweenTheSpritesThatOverlapIt) {
    AddBox({}, {100, 40}, red);
    AddLabel("████")->depth = 1;
    AddBox({}, {100, 40}, blue)->depth = 2;
    // Drawing both sprites in one batch before the label would leave its glyphs on top of the blue
    // box and lower the count.
    EXPECT_EQ(CountPixels(DrawFrame(), IsColor(blue)), 100 * 40);
}

TEST_F(WidgetDrawing, ClippingNestsFadesAndMasks) {
    const auto outer = AddClippingPanel({-100, 0}, {100, 100});
    const auto inner = AddClippingPanel({50, 0}, {60, 40}, outer->Object());
    AddBox({}, {300, 300}, green, inner->Object());

    const auto soft = AddClippingPanel({40, 0}, {80, 80});
    soft->clipSoftness = {20, 20};
    AddBox({}, {300, 300}, red, soft->Object());

    const auto masked = AddClippingPanel({140, 0}, {80, 80});
    Image mask(80, 80);
    mask.Paste(0, 0, Image(40, 40, Color::white));
    masked->clipping = Clipping::TextureMask;
    masked->clipMask = std::make_shared<Texture>(mask);
    AddBox({}, {300, 300}, blue, masked->Object());

    const Image image = DrawFrame();
    // The outer region spans x from -150 to -50 and the inner one, placed relative to it, from -80
    // to -20. They share 30 columns, and the inner height is 40.
    EXPECT_EQ(CountPixels(image, IsColor(green)), 30 * 40);
    EXPECT_THAT(At(image, {40, 0}), IsColor(red));
    // The soft region ends at x = 80 and fades over its last 20 units, so 70 is halfway: half red
    // over black.
    EXPECT_THAT(At(image, {70, 0}), IsColor({0.5F, 0, 0, 1}, 0.06F));
    // The white quarter lies at the mask's top left. The panel spans x from 100 to 180, so blue
    // shows from 100 to 140 in the upper half, with (120, 20) in the middle of it.
    EXPECT_EQ(CountPixels(image, IsColor(blue)), 40 * 40);
    EXPECT_THAT(At(image, {120, 20}), IsColor(blue));
}

TEST_F(WidgetDrawing, LoadingHidesAWidgetOnlyInAClippingPanel) {
    const auto clipping = AddClippingPanel({-100, 0}, {100, 100});
    const auto clipped = AddBox({}, {20, 20}, red, clipping->Object());
    const auto plain = AddBox({}, {20, 20}, green);
    // Both boxes get the flag, but only the clipped one disappears, and it returns once the flag
    // is cleared.
    clipped->asyncHide = plain->asyncHide = true;
    const Image image = DrawFrame();
    EXPECT_THAT(At(image, {-100, 0}), IsColor(Color::black));
    EXPECT_THAT(At(image, {}), IsColor(green));
    clipped->asyncHide = false;
    EXPECT_THAT(At(DrawFrame(), {-100, 0}), IsColor(red));
}

TEST_F(WidgetDrawing, BordersKeepTheirWidthWhenSlicedAndRepeatWhenTiled) {
    const auto add = [&](float x, SpriteType type) {
        const auto sprite = AddBox({x, 0}, {80, 64});
        sprite->spriteName = "frame";
        sprite->type = type;
        return sprite;
    };
    add(-150, SpriteType::Simple);
    add(-50, SpriteType::Sliced);
    add(50, SpriteType::Tiled);
    add(150, SpriteType::Advanced)->centerFill = SliceFill::Invisible;
    const Image image = DrawFrame();
    // The simple sprite stretches its border, so 10 units in is still red. The sliced one spans x
    // from -90 to -10 and is red at -88 but already blue at -84. The tiled one shows red again at
    // 26, between blue at 18 and 34. The last one keeps its border around an empty centre.
    const std::pair<Vec2, Color> expected[] = {{{-180, 0}, red},  {{-150, 0}, blue}, {{-90, 0}, red},
                                               {{-88, 0}, red},   {{-84, 0}, blue},  {{-50, 30}, red},
                                               {{-50, 25}, blue}, {{18, -24}, blue}, {{26, -24}, red},
                                               {{34, -24}, blue}, {{111, 0}, red},   {{150, 0}, Color::black}};
    for (const auto& [point, color] : expected) EXPECT_THAT(At(image, point), IsColor(color)) << point.x;
}

TEST_F(WidgetDrawing, FillsSweepInTheirDirections) {
    struct Case {
        FillDirection direction;
        Vec2 early, late;
    };
    // `early` lies in the part that a fill of 0.4 covers and `late` outside it. Horizontally the
    // fill reaches from -30 to -6, so -25 is covered and 25 is not; inverting swaps the two.
    const Case cases[] = {{FillDirection::Horizontal, {-25, 0}, {25, 0}},
                          {FillDirection::Vertical, {0, -25}, {0, 25}},
                          {FillDirection::Radial90, {-25, 25}, {25, -25}},
                          {FillDirection::Radial180, {-25, -25}, {25, -25}},
                          {FillDirection::Radial360, {15, 20}, {-15, 20}}};
    const auto placeOf = [](const Case& test, bool inverted) {
        // Columns are 75 apart for boxes 60 wide, so neighbours do not touch. Inverted fills go
        // into the lower row.
        return Vec2(static_cast<int>(test.direction) * 75 - 150, inverted ? -50 : 50);
    };
    for (const Case& test : cases) {
        for (const bool inverted : {false, true}) {
            const auto sprite = AddBox(placeOf(test, inverted), {60, 60}, yellow);
            sprite->type = SpriteType::Filled;
            sprite->fillDirection = test.direction;
            sprite->fillAmount = 0.4F;
            sprite->invertFill = inverted;
        }
    }
    const Image image = DrawFrame();
    for (const Case& test : cases) {
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(EnumName(test.direction));
            EXPECT_THAT(At(image, placeOf(test, inverted) + (inverted ? test.late : test.early)), IsColor(yellow));
            EXPECT_THAT(At(image, placeOf(test, inverted) + (inverted ? test.early : test.late)),
                        IsColor(Color::black));
        }
    }
}

TEST_F(WidgetDrawing, TexturesMaterialsGradientsAndInheritedAlpha) {
    Image picture(64, 64, red);
    picture.Paste(0, 0, Image(32, 32, green));
    const auto part = Add<TextureWidget>({-130, 0});
    part->texture = std::make_shared<Texture>(picture);
    // Texture coordinates count from the bottom, so this picks the upper left quarter. The green
    // then fills the whole widget, even at its lower right, where the full picture would be red.
    part->uvRect = {0, 0.5F, 0.5F, 0.5F};
    const auto packed = Add<TextureWidget>({-20, 0});
    // This widget has no texture of its own and takes the picture from its material, showing it
    // whole: green at the upper left, red at the lower right.
    packed->material = Material::Create(ShaderName::widget, part->texture);
    packed->MakePixelPerfect();
    // With neither texture nor material, this one must leave the pixels checked below as they are.
    Add<TextureWidget>();

    const auto graded = AddBox({60, 0}, {40, 200});
    graded->gradient = true;
    graded->gradientBottom = blue;
    const auto fading = Add<Widget>({140, 0});
    fading->SetAlpha(0.5F);
    // The box itself is opaque red; the half alpha comes from its parent.
    AddBox({}, {40, 40}, red, fading->Object());

    const Image image = DrawFrame();
    EXPECT_THAT(At(image, {-100, -30}), IsColor(green));
    EXPECT_THAT(At(image, {-40, 20}), IsColor(green));
    EXPECT_THAT(At(image, {0, -20}), IsColor(red));
    EXPECT_THAT(At(image, {60, -100}), IsColor(blue));
    EXPECT_THAT(At(image, {60, 99}), IsColor(Color::white));
    EXPECT_THAT(At(image, {140, 0}), IsColor({0.5F, 0, 0, 1}));
}

TEST_F(WidgetDrawing, AWidgetOutsideAnyPanelIsDrawn) {
    // Taking the box out of its parent leaves it with no panel above it.
    AddBox({30, 0}, {10, 10}, red)->Object().SetParent(nullptr);
    EXPECT_THAT(At(DrawFrame(), {30, 0}), IsColor(red));
}

TEST_F(WidgetDrawing, ChineseTextWrapsInItsColours) {
    const auto label = AddLabel("[ff0000]灯笼高挂，照亮[-]回家的路。[00ff00]英雄们整装待发！", {-80, 60});
    label->pivot = Pivot::TopLeft;
    label->fontSize = 24;
    // Seven characters of 24 units take 168 and an eighth would not fit into 170, so the 20
    // characters make three lines, 72 high. The colour tags take no room.
    label->overflowWidth = 170;
    const Image image = DrawFrame();
    ASSERT_EQ(label->Size(), Vec2(168, 72));

    const Color lineColors[] = {red, Color::white, green};
    for (int line = 0; line < 3; ++line) {
        int inked = 0;
        for (int pixel = 0; pixel < 168 * 24; ++pixel) {
            // Walks the 168 by 24 pixels of the line from its top left. The label's top is at 60,
            // but a point names its pixel's bottom left corner, so the first row is 59.
            const Vec2 point(-80 + pixel % 168, 59 - 24 * line - pixel / 168);
            inked += IsColor(lineColors[line], 0.3F).Matches(At(image, point)) ? 1 : 0;
        }
        EXPECT_GT(inked, 200) << "line " << line;
    }
    // The text ends at x = 88, so nothing may be inked at 90.
    for (int y = -150; y < 150; ++y) ASSERT_THAT(At(image, {90, y}), IsColor(Color::black));
}

TEST_F(WidgetDrawing, TextEffectsAndTheCaret) {
    camera->background = {0.3F, 0.35F, 0.45F, 1};
    const auto add = [&](std::string text, float y) {
        const auto label = AddLabel(std::move(text), {0, y});
        label->fontSize = 28;
        return label;
    };
    const auto outlined = add("描边 Outline", 120);
    outlined->effect = TextEffect::Outline;
    outlined->effectColor = blue;
    outlined->effectDistance = {2, 2};
    add("阴影 Shadow", 80)->effect = TextEffect::Shadow;
    add("粗斜 Bold italic", 40)->fontStyle = FontStyle::BoldAndItalic;
    const auto graded = add("渐变 Gradient", 0);
    graded->gradient = true;
    graded->gradientTop = yellow;
    graded->gradientBottom = red;

    const auto field = Add<InputField>({0, -60});
    AddLabel("", {}, field->Object())->color = green;
    field->SetFocused(true);
    const Image empty = DrawFrame();
    EXPECT_GT(CountPixels(empty, IsColor(blue, 0.1F)), 500);
    // The field is empty, so what is green is the caret alone, 2 wide and 20 high.
    EXPECT_EQ(CountPixels(empty, IsColor(green)), 2 * 20);

    Hands::Type("你好 ");
    Inject::Composition("shi jie");
    // Text still being composed is drawn along with the typed characters.
    EXPECT_GT(CountPixels(DrawFrame(), IsColor(green)), 2 * 20 + 2 * 50);
}

TEST_F(WidgetDrawing, LabelsSurviveAFullGlyphSheet) {
    AddLabel("灯", {-150, 0})->color = red;
    const auto inked = [] { return CountPixels(DrawFrame(), Not(IsColor(Color::black))); };
    const int before = inked();
    // Lies far above the view, so it adds no pixels itself. Its large glyphs fill the sheet, and
    // the small label must look up its own glyph anew to keep the same count.
    const auto huge = AddLabel("天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏", {0, 1000});
    huge->fontSize = 250;
    EXPECT_EQ(inked(), before);
    EXPECT_GT(Font::Default()->Generation(), 0);
}

TEST_F(WidgetDrawing, ABitmapFontScalesItsGlyphs) {
    ArchiveEntries entries = SampleAtlasEntries();
    entries["digits.json"] = R"({"texture": "atlas.png", "size": 16, "glyphs": {"1": {"rect": [20, 4, 8, 8],
        "offset": [0, 8], "advance": 10}}})";
    const auto label = AddLabel("1?1");
    label->font = MakeArchive(entries)->Load<Font>("digits.json");
    label->fontSize = 32;
    // Drawn at 32, the font of size 16 doubles: an advance of 10 becomes 20. The two ones make 40,
    // and the question mark, which has no glyph, adds nothing.
    EXPECT_EQ(label->Size(), Vec2(40, 32));
    const Image image = DrawFrame();
    // The second one starts at x = 0 and is 16 wide and high. Its offset of 8 becomes 16 below the
    // label's top at y = 16, so it covers y from 0 to -16 and leaves (8, 8) empty.
    EXPECT_THAT(At(image, {8, -8}), IsColor(blue));
    EXPECT_THAT(At(image, {8, 8}), IsColor(Color::black));
}

}  // namespace
}  // namespace lantern
