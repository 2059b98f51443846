/*
 * Checks how labels lay out marked-up text and how an input field edits it. The label tests set
 * text, size and overflow, then read the layout back, often as a string made by Lines. The field
 * tests type, press keys and click through Hands, then compare the field's value with what its
 * label shows, since the two differ for default texts, compositions and passwords. Full-width
 * characters are as wide as the font size, 20 unless a test changes it, and most expected numbers
 * follow from that.
 */
#include <gmock/gmock.h>

#include "base/utf8.h"
#include "platform/device/clipboard.h"
#include "platform/widgets/text/input_field.h"
#include "support/widgets/stage.h"

namespace lantern {
namespace {

struct Labels : testing::Test, Stage {};

/// The shown text, with '|' where a line begins.
std::string Lines(const Label& label) {
    // Markup is parsed again here because the cells stand for characters without their tags. Cell
    // i belongs to character i, and there may be fewer cells than characters when the text is
    // clamped.
    const auto characters = ParseMarkup(label.text).characters;
    const std::vector<Area>& cells = label.Layout().Cells();
    std::string lines;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells of one line share their lower edge, so a change of it marks a new line.
        if (i > 0 && cells[i].low.y != cells[i - 1].low.y) lines += '|';
        AppendCharacter(lines, characters[i].code);
    }
    return lines;
}

TEST_F(Labels, LinesBreakWhereAReaderExpectsAndUnknownTagsArePrinted) {
    const std::pair<std::string, std::string> cases[] = {
        {"一二三四五六", "一二三四|五六"},
        {"一二三四，五", "一二三|四，五"},
        {"一二三（四）", "一二三|（四）"},
        {"hello world", "hello |world"},
        {"一二三abcd", "一二三|abcd"},
        {"一\n二", "一\n|二"},
        {"[ff0000]一[-][-]二[url=a]三[/url]", "一二三"},
        {"[b]一[]", "[b]一[]"},
        {"[fff", "[fff"},
    };
    const auto label = AddLabel("");
    // Room for four full-width characters. A comma may not begin a line, so it takes 四 down with
    // it. An opening bracket may not end one, and a Latin word moves down whole.
    label->overflowWidth = 80;
    for (const auto& [text, lines] : cases) {
        label->text = text;
        EXPECT_EQ(Lines(*label), lines);
    }
}

TEST_F(Labels, OverflowDecidesWhatGivesWay) {
    const auto label = AddLabel("一二三四五六");
    label->SetSize(60, 30);
    // By default the label grows with its text and the size set above gives way: 6 * 20 = 120 by
    // 20.
    EXPECT_EQ(label->Size(), Vec2(120, 20));
    label->spacingX = 2;
    // Spacing goes between characters only: 120 + 5 * 2.
    EXPECT_EQ(label->Width(), 130);
    // From here the float spacing replaces spacingX. With the 2 still in force, three characters
    // would need 64 and no longer fit into 60.
    label->useFloatSpacing = true;
    label->overflow = Overflow::ResizeHeight;
    EXPECT_EQ(label->Size(), Vec2(60, 40));
    label->overflow = Overflow::ClampContent;
    // The height of 30 set at the start applies again, and it holds one line of 20.
    EXPECT_EQ(Lines(*label), "一二三");
    label->overflow = Overflow::ShrinkContent;
    // At 15, four characters fill the width of 60 and two lines fill the height of 30. At 16 only
    // three fit on a line, and two lines need 32.
    EXPECT_EQ(label->Layout().FontSize(), 15);
}

TEST_F(Labels, AlignmentPlacesTheLines) {
    const auto label = AddLabel("一二三四五");
    label->overflow = Overflow::ResizeHeight;
    label->SetWidth(70);
    label->pivot = Pivot::Right;
    // Where the first line ends and where the second begins.
    const std::pair<TextAlignment, Vec2> cases[] = {{TextAlignment::Automatic, {70, 30}},
                                                    {TextAlignment::Left, {60, 0}},
                                                    {TextAlignment::Center, {65, 15}},
                                                    {TextAlignment::Justified, {70, 0}}};
    // The lines are 60 and 40 wide in a label of 70. Automatic follows the pivot, here to the
    // right: 70 - 40 = 30. Justified stretches the first line to 70 but leaves the last one at the
    // left.
    for (const auto& [alignment, ends] : cases) {
        label->alignment = alignment;
        EXPECT_EQ(Vec2(label->Layout().Cells()[2].high.x, label->Layout().Cells()[3].low.x), ends)
            << EnumName(alignment);
    }
}

TEST_F(Labels, ALinkIsFoundOnEveryLineThatItCovers) {
    const auto label = AddLabel("一[url=http://a/b]二三[/url]四", {100, 0});
    label->overflowWidth = 40;
    // The label spans 80 to 120 across, with 一二 above 三四. The link covers the upper right and
    // lower left cells, so the upper left one has none.
    EXPECT_EQ(label->LinkAt({110, 10, 0}), "http://a/b");
    EXPECT_EQ(label->LinkAt({90, -10, 0}), "http://a/b");
    EXPECT_FALSE(label->LinkAt({90, 10, 0}));
    EXPECT_FALSE(label->LinkAt({130, 10, 0}));
}

TEST_F(Labels, AStyleGivesItsLookButNotItsTextOrDepth) {
    const auto style = AddLabel("style");
    style->fontSize = 40;
    style->color = {1, 0, 0, 1};
    style->depth = 7;
    LabelStyles::Instance().find = [&](int index) { return index == 3 ? style : nullptr; };
    const auto label = AddLabel("灯");
    // Index 3 finds the style. 0 and 9 find none, so the look stays as it was although the new
    // index is kept.
    for (const int index : {3, 0, 9}) {
        label->SetStyleIndex(index);
        EXPECT_EQ(std::tuple(label->StyleIndex(), label->Width(), label->color, label->depth),
                  std::tuple(index, 40, style->color, 0));
    }
}

struct Field : testing::Test, Stage {
    Field() {
        field = AddBox({}, {200, 40})->Object().Add<InputField>();
        label = AddLabel("", {-100, 0}, field->Object());
        label->pivot = Pivot::Left;
        // Room for five characters of 20.
        label->overflowWidth = 100;
        field->SetDefaultText("名字");
        field->onChange = [this] { ++changes; };
        field->onSubmit = [this] { ++submits; };
    }

    Ref<InputField> field;
    Ref<Label> label;
    int changes = 0;
    int submits = 0;
};

TEST_F(Field, TakesTheKeyboardFromAPressUntilAPressElsewhere) {
    Hands::Type("x");
    EXPECT_EQ(label->text, "名字");
    Hands::Click(OnScreen({}));
    Hands::Type("一二三");
    // The first character ends at -100 + 20 = -80, the boundary nearest to the click, so the caret
    // goes behind it and Delete removes 二.
    Hands::Click(OnScreen({-78, 0}));
    Hands::Press({Key::Delete});
    Hands::Type("a");
    Hands::Click(OnScreen({0, 100}));
    Hands::Type("y");
    EXPECT_EQ(field->Value(), "一a三");
    // Three typed characters, one deletion and the a. What was typed without focus does not count.
    EXPECT_EQ(changes, 5);
}

TEST_F(Field, ACompositionIsShownButCountsOnlyOnceCommitted) {
    field->characterLimit = 3;
    field->SetFocused(true);
    Hands::Type("a");
    Inject::Composition("nihaoa");
    // While a composition is open, both keys belong to it: nothing is submitted and the a is not
    // erased.
    Hands::Press({Key::Return});
    Hands::Press({Key::Backspace});
    EXPECT_EQ(label->text, "anihaoa");
    EXPECT_EQ(field->Value(), "a");
    Hands::Type("你好啊");
    // The limit of 3 cuts the committed text, although the longer composition was shown in full.
    EXPECT_EQ(label->text, "a你好");
    EXPECT_EQ(submits, 0);
}

TEST_F(Field, ReturnSubmitsOrBreaksTheLine) {
    for (const ReturnKey mode : {ReturnKey::NewLine, ReturnKey::Default, ReturnKey::Submit}) {
        field->returnKey = mode;
        field->SetFocused(true);
        Hands::Press({Key::Return});
    }
    EXPECT_EQ(field->Value(), "\n");
    // Default and Submit both submit, and only NewLine changes the value.
    EXPECT_EQ(submits, 2);
}

TEST_F(Field, ALongTextScrollsWithTheCaret) {
    field->SetFocused(true);
    Hands::Type("一二三四五六七");
    // Five of the seven characters fit, and the caret at the end pulls the last five into view.
    EXPECT_EQ(Lines(*label), "三四五六七");
    Hands::Press({Key::Home});
    EXPECT_EQ(Lines(*label), "一二三四五");
}

TEST_F(Field, APasswordIsNeitherShownNorCopied) {
    Clipboard::Instance().SetText("se\ncret");
    field->inputType = InputType::Password;
    field->SetFocused(true);
    // Pastes, selects everything and tries to cut. The cut must leave both the value and the
    // clipboard alone.
    for (const Key key : {Key::V, Key::A, Key::X}) Hands::Press({key, false, true});
    EXPECT_EQ(field->Value(), "secret");
    EXPECT_EQ(label->text, "******");
    // The line break was dropped on pasting, so a clipboard that still has it was not written to.
    EXPECT_EQ(Clipboard::Instance().Text(), "se\ncret");
}

}  // namespace
}  // namespace lantern
