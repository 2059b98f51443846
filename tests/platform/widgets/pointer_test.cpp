/*
 * Checks how touches and the mouse wheel reach widgets: which collider is hit, what the pressed
 * object hears, and how scroll views, draggable items and a joystick answer. The tests feed input
 * through Hands or Inject, let frames pass, and compare positions or a string to which the
 * callbacks have added marks. Places are given in units and go through OnScreen to become input.
 * Hands::Pull leaves the finger down, so that the middle of a drag can be looked at and the test
 * sends the Up itself, while Hands::Drag includes the release.
 */
#include <gmock/gmock.h>

#include "platform/engine/navigation/nav_surface.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/pointer/buttons.h"
#include "platform/widgets/pointer/drag_drop_item.h"
#include "platform/widgets/pointer/joystick.h"
#include "platform/widgets/pointer/pointers.h"
#include "platform/widgets/pointer/scroll_view.h"
#include "support/widgets/stage.h"

namespace lantern {
namespace {

// Writes each message down as a word, so that one string comparison checks both which messages
// came and in what order.
struct TouchDiary : Component {
    std::string heard;

    void OnPress(bool pressed) { heard += pressed ? "press " : "release "; }
    void OnClick() { heard += "click "; }
    void OnDragStart() { heard += "start "; }
    // The delta is kept as it arrives, in screen pixels: 25 units of travel read as 50.
    void OnDrag(Vec2 delta) { heard += fmt::format("{},{} ", delta.x, delta.y); }
    void OnDragEnd() { heard += "end "; }
};
// Boost.Describe exposes only the members listed here, so a new handler must join the list to be
// found through it.
BOOST_DESCRIBE_STRUCT(TouchDiary, (Component), (OnPress, OnClick, OnDragStart, OnDrag, OnDragEnd))
REGISTER_COMPONENT(TouchDiary);

/// Names the surface after what was dropped on it.
struct Stamp : DragDropItem {
    void OnDragDropRelease(Ref<SceneObject> surface) override {
        // There may be no surface under the item when it is let go.
        if (surface) surface->name = "stamped";
        DragDropItem::OnDragDropRelease(surface);
    }
};
BOOST_DESCRIBE_STRUCT(Stamp, (DragDropItem), ())
REGISTER_COMPONENT(Stamp);

/// Two screen pixels to a unit, so that mixing the two up shows.
struct Pointing : testing::Test, Stage {
    Pointing() : Stage(800, 600, 2) {}
};

// The clicks go to w, h and l, and the last one to nobody. The window's depth of 1 outranks h's
// depth of 5, because a panel's depth counts before a widget's own.
TEST_F(Pointing, TheTopmostEnabledUnclippedColliderIsClicked) {
    std::string clicked;
    const auto add = [&](char name, int depth, Ref<SceneObject> parent) {
        const auto box = AddBox({}, {100, 100}, {}, parent);
        box->depth = depth;
        // The name is captured by value because the parameter is gone by the time of the click.
        box->Object().Add<ClickListener>()->onClick = [&clicked, name](auto) { clicked += name; };
        return box;
    };
    const auto high = add('h', 5, {});
    add('l', 1, {});
    const auto window = Add<Panel>();
    window->depth = 1;
    window->clipping = Clipping::Soft;
    window->clipRegion = {0, 0, 20, 20};
    add('w', -9, window->Object());

    Hands::Click(OnScreen({}));
    // The window shows 10 units either side of its centre, so at 30 the box w is cut away and h
    // comes next.
    Hands::Click(OnScreen({30, 0}));
    high->Object().Get<BoxCollider>()->SetEnabled(false);
    Hands::Click(OnScreen({30, 0}));
    // The boxes reach 50 units from the centre, so nothing lies at 90.
    Hands::Click(OnScreen({90, 0}));
    EXPECT_EQ(clicked, "whl");
}

TEST_F(Pointing, ThePressedObjectHearsTheWholeTouch) {
    const auto diary = AddBox({}, {20, 20})->Object().Add<TouchDiary>();
    Hands::Drag(OnScreen({}), OnScreen({50, 0}), 2);
    // Two steps of 25 units are 50 pixels each. A touch that became a drag ends without a click.
    EXPECT_EQ(std::exchange(diary->heard, ""), "press start 50,0 50,0 end release ");
    EXPECT_LT(glm::distance(Pointers::Instance().LastWorldPosition(), Vec3(50, 0, 0)), 0.01F);
    // Two units, or 4 pixels, are too short for a drag, so this touch counts as a click.
    Hands::Drag(OnScreen({}), OnScreen({2, 0}));
    EXPECT_EQ(diary->heard, "press release click ");

    Hands::Mouse(PointerPhase::Down, OnScreen({}));
    // The release that follows must cope with a pressed object that no longer exists.
    diary->Object().DestroyNow();
    Hands::Mouse(PointerPhase::Up, OnScreen({}));
}

TEST_F(Pointing, AnObjectThatWasHiddenUnderTheFingerIsNotClicked) {
    const auto diary = AddBox({}, {20, 20})->Object().Add<TouchDiary>();
    Hands::Mouse(PointerPhase::Down, OnScreen({}));
    diary->Object().SetActive(false);
    StepFrames();
    // The object is active again before the release, so having been hidden for a while is what
    // costs it both the release and the click.
    diary->Object().SetActive(true);
    Hands::Mouse(PointerPhase::Up, OnScreen({}));
    EXPECT_EQ(diary->heard, "press ");
}

TEST_F(Pointing, APressedButtonLooksAsBeforeOnceItIsHidden) {
    const auto box = AddBox({}, {20, 20}, {1, 0, 0, 1});
    box->Object().SetLocalScale(Vec3(2));
    box->Object().Add<Button>();
    box->Object().Add<PressScale>();
    Hands::Mouse(PointerPhase::Down, OnScreen({}));
    // Half a second lets both effects settle: red drops from 1 to 0.75, and the scale from 2 to 2
    // * 0.92 = 1.84.
    StepSeconds(0.5F);
    EXPECT_EQ(box->color.r, 0.75F);
    EXPECT_NEAR(box->Object().LocalScale().x, 1.84F, 0.001);
    box->Object().SetActive(false);
    // No frame passes after hiding, so hiding itself has to restore the look at once.
    EXPECT_EQ(box->color.r, 1);
    EXPECT_EQ(box->Object().LocalScale(), Vec3(2));
}

/// Six rows of 50 in a view of 100, so it scrolls from 0 to 200.
struct Scrolling : Pointing {
    Scrolling() {
        list = Add<Panel>();
        list->clipping = Clipping::Soft;
        list->clipRegion = {0, 0, 100, 100};
        list->clipSoftness = {};
        view = list->Object().Add<ScrollView>();
        view->movement = ScrollMovement::Vertical;
        // The first row's top is at 50, the view's upper edge. The sixth ends at -250, which is
        // 200 below the view's lower edge.
        for (int i = 0; i < 6; ++i)
            AddBox({0, 25 - 50 * i}, {100, 50}, {}, list->Object())->Object().Add<DragScrollRelay>();
        // A callback that fires many times in a row is noted once, so the string shows the order
        // of events and not their number.
        const auto note = [this](char event) {
            return [this, event] {
                if (!heard.ends_with(event)) heard += event;
            };
        };
        view->onDragStarted = note('s');
        view->onDragFinished = note('f');
        view->onMomentumMove = note('m');
        view->onStoppedMoving = note('.');
        view->onDragBottom = note('b');
    }
    float Scrolled() const { return list->Object().LocalPosition().y; }

    Ref<Panel> list;
    Ref<ScrollView> view;
    std::string heard;
};

TEST_F(Scrolling, ContentFollowsTheFingerWhileTheWindowStaysAndThenCoasts) {
    Hands::Pull(OnScreen({0, -30}), OnScreen({20, 10}));
    EXPECT_NEAR(Scrolled(), 40, 0.01);
    // The clip window shifts against the panel's own movement, which keeps it still on the screen.
    EXPECT_EQ(list->clipOffset, -Vec2(list->Object().LocalPosition()));
    EXPECT_EQ(list->clipOffset.x, 0);
    Hands::Mouse(PointerPhase::Up, OnScreen({20, 10}));
    StepSeconds(3);
    EXPECT_GT(Scrolled(), 70);
    EXPECT_EQ(heard, "sfm.");
    // Moving the content is no reason to rebuild it, so the count stays at the first build.
    EXPECT_EQ(list->RebuildCount(), 1);
}

TEST_F(Scrolling, OnlyTheSpringLetsContentPastItsEnd) {
    view->MoveBy({0, 190});
    Hands::Pull(OnScreen({0, -30}), OnScreen({0, 70}));
    // Only 10 of the 100 units pulled are left before the end at 200. Past it the content moves
    // less than the finger does: 190 + 60 = 250.
    EXPECT_NEAR(Scrolled(), 250, 0.01);
    EXPECT_EQ(heard, "sb");
    Hands::Mouse(PointerPhase::Up, OnScreen({0, 70}));
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 200, 0.01);

    view->dragEffect = DragEffect::None;
    heard.clear();
    Hands::Drag(OnScreen({0, -30}), OnScreen({0, 70}));
    EXPECT_NEAR(Scrolled(), 200, 0.01);
    StepFrames();
    // Without the spring the end is a hard stop, so neither 'b' nor 'm' is heard.
    EXPECT_EQ(heard, "sf.");
}

TEST_F(Scrolling, ADragEndsEvenIfItsRowIsGone) {
    Hands::Pull(OnScreen({0, 10}), OnScreen({0, 40}));
    // The pressed row relays the drag to the view, which must learn of the release even without
    // it.
    list->Object().Child(0)->DestroyNow();
    Hands::Mouse(PointerPhase::Up, OnScreen({0, 40}));
    EXPECT_FALSE(view->IsDragging());
}

TEST_F(Scrolling, TheWheelScrollsUnlessTheViewIsDisabled) {
    Hands::Mouse(PointerPhase::Move, OnScreen({0, 10}));
    Inject::Wheel(-1);
    StepFrames();
    EXPECT_EQ(Scrolled(), 60);
    view->SetEnabled(false);
    Inject::Wheel(-1);
    Hands::Drag(OnScreen({}), OnScreen({0, 40}));
    EXPECT_EQ(Scrolled(), 60);
    // Being disabled stops input only: a direct call still moves the content.
    view->ResetPosition();
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, ARestrictedItemLeavesOtherDragsToTheList) {
    const auto item = list->Object().Child(0)->Add<Stamp>();
    view->dragEffect = DragEffect::None;
    item->restriction = DragRestriction::Horizontal;
    // An upward drag goes against the item's restriction, so it passes to the list.
    Hands::Drag(OnScreen({0, 10}), OnScreen({0, 20}));
    EXPECT_NEAR(Scrolled(), 10, 0.01);

    const auto target = AddBox({120, 0}, {40, 100});
    // 120 across against 20 up counts as horizontal, so the item is taken. From (0, 25) in the
    // list it moves by (120, 20) to (120, 45), while the list stays at 10.
    Hands::Pull(OnScreen({0, 20}), OnScreen({120, 40}));
    EXPECT_LT(glm::distance(item->Object().LocalPosition(), Vec3(120, 45, 0)), 0.01F);
    Hands::Mouse(PointerPhase::Up, OnScreen({120, 40}));
    EXPECT_NEAR(Scrolled(), 10, 0.01);
    EXPECT_EQ(target->Object().name, "stamped");
    EXPECT_EQ(item->Object().LocalPosition(), Vec3(0, 25, 0));
    // Back in its place, the item needs its collider on, or it could not be pressed again.
    EXPECT_TRUE(item->Object().Get<BoxCollider>()->IsEnabled());
}

TEST_F(Pointing, AHeldItemHandsTheTouchToItsClone) {
    const auto item = AddBox({}, {20, 20})->Object().Add<Stamp>();
    const auto target = AddBox({100, 0}, {20, 20});
    item->restriction = DragRestriction::PressAndHold;
    item->cloneOnDrag = true;
    // Dragged at once, without a hold, the item is not picked up.
    Hands::Drag(OnScreen({}), OnScreen({100, 0}));
    EXPECT_NE(target->Object().name, "stamped");

    Hands::Mouse(PointerPhase::Down, OnScreen({}));
    StepSeconds(1.2F);
    Hands::Mouse(PointerPhase::Move, OnScreen({100, 0}));
    // The panel's children are the item, the target and then the clone, hence index 2. After the
    // drop the clone is gone and two remain.
    EXPECT_NEAR(panel->Object().Child(2)->LocalPosition().x, 100, 0.01);
    EXPECT_EQ(item->Object().LocalPosition(), Vec3(0));
    Hands::Mouse(PointerPhase::Up, OnScreen({100, 0}));
    EXPECT_EQ(target->Object().name, "stamped");
    EXPECT_EQ(panel->Object().ChildCount(), 2);
}

TEST_F(Pointing, TheJoystickWalksItsAgentWhileAnotherFingerTaps) {
    const auto ground = SceneObject::Create("ground");
    ground->Add<BoxCollider>()->size = {20, 0.1F, 20};
    ground->Add<NavSurface>();
    const auto stick = AddBox({-100, 0}, {120, 120})->Object().Add<Joystick>();
    stick->agent = SceneObject::Create("avatar")->Add<NavAgent>();
    // Turned by 90 degrees, the avatar shows an upward push of the stick as movement along x.
    stick->agent->Object().SetEuler({0, 90, 0});
    std::string heard;
    stick->onMoveStart = [&] { heard += '('; };
    stick->onMove = [&](Vec2 tilt) { heard += tilt.y > 0.99F ? '^' : '?'; };
    stick->onMoveEnd = [&] { heard += ')'; };

    Inject::Finger(1, PointerPhase::Down, OnScreen({-100, 0}));
    // The finger ends 140 units up, well past the box's edge at 60, and still steers with full
    // tilt.
    Inject::Finger(1, PointerPhase::Move, OnScreen({-100, 140}));
    // This tap lands inside the stick's own box and must neither end nor bend the first finger's
    // hold.
    Inject::Finger(2, PointerPhase::Down, OnScreen({-70, 0}));
    Inject::Finger(2, PointerPhase::Up, OnScreen({-70, 0}));
    // Each frame gives one '^'. Walking 2 units in 4 * 0.1 seconds means a speed of 5.
    StepFrames(4, 0.1F);
    Inject::Finger(1, PointerPhase::Up, OnScreen({-100, 140}));
    StepFrames(2);
    EXPECT_EQ(heard, "(^^^^)");
    EXPECT_NEAR(stick->agent->Object().Position().x, 2, 0.05);
}

}  // namespace
}  // namespace lantern
