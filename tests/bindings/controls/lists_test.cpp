/*
 * Exercises the containers that fill themselves from templates, the scroll grid that shows long
 * lists with few items, and drag and drop. Children are created at once but bound only when their
 * atlas has arrived, so the tests act between these two moments and then step frames. The long
 * lists are moved by simulated drags, and each look at them also checks that every active item
 * lies where its entry belongs.
 */
#include "assets/texture_factory.h"
#include "bindings/controls/control_test.h"
#include "support/game/long_list.h"
#include "support/widgets/stage.h"
#include "ui/controls/gui_drag_drop_item.h"
#include "ui/controls/gui_scroll_grid.h"
#include "ui/controls/gui_scroll_view.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Prepares a grid, a table and the script callback Each, which traces index, child name, sprite
// name and label text: "1aframe十二" is child a at index 1. Its atlas is fresh for each test, which
// makes the first binding wait for a load.
class Lists : public ControlTest {
protected:
    /// The global `row`, a template whose atlas is not loaded yet.
    Lists() {
        // Renames the atlas description to match the archive name "Rows". The sample entries must
        // contain "atlas.json", since taking the value of a missing entry is undefined.
        ArchiveEntries atlas = SampleAtlasEntries();
        atlas.emplace("Rows.json", atlas.extract("atlas.json").mapped());
        windows.AddArchive("GUI/atlas/", "Rows", atlas);
        // The label gets its text from its name: FontLab_12 shows text row 12, which the base
        // fixture stored as "十二".
        windows.CacheTemplate(PrefabsFactory::UIPREFAB, "Row", R"({
            "components": [{"class": "SpriteWidget", "loadAtlasName": "Rows", "loadSpriteName": "frame"}],
            "children": [{"name": "FontLab_12", "components": [{"class": "Label"}]}]})");
        state.SetGlobal("row", PrefabsFactory::Instance().GetGUIPrefab("Row"));
        Show(R"({"name": "grid", "kind": "GUI_ASYNCGRID"}, {"name": "table", "kind": "GUI_TABLE"})", R"(
            function Each(i, child)
                Trace(i .. child.name .. child:GetComponent("SpriteWidget").spriteName ..
                      child:GetComponentInChildren("Label", true).text)
            end)");
    }
};

TEST_F(Lists, AGridBindsItsChildrenAndTakesThemBackFromThePool) {
    Run("grid = The('grid', 'GUIGrid'); first = grid:GUIAddChildEx(row, {'a', 'b'}, Each)");
    EXPECT_THAT(TakeTrace(), IsEmpty());
    // The children go back to the pool while the atlas is still loading.
    Run("grid:ClearActivedChild(true)");
    StepFrames(4);
    EXPECT_THAT(TakeTrace(), ElementsAre("1aframe十二", "2bframe十二")) << "pooled children are still bound";

    Run("second = grid:GUIAddChild(row, {'c', 'c'}, function(all) Trace('all ' .. all.Count) end)");
    EXPECT_THAT(TakeTrace(), ElementsAre("all 2"));
    // Two children are named "c" and one call removes only the first, so the one left is
    // second[1]. The first was also the pooled object once called "a".
    Run("grid:RemoveChild('c', true)");
    ExpectValues(
        {{"first[0] == second[0]", "true"}, {"At('grid').childCount", "1"}, {"At('grid/c') == second[1]", "true"}});
}

TEST_F(Lists, AScriptWaitsForTheTaskThatBindsChildren) {
    Run(R"(grid = The('grid', 'GUIGrid')
           children = grid:GUIAddChild(row, {'a'}, nil)
           task = grid:AsyncInitPrefab(children, function() Trace('bound') end, 0)
           Trace('running ' .. tostring(task.IsRunning))
           task:Wait(function() Trace('waited, running ' .. tostring(task.IsRunning)) end))");
    EXPECT_THAT(TakeTrace(), ElementsAre("running true"));
    StepFrames(4);
    // The task's own callback runs before those that wait for it, and by then the task no longer
    // counts as running. A later Wait calls back immediately.
    EXPECT_THAT(TakeTrace(), ElementsAre("bound", "waited, running false"));
    Run("task:Wait(function() Trace('at once') end)");
    EXPECT_THAT(TakeTrace(), ElementsAre("at once"));
    // With the atlas in memory, binding finishes inside the call. This holds for a single child, a
    // missing callback and the table alike.
    ExpectValues({{"grid:AsyncInitPrefab(children[0], 0).IsRunning", "false"},
                  {"grid:AsyncInitPrefabEx(children, nil, grid.loadId).IsRunning", "false"},
                  {"The('table', 'GUITable'):AsyncInitPrefab(children).IsRunning", "false"}});
}

TEST_F(Lists, EveryAdvanceOfTheLoadCounterWrapsToZero) {
    for (const char* advance : {"grid:GUIAddChildEx(row, {'a'}, Each)", "grid:GUIAddChild(row, {'b'}, nil)",
                                "grid:ClearActivedChild(true)"}) {
        // Starts at the largest int, where adding one would overflow, which is undefined for
        // signed numbers. The frames below let each round end before the next sets the counter
        // again.
        Run(fmt::format("grid = The('grid', 'GUIGrid'); grid.loadId = 2147483647; {}", advance));
        ExpectValues({{"grid.loadId", "0"}});
        StepFrames(4);
    }
    EXPECT_THAT(TakeTrace(), ElementsAre("1aframe十二")) << "the task that was started with 0 ran";
}

TEST_F(Lists, ATaskSkipsChildrenThatWereDestroyedDuringItsLoad) {
    Run("grid = The('grid', 'GUIGrid'); grid:GUIAddChildEx(row, {'a', 'b', 'c'}, Each)");
    // Passing false destroys the children instead of pooling them. No frame has passed, so the
    // load is still pending; b keeps its index 2.
    Run("grid:RemoveChild('a', false); grid:RemoveChild('c', false)");
    StepFrames(4);
    EXPECT_THAT(TakeTrace(), ElementsAre("2bframe十二"));
}

TEST_F(Lists, ATableCallsItsLatestCallback) {
    Run(R"(list = The("table", "GUITable")
           list:GUIAddChild(row, {"a"}, function() Trace("first") end)
           list:GUIAddChild(row, {"b"}, function(all) Each(0, all[0]) end))");
    StepFrames(4);
    // The second callback serves both batches and "first" is not traced. Each batch passes its own
    // list, so both children have index 0.
    EXPECT_THAT(TakeTrace(), testing::UnorderedElementsAre("0aframe十二", "0bframe十二"));
    // Two children have the indexes 0 and 1, so 2 must raise an error and remove nothing.
    EXPECT_NE(ScriptError("list:TabelRemoveChild(2)"), "");
    Run("list:TabelRemoveChild(0)");
    ExpectValues({{"At('table'):GetChild(0).name", R"("b")"}});
}

// Opens a scroll list of any length and reads back which entries it shows. Call Start first: it
// finds the grid and view that the other methods use, and sets `onward`, the direction in which
// entries follow each other.
class LongLists : public ControlTest {
protected:
    void Start(int count, bool vertical = true) {
        AddLongList(windows, vertical);
        Reopen("LongList");
        grid = windows.Find("LongList/view/grid")->Require<GUIScrollGrid>();
        view = windows.Find("LongList/view")->Require<ScrollView>();
        onward = vertical ? Vec2(0, -1) : Vec2(1, 0);
        Run(fmt::format("LongList.Fill({})", count));
    }

    /// The entries whose middles are in view, in their order on screen. Each must lie in its own slot.
    std::vector<int> InView() const {
        std::vector<int> entries;
        for (const auto& item : grid->Object().Children()) {
            // An item carries the number of its entry as its name, which changes as the item is
            // reused.
            const int entry = std::stoi(item->name);
            if (!item->IsActive()) continue;
            // Slots are 100 apart along `onward` and entry 0 lies at -150, so entry 3 belongs at
            // 150 and entry 7 at 550.
            EXPECT_EQ(glm::dot(Vec2(item->LocalPosition()), onward), entry * 100 - 150);
            if (view->GetPanel()->Shows(item->Position())) entries.push_back(entry);
        }
        // Items are reused, so the order of the children says nothing about the order of the
        // entries.
        std::ranges::sort(entries);
        return entries;
    }

    /// A drag across the whole screen in one frame, which moves the list by several items.
    void Fling(Vec2 direction) const {
        Hands::Drag(Vec2(640, 360), Vec2(640, 360) + direction * 2000.0F, 1);
        StepFrames(3);
    }

    Ref<GUIScrollGrid> grid;
    Ref<ScrollView> view;
    Vec2 onward{};
};

TEST_F(LongLists, TenThousandEntriesAreFlungFromEndToEndWithSixItems) {
    Start(10'000);
    EXPECT_THAT(InView(), ElementsAre(0, 1, 2, 3));
    // Dragging against `onward` brings later entries into view, first to 9,999 and then back to 0.
    for (const auto& [direction, last] : {std::pair(-onward, 9'999), {onward, 0}}) {
        int flings = 0;
        while (flings++ < 600 && !std::ranges::count(InView(), last) && !InView().empty()) Fling(direction);
        // An empty view ends the loop early, so a small count means that it went blank. The three
        // seconds after this let the list come to rest.
        EXPECT_GT(flings, 50) << "the view went blank on the way";
        StepSeconds(3);
        ASSERT_THAT(InView(), testing::Contains(last));
        EXPECT_EQ(InView().size(), 4);
    }
    EXPECT_EQ(grid->Object().ChildCount(), 6);
}

TEST_F(LongLists, AHorizontalListStopsAtBothEndsAndGoesToAnIndex) {
    Start(20, /*vertical=*/false);
    Fling(onward);
    StepSeconds(3);
    EXPECT_THAT(InView(), ElementsAre(0, 1, 2, 3));
    grid->GotoIndex(7);
    grid->NextIndex();
    // Four entries fit, so 16 is the last that can come first among 20. Going to 17 changes
    // nothing, and the view stays at 8, where 7 and one step on had put it.
    grid->GotoIndex(17);
    StepFrames();
    EXPECT_THAT(InView(), ElementsAre(8, 9, 10, 11));
    Fling(-onward);
    StepSeconds(3);
    EXPECT_THAT(InView(), ElementsAre(16, 17, 18, 19));
}

TEST_F(LongLists, AShortListLeavesNothingBehind) {
    Start(3);
    // Three entries do not fill the four slots, so even a strong drag must not move them.
    Fling(-onward);
    EXPECT_THAT(InView(), ElementsAre(0, 1, 2));
    Run("LongList.Fill(50)");
    EXPECT_THAT(InView(), ElementsAre(0, 1, 2, 3));
    Fling(-onward);
    EXPECT_GT(InView().front(), 10);

    Run("LongList.Fill(1)");
    view->MoveBy({0, 150});
    StepFrames();
    gui.CloseWindow("LongList");
    StepFrames();
    EXPECT_TRUE(view->IsEnabled());
    Reopen("LongList");
    // Five slots' worth of movement, enough to make a tracking grid reuse its first item under
    // another name.
    view->MoveBy({0, 500});
    StepFrames();
    EXPECT_EQ(grid->Object().Child(0)->name, "0") << "it tracks nothing before its next SetGrid";
}

using Dragging = ControlTest;

TEST_F(Dragging, ADropGoesToTheItemBelowOrElseToTheCarriedOne) {
    Show(
        R"({"name": "a", "kind": "GUI_DRAGDROPITEM", "BIND": "/", "children": [{"name": "face", "kind": "GUI_SPRITE"}]},
            {"name": "b", "kind": "GUI_DRAGDROPITEM", "BIND": "/", "at": [200, 0]},
            {"name": "floor", "kind": "GUI_BUTTON", "at": [0, -200], "depth": 0})");
    const auto face = windows.Find("W/a/face");
    // Pulls without letting go, because the extra panel that lifts the face above its window
    // exists only while the item is carried.
    Hands::Pull(OnScreen("a"), OnScreen("b"));
    EXPECT_EQ(face->Require<Panel>()->depth, PanelDepth("W") + 50);
    Hands::Mouse(PointerPhase::Up, OnScreen("b"));
    EXPECT_FALSE(face->Get<Panel>());
    // A dropped item stays where it was let go, so it is put back before the next drag starts from
    // it.
    windows.Find("W/a")->SetLocalPosition({});
    Hands::Drag(OnScreen("a"), OnScreen("floor"));
    windows.Find("W/a")->SetLocalPosition({});
    Hands::Drag(OnScreen("a"), {100, 600});
    // Three releases leave two calls: one names b as the target, and just one of the other two
    // names the carried item itself.
    EXPECT_THAT(TakeTrace(), ElementsAre("OnDrop a b", "OnDrop a a"));
    EXPECT_TRUE(The<BoxCollider>("a")->IsEnabled());
    Unload();
    EXPECT_FALSE(face->Get<Panel>());
}

}  // namespace

}  // namespace lantern
