/*
 * Checks the geometry of widgets, panels, anchors, grids and tables, and the behaviour of
 * templates, pooled list items, sprite animations and tweens. A typical test builds a small tree
 * with AddBox, AddLabel or Add, sets public fields, and then either calls Reposition or lets
 * frames pass before it reads positions, counts or visibility. Grids and tables are laid out by
 * that explicit call, while anchors, panels and animations catch up as frames go by. y grows
 * upwards, so rows that run down the screen have negative positions.
 */
#include <gmock/gmock.h>

#include "platform/engine/render/screen.h"
#include "platform/widgets/layout/anchor.h"
#include "platform/widgets/layout/grid.h"
#include "platform/widgets/layout/table.h"
#include "platform/widgets/motion/tween.h"
#include "platform/widgets/pictures/sprite_animation.h"
#include "platform/widgets/virtual_screen.h"
#include "support/base/errors.h"
#include "support/widgets/stage.h"

namespace lantern {
namespace {

using testing::ElementsAre;

struct Widgets : testing::Test, Stage {};

// Returns the children's local positions in child order, with z dropped.
std::vector<Vec2> ChildPositions(const Component& list) {
    std::vector<Vec2> positions;
    for (const auto& child : list.Object().Children()) positions.emplace_back(child->LocalPosition());
    return positions;
}

TEST_F(Widgets, APivotSetInPlaceMovesNoCornerAndTheColliderFollows) {
    const auto box = AddBox({10, 20}, {100, 40});
    box->Object().SetLocalScale({2, 1, 1});
    box->resizesCollider = true;
    // Taken before the change, because the widget's position has to shift along with the pivot for
    // the corners to stay.
    const auto corners = box->WorldCorners();
    box->SetPivotInPlace(Pivot::TopLeft);
    StepFrames();
    EXPECT_EQ(box->WorldCorners(), corners);
    // The collider works in the widget's own units: from the top left corner the centre is 100 / 2
    // across and 40 / 2 down, whatever the scale of 2.
    EXPECT_EQ(box->Object().Get<BoxCollider>()->center, Vec3(50, -20, 0));
}

TEST_F(Widgets, TemplatesAndCopiesCarryTheSettings) {
    // The checks run on a copy of the spawned object, so a setting lost either in loading or in
    // copying shows up. The pivot is given as a number, 2 for TopRight, and the type by its name.
    const auto object = Spawn(R"({"components": [{"class": "SpriteWidget", "atlas": "atlas.json", "type": "Sliced",
        "spriteName": "frame", "width": 30, "pivot": 2, "alpha": 0.5}], "children": [{"name": "text", "components": [
        {"class": "Label", "text": "灯笼", "fontSize": 30}]}]})",
                              SampleAtlasEntries())
                            ->Copy();
    const auto sprite = object->Require<SpriteWidget>();
    EXPECT_EQ(sprite->GetAtlas()->Name(), "atlas");
    EXPECT_EQ(std::tuple(sprite->spriteName, sprite->type, sprite->Width(), sprite->pivot, sprite->color.a),
              std::tuple("frame", SpriteType::Sliced, 30, Pivot::TopRight, 0.5F));
    EXPECT_EQ(object->LocalPosition(), Vec3(0));
    // Two characters at font size 30.
    EXPECT_EQ(object->GetInChildren<Label>()->Width(), 60);
}

TEST_F(Widgets, DamagedAtlasesAndFontsAreNamed) {
    ArchiveEntries entries = SampleAtlasEntries();
    // The rectangle runs to 20 + 16 = 36, too wide for the texture. The error has to name the file
    // at fault.
    entries["bad.json"] = R"({"texture": "atlas.png", "sprites": [{"name": "wide", "rect": [20, 0, 16, 16]}]})";
    entries["bad.ttf"] = "no font";
    const auto archive = MakeArchive(entries);
    EXPECT_ERROR(archive->Load<Atlas>("bad.json"), "bad.json");
    EXPECT_ERROR(archive->Load<Font>("bad.ttf"), "bad.ttf");
}

TEST_F(Widgets, APanelRebuildsOnlyForChangesAndSharesDrawCalls) {
    std::vector<Ref<Label>> labels;
    for (int row = 0; row < 5; ++row) {
        const auto box = AddBox({0, row * 40}, {100, 36});
        // Boxes and labels alternate in depth, which taken literally would mean ten changes of
        // material. The rows do not overlap, being 36 high and 40 apart, so all boxes can share
        // one draw call and all labels another.
        box->depth = 2 * row;
        labels.push_back(AddLabel("行", {}, box->Object()));
        labels.back()->depth = 2 * row + 1;
    }
    StepFrames();
    EXPECT_EQ(panel->DrawCallCount(), 2);
    panel->Object().SetLocalPosition({0.3F, 17.7F, 0});
    // Setting an equal text is no change, and neither is moving the whole panel.
    labels[0]->text = "行";
    StepFrames(3);
    EXPECT_EQ(panel->RebuildCount(), 1);

    labels[0]->text = "列";
    StepFrames();
    labels[1]->Object().SetActive(false);
    StepFrames();
    // One build at the start, one for the new text and one for the hidden label.
    EXPECT_EQ(panel->RebuildCount(), 3);
}

TEST_F(Widgets, VisibleMeansNotWhollyOutsideAndNotLoading) {
    const auto inner = Add<Panel>();
    const auto box = AddBox({240, 0}, {40, 40}, Color::white, inner->Object());
    EXPECT_TRUE(inner->IsVisible(box));
    // The box spans 220 to 260, off the screen, but that counts only once the widget asks for it.
    box->hideOffScreen = true;
    EXPECT_FALSE(inner->IsVisible(box));
    box->hideOffScreen = false;
    // The inner panel does not clip, yet the clipping of the panel around it applies to its
    // widgets too.
    panel->clipping = Clipping::Soft;
    EXPECT_FALSE(inner->IsVisible(box));
    panel->clipOffset = {80, 0};
    EXPECT_TRUE(inner->IsVisible(box)) << "partly inside";
    // The box now covers the area with all four corners outside it, so testing corners alone would
    // miss it.
    box->SetSize(1000, 1000);
    EXPECT_TRUE(inner->IsVisible(box)) << "larger than the area";
    // asyncHide hides the widget whatever its geometry says.
    inner->asyncHide = true;
    EXPECT_FALSE(inner->IsVisible(box));
}

TEST_F(Widgets, AnchorsFollowTheVirtualScreen) {
    const auto screen = camera->Object().Get<VirtualScreen>();
    screen->longSide = 1280;
    screen->wideShortSide = 720;
    const auto anchor = Add<Anchor>();
    anchor->side = AnchorSide::TopLeft;
    // At 4:3 the long side of 1280 gives a height of 960, so the corner is (-640, 480). At 2:1 it
    // would give only 640, less than the 720 required, so the height becomes 720 and the width
    // 1440.
    for (const auto& [size, corner] :
         {std::pair{glm::ivec2(1024, 768), Vec3(-640, 480, 0)}, {{2000, 1000}, {-720, 360, 0}}}) {
        Screen::SetSize(size.x, size.y);
        StepFrames();
        EXPECT_LT(glm::distance(anchor->Object().Position(), corner), 0.02F);
    }
}

TEST_F(Widgets, AGridFillsLinesAboutItsPivot) {
    const auto grid = Add<Grid>();
    grid->cellWidth = 10;
    grid->cellHeight = 20;
    grid->maxPerLine = 2;
    for (int i = 0; i < 3; ++i) Add<Widget>({}, grid->Object());
    grid->Reposition();
    EXPECT_THAT(ChildPositions(*grid), ElementsAre(Vec2(0, 0), Vec2(10, 0), Vec2(0, -20)));
    grid->arrangement = Arrangement::Vertical;
    grid->pivot = Pivot::Center;
    grid->Reposition();
    // Lines are now columns. The cells span 10 by 20 between their outer positions, so centring
    // shifts them by (-5, 10).
    EXPECT_THAT(ChildPositions(*grid), ElementsAre(Vec2(-5, 10), Vec2(-5, -10), Vec2(5, 10)));
    grid->arrangement = Arrangement::CellSnap;
    grid->Object().Child(0)->SetLocalPosition({27, -33, 0});
    grid->Reposition();
    // Each coordinate goes to the nearest multiple of the cell size: 27 to 30, and -33 to -40.
    EXPECT_EQ(ChildPositions(*grid)[0], Vec2(30, -40));
}

TEST_F(Widgets, ATableSizesRowsAndColumnsByTheirWidgets) {
    const auto table = Add<Table>();
    table->columns = 2;
    table->padding = {1, 2};
    for (const glm::ivec2 size : {glm::ivec2(20, 10), {10, 30}, {40, 10}}) AddBox({}, size, {}, table->Object());
    table->Reposition();
    // Columns are 40 and 10 wide, rows 30 and 10 high, with padding on both sides of a cell. The
    // second box is at 42 + 1 + 5 = 48, the third at -(34 + 2 + 5) = -41.
    EXPECT_THAT(ChildPositions(*table), ElementsAre(Vec2(11, -7), Vec2(48, -17), Vec2(21, -41)));
    table->direction = TableDirection::Up;
    table->pivot = Pivot::BottomLeft;
    table->cellAlignment = Pivot::Center;
    table->Reposition();
    // Centred in its column of 40, the first box moves from 11 to 1 + 20 = 21, and in its row of
    // 30 to 2 + 15 = 17.
    EXPECT_THAT(ChildPositions(*table), ElementsAre(Vec2(21, 17), Vec2(48, 17), Vec2(21, 41)));
}

TEST_F(Widgets, ListsDropOnlyWhatTheyAddedAndSpareControls) {
    std::vector<Ref<SceneObject>> pooled;
    ItemPool::Instance().giveBack = [&](auto item) { pooled.push_back(item); };
    ItemPool::Instance().isControl = [](SceneObject& item) { return item.name == "control"; };
    const auto source = SceneObject::Create("row");
    const auto grid = Add<Grid>();
    const auto other = Add<Widget>({}, grid->Object());
    const auto first = grid->AddChildFromTemplatePool(source, "twin");
    const auto second = grid->AddChildFromTemplatePool(source, "twin");
    const auto control = grid->AddChildFromTemplatePool(source, "control");
    // Of two children with the same name only the first goes, and true hands it to the pool.
    grid->RemoveChild("twin", true);
    // With false the second twin is destroyed instead of pooled. The control is spared, and so is
    // the widget that the grid did not add itself.
    grid->ClearActivedChild(false);
    StepFrames();
    EXPECT_EQ(pooled, std::vector{first});
    EXPECT_TRUE(other && control && !second);

    const auto table = Add<Table>();
    const auto cell = table->AddChildFromTemplatePool(source, "control");
    EXPECT_THROW(table->RemoveChild(1), Error);
    // A control is spared only by clearing, not when it is removed by its index.
    table->RemoveChild(0);
    StepFrames();
    EXPECT_FALSE(cell);
}

TEST_F(Widgets, FrameAnimationRunsBothWays) {
    struct Case {
        bool backward, loop;
        std::string frames;
    };
    for (const Case& test :
         {Case{false, true, "0123401"}, {false, false, "0123444"}, {true, true, "4321432"}, {true, false, "4321111"}}) {
        const auto sprite = AddBox({}, {1, 1});
        const auto animation = sprite->Object().Add<UISpriteAnimation>();
        animation->namePrefix = "run_";
        animation->Upend = test.backward;
        animation->loop = test.loop;
        // Each direction has its own reset, which puts the animation on the frame it starts from.
        test.backward ? animation->ResetToBeginning1() : animation->ResetToBeginning();
        std::string shown;
        // The name is read before time passes, so the first digit is the starting frame. Each step
        // of 0.034 seconds is just enough for one frame at 30 a second.
        for (int i = 0; i < 7; ++i, StepFrames(1, 0.034F)) shown += sprite->spriteName.back();
        EXPECT_EQ(shown, test.frames);
        // The box of 1 by 1 takes on the size of the sprite shown.
        EXPECT_EQ(sprite->Width(), 16);
    }
}

TEST_F(Widgets, ATweenFinishesOnceInEachDirection) {
    const auto tween = Add<PositionTween>();
    tween->to = {100, 0, 0};
    tween->delay = 0.25F;
    int finished = 0;
    tween->onFinished = [&] { ++finished; };
    StepFrames(3, 0.25F);
    // Of 0.75 seconds the delay uses up 0.25, and the remaining 0.5 is half the way.
    EXPECT_NEAR(tween->Object().LocalPosition().x, 50, 0.01);
    // These frames go far beyond the end, so a callback that fired again after arrival would be
    // counted.
    StepFrames(9, 0.25F);
    EXPECT_EQ(tween->Object().LocalPosition().x, 100);
    EXPECT_EQ(finished, 1);
    tween->PlayReverse();
    StepFrames(9, 0.25F);
    EXPECT_EQ(tween->Object().LocalPosition().x, 0);
    EXPECT_EQ(finished, 2);

    const auto box = AddBox({}, {1, 1});
    const auto pulse = box->Object().Add<AlphaTween>();
    pulse->to = 0;
    pulse->style = TweenStyle::PingPong;
    StepFrames(5, 0.25F);
    // After one second alpha has reached 0, and the last 0.25 seconds are on the way back.
    EXPECT_NEAR(box->Alpha(), 0.25F, 0.001);
}

}  // namespace
}  // namespace lantern
