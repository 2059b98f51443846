/*
 * Checks that very long labels, drawn in part, look the same as if they were drawn whole. The main
 * fixture scrolls a label of 150 lines in a left view and puts a short label with just the
 * expected lines in a right view, then compares the two pixel by pixel. A usual test calls
 * ScrollTo, then ShowWhatIsSeen, which relies on the recorded scroll position, and then
 * Differences. The remaining tests cover links, a change of panel, shrinking and a slanted camera
 * view.
 */
#include "platform/widgets/pointer/scroll_view.h"
#include "support/engine/pixels.h"
#include "support/widgets/stage.h"

namespace lantern {
namespace {

constexpr int lineCount = 150;
constexpr int lineStep = 24;
constexpr Vec2 viewSize{300, 200};
constexpr float viewApart = 400;

/// Lines `first` to `end`, each in a colour of its own, one for each line.
std::string Lines(int first, int end, std::string_view name = "Line") {
    std::string text;
    for (int line = first; line < end; ++line) {
        text += fmt::format("[{:02x}{:02x}ff]{} {} of the march[-]\n", line * 37 % 256, line * 91 % 256, name, line);
    }
    return text;
}

/// Two scroll views side by side. The left one shows a label of thousands of characters, drawn in part; the right one
/// shows only the lines that should be seen of it, drawn whole, at the same place.
struct LongLabels : testing::Test, Stage {
    LongLabels() : Stage(800, 300) {
        // The left view comes first, so `views[0]` holds the long label and `views[1]` the short
        // one.
        for (const float x : {-viewApart / 2, viewApart / 2}) {
            const auto clipping = Add<Panel>({x, 0});
            clipping->clipping = Clipping::Soft;
            clipping->clipRegion = {0, 0, viewSize};
            clipping->clipSoftness = {};
            const auto view = clipping->Object().Add<ScrollView>();
            view->movement = ScrollMovement::Vertical;
            views.push_back(view);
        }
        long_ = Styled(AddLabel(Lines(0, lineCount), {}, views[0]->Object()));
        shown = Styled(AddLabel("", {}, views[1]->Object()));
    }

    static Ref<Label> Styled(Ref<Label> label) {
        label->pivot = Pivot::TopLeft;
        label->overflow = Overflow::ResizeHeight;
        label->SetWidth(280);
        label->alignment = TextAlignment::Center;
        // Makes successive lines exactly 24 apart at the label's current font size; the arithmetic
        // on line numbers below depends on it.
        label->spacingY = lineStep - label->fontSize;
        label->effect = TextEffect::Outline;
        label->effectColor = {0, 0, 1, 1};
        // Centres the width of 280 in the view and starts the text 10 below the view's top edge at
        // 100.
        label->Object().SetLocalPosition({-140, 90, 0});
        return label;
    }

    void ScrollTo(float scrolled) {
        // MoveBy takes a step, not a position, so the distance is measured from the last recorded
        // scroll.
        for (const auto& view : views) view->MoveBy({0, scrolled - scrolled_});
        scrolled_ = scrolled;
    }

    /// Shows on the right the lines of `text` that the left view should show.
    void ShowWhatIsSeen(std::string_view name = "Line", int end = lineCount) {
        // The text starts 10 below the view's top, so (scrolled - 10) / 24 lines have passed it;
        // one more is kept as a margin. At 1500 that is 62 - 1 = 61. The twelve lines from there
        // are 288 high, more than the view's 200.
        const int first = std::max(0, static_cast<int>(scrolled_ - 10) / lineStep - 1);
        shown->text = Lines(first, std::min(end, first + 12), name);
        // Moves the short text down by the lines it leaves out, so that line `first` lies where it
        // does in the long label.
        shown->Object().SetLocalPosition({-140, 90 - static_cast<float>(first * lineStep), 0});
    }

    /// Pixels of the left view that differ from the right; none when both are blank.
    int Differences() const {
        const Image image = DrawFrame();
        const auto at = [&](Vec2 point) {
            const glm::ivec2 pixel = OnScreen(point);
            return image.At(pixel.x, image.Height() - 1 - pixel.y);
        };
        int inked = 0;
        int differences = 0;
        // The outermost pixels of the view are left out of the comparison.
        for (int y = -99; y < 100; ++y) {
            for (int x = -149; x < 150; ++x) {
                const Vec2 left(x - viewApart / 2, y);
                const Color color = at(left);
                inked += IsColor(Color::black).Matches(color) ? 0 : 1;
                differences += IsColor(color).Matches(at(left + Vec2(viewApart, 0))) ? 0 : 1;
            }
        }
        // Requires more than 2000 inked pixels on the left and gives -1 otherwise, so two blank
        // views do not pass as equal.
        return inked > 2000 ? differences : -1;
    }

    std::vector<Ref<ScrollView>> views;
    Ref<Label> long_;
    Ref<Label> shown;
    float scrolled_ = 0;
};

// Fast scrolling jumps beyond the glyphs drawn; scrolling back comes upon them again.
TEST_F(LongLabels, ShowTheSamePixelsAsAShortTextWhereverTheyAreScrolled) {
    ASSERT_GT(long_->Layout().Cells().size(), 3000U);
    // Mixes small steps, long jumps and returns, and most values are no multiple of the line step,
    // so lines are cut at the view's edges.
    for (const float scrolled : {0, 12, 30, 250, 260, 1500, 1490, 3400, 100, 2000, 2203}) {
        ScrollTo(scrolled);
        ShowWhatIsSeen();
        EXPECT_EQ(Differences(), 0) << "scrolled " << scrolled;
    }
}

TEST_F(LongLabels, DrawAnewWhenTheTextChangesOrCrossesTheLengthAtWhichTheyAreDrawnInPart) {
    ScrollTo(1000);
    long_->text = Lines(0, lineCount, "Row");
    ShowWhatIsSeen("Row");
    EXPECT_EQ(Differences(), 0);

    ScrollTo(300);
    // Goes from long to short, to long and to short again, so that the change of drawing is met in
    // both directions while scrolled.
    for (const int lines : {60, lineCount, 60}) {
        long_->text = Lines(0, lines);
        ShowWhatIsSeen("Line", lines);
        EXPECT_EQ(Differences(), 0) << lines << " lines";
    }
}

TEST_F(LongLabels, AnswerTheLinkTouchedFarDown) {
    long_->text.clear();
    for (int line = 0; line < lineCount; ++line)
        long_->text += fmt::format("[url=line {0}]Line {0} of the march[/url]\n", line);
    ScrollTo(3000);
    DrawFrame();
    // The line at the top of the view.
    const int line = (3000 + 90) / lineStep - 4;
    const float top = 90 - static_cast<float>(line * lineStep) + 3000;
    EXPECT_EQ(long_->LinkAt({-viewApart / 2, top - 10, 0}), fmt::format("line {}", line));
}

TEST_F(LongLabels, DrawWhatANewPanelShowsOfThem) {
    views[1]->MoveBy({0, 2000});
    // Draws the long label at its top first, so that after the move it must show lines which it
    // had not drawn before.
    DrawFrame();
    long_->Object().SetParent(&views[1]->Object(), Keep::LocalPose);
    shown->Object().SetParent(&views[0]->Object(), Keep::LocalPose);
    views[0]->MoveBy({0, 2000});
    // The views were moved without ScrollTo, so the position is recorded by hand for
    // ShowWhatIsSeen.
    scrolled_ = 2000;
    ShowWhatIsSeen();
    EXPECT_EQ(Differences(), 0);
}

TEST_F(LongLabels, ShrinkNoFurtherThanCanBeReadAndCutTheRest) {
    long_->overflow = Overflow::ShrinkContent;
    long_->SetSize(280, 180);
    long_->text = Lines(0, 5000);
    const int inked = CountPixels(DrawFrame(), testing::Not(IsColor(Color::black)));
    // The text of 5000 lines would need a far smaller font to fit; shrinking stops at 8 and the
    // rest is cut, which also bounds the vertices.
    EXPECT_EQ(long_->Layout().FontSize(), 8);
    EXPECT_GT(inked, 2000);
    EXPECT_LT(views[0]->GetPanel()->VertexCount(), 40'000U);
}

// Without clipping, a panel shows what the camera sees: here a text lies back into the distance.
TEST_F(LongLabels, InAWorldSeenAslantShowEveryLineThatTheCameraSees) {
    constexpr int world = 5;
    const auto eye = SceneObject::Create("eye")->Add<Camera>();
    eye->Object().SetPosition({0, 0, -300});
    // The separate layer keeps the two scroll views out of this camera's picture.
    eye->cullingMask = 1 << world;
    eye->clearMode = ClearMode::Color;
    eye->order = 1;
    const auto board = SceneObject::Create("board")->Add<Panel>();
    board->Object().SetLayer(world);
    board->Object().SetLocalRotation(AngleAxis(-80, {1, 0, 0}));
    const auto place = [&](Ref<Label> label, int firstLine) {
        label->Object().SetParent(&board->Object(), Keep::LocalPose);
        label->Object().SetLayer(world);
        label->Object().SetLocalPosition({-140, 1500 - static_cast<float>(firstLine * lineStep), 0});
    };
    place(long_, 0);
    const Image whole = DrawFrame();

    // Takes the long label out of the second picture, so that it shows the short text alone.
    long_->SetEnabled(false);
    shown->text = Lines(40, 120);
    place(shown, 40);
    const Image seen = DrawFrame();
    int inked = 0;
    int differences = 0;
    for (int y = 0; y < seen.Height(); ++y) {
        for (int x = 0; x < seen.Width(); ++x) {
            inked += IsColor(Color::black).Matches(seen.At(x, y)) ? 0 : 1;
            differences += IsColor(seen.At(x, y)).Matches(whole.At(x, y)) ? 0 : 1;
        }
    }
    // Guards against two blank pictures, which would also have no differences.
    EXPECT_GT(inked, 2000);
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace lantern
