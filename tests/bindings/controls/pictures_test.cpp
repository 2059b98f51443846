/*
 * Checks the controls that show pictures, texts, inputs and sounds, mostly in a window built from
 * JSON records. Picture loads end some frames after the request, so several tests change or clear
 * a control while a load is under way and then step frames to see which result stays. Other tests
 * read sizes, texts and depths straight after creation, or act through clicks and typing. Scripts
 * report through Trace, and TakeTrace hands over what they have reported.
 */
#include "assets/texture_factory.h"
#include "bindings/controls/control_test.h"
#include "core/change_game.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/render/texture.h"
#include "support/game/window_resources.h"
#include "ui/controls/change_texture.h"
#include "ui/controls/gui_image.h"
#include "ui/controls/gui_input.h"
#include "ui/controls/gui_label.h"
#include "ui/controls/gui_sound.h"
#include "ui/controls/gui_sprite.h"
#include "ui/label_styles.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class Pictures : public ControlTest {
protected:
    // The two pictures differ in width, so the width alone tells which one a widget shows.
    Pictures() {
        AddPicture("small", 2);
        AddPicture("large", 8);
    }

    // A widget without a texture counts as 0, which neither picture has as its width.
    static int ShownSize(const Ref<TextureWidget>& widget) { return widget->texture ? widget->texture->Width() : 0; }
};

TEST_F(Pictures, TheLaterRequestWinsWhicheverLoadEndsLast) {
    Show(R"({"name": "image", "kind": "GUI_IMAGE", "IMAGE": "small"})");
    // ChangeTexture is tried beside GUIImage because both take overlapping requests and have to
    // settle them alike.
    const auto changer =
        Spawn(R"({"components": [{"class": "TextureWidget"}, {"class": "ChangeTexture"}]})")->Require<ChangeTexture>();
    Run("The('image', 'GUIImage'):ChangeTextureValue('large'); The('image', "
        "'GUIImage'):ChangeTextureValueMake('small')");
    changer->StartTask(changer->ChangeTextures("large"));
    changer->ChangeTextureValue("small");
    StepFrames(4);
    // Without this check the test would also pass if the large picture had never arrived, and no
    // late load would have been tested.
    ASSERT_TRUE(TextureFactory::Instance().GetTexture("large"));
    EXPECT_EQ(ShownSize(The<TextureWidget>("image")), 2);
    EXPECT_EQ(The<TextureWidget>("image")->Width(), 2);
    EXPECT_EQ(ShownSize(changer->texture), 2);

    // The large picture is loaded by now, so this request shows it without a single frame in
    // between.
    changer->ChangeTextureValue("large");
    EXPECT_EQ(ShownSize(changer->texture), 8);
}

TEST_F(Pictures, AScriptWaitsForThePictureTaskThatItStarted) {
    Show(R"({"name": "image", "kind": "GUI_IMAGE", "IMAGE": "small"})");
    Run(R"(image = The('image', 'GUIImage')
           image.changeImageName = 'large'  -- as the request that the task carries out
           task = image:ChangeTextures('large')
           task:Wait(function() Trace('shown') end))");
    // The callback may run only after the load, so nothing is traced before frames are stepped.
    EXPECT_THAT(TakeTrace(), ElementsAre());
    StepFrames(4);
    EXPECT_THAT(TakeTrace(), ElementsAre("shown"));
    EXPECT_EQ(ShownSize(The<TextureWidget>("image")), 8);
    ExpectValues({{"task.IsRunning", "false"}});
}

TEST_F(Pictures, AStoryPictureFadesOutAndInAndShowsAgainAfterAClear) {
    Show(R"({"name": "image", "kind": "GUI_IMAGE", "IMAGE": "small"})");
    const auto image = The<GUIImage>("image");
    image->ChangeStoryTextureValue("large");
    // After six frames the old picture is still there but already fading, with its alpha below
    // 0.8. The swap happens only later, and at the end the color is back to full white.
    StepFrames(6);
    EXPECT_EQ(ShownSize(image->texture), 2);
    EXPECT_LT(image->texture->Alpha(), 0.8F);
    StepSeconds(0.6F);
    EXPECT_EQ(ShownSize(image->texture), 8);
    EXPECT_EQ(image->texture->color, Color::white);

    image->OnClear();
    // No frame is stepped after this request, so the picture has to be there at once, without
    // waiting for a fade.
    image->ChangeStoryTextureValue("large");
    EXPECT_EQ(ShownSize(image->texture), 8);
}

TEST_F(Pictures, ALoadThatOutlivesItsWindowChangesNothing) {
    Show(R"({"name": "image", "kind": "GUI_IMAGE"})");
    const auto image = The<GUIImage>("image");
    image->ChangeTextureValue("small");
    // Both kinds of request are under way when the clear comes. The second stepped below is long
    // enough for the story picture's fade as well, so a leftover of either would show.
    image->ChangeStoryTextureValue("large");
    image->OnClear();
    StepSeconds(1);
    EXPECT_EQ(ShownSize(image->texture), 0);
    EXPECT_EQ(image->changeImageName, "");
}

TEST_F(Pictures, AShadowLiesBehindAndBesideItsSprite) {
    Show(R"({"name": "coin", "kind": "GUI_SPRITE", "UISPRITENAME": "frame", "depth": 0})");
    windows.Find("W/coin")->Add<UICreateShadow>();
    // The shadow is looked up only after a frame has passed. It hangs under its sprite with the
    // sprite's name plus "b", and its depth is one less: 0 - 1 = -1.
    StepFrames();
    const auto shadow = The<SpriteWidget>("coin/coinb");
    EXPECT_EQ(shadow->depth, -1);
    EXPECT_EQ(shadow->Size(), Vec2(16));
    EXPECT_EQ(shadow->Object().LocalPosition(), Vec3(6, -10, 0));
}

TEST_F(Pictures, AnInputTakesTypingAndPassesNeitherTextNorHandlersOn) {
    // INDEX1 limits the length to 3. Five characters are typed but only three changes are traced,
    // so the limit counts characters and not bytes, of which each of these takes three in UTF-8.
    Show(R"({"name": "name", "kind": "GUI_INPUT", "INDEX1": 3})", R"(
        function W:OnOpen()
            local input = The("name", "GUIInput").input
            input.onChange = function() Trace(input.value) end
        end)");
    Click("name");
    Hands::Type("灯笼节快乐");
    const auto control = The<GUIInput>("name");
    // Unloading has to empty the value and drop the handler. The "pw" set afterwards would
    // otherwise turn up in the trace as a fourth entry.
    Unload();
    EXPECT_EQ(control->input->Value(), "");
    control->input->SetValue("pw");
    EXPECT_THAT(TakeTrace(), ElementsAre("灯", "灯笼", "灯笼节"));
}

TEST_F(Pictures, ALongInputShowsItsEndInsideTheFrame) {
    Show(R"({"name": "chat", "kind": "GUI_INPUT", "size": [200, 50]})");
    Click("chat");
    Hands::Type("a message that is much longer than its frame");
    const auto label = The<GUIInput>("chat")->label;
    EXPECT_LT(label->Width(), 200);
    // The label holds just the part of the text that fits, and that part is the end, where the
    // typing goes on.
    EXPECT_THAT(label->text,
                testing::AllOf(testing::EndsWith("frame"), testing::Not(testing::StartsWith("a message"))));
}

TEST_F(Pictures, TitlesAndTabsTakeTheirTextsAndSizesFromTheirRecords) {
    PutRow(ConfigUIText{.id = 13, .text = "十三", .Changetip = "换"});
    // With this switch on, row 13 gives its Changetip "换" instead of its text "十三".
    SetChangeGame(true);
    Show(R"({"name": "bare", "kind": "GUI_TITTLE"},
            {"name": "empty", "kind": "GUI_TITTLE", "INDEX": 0, "UILABELSIZE": 30},
            {"name": "sized", "kind": "GUI_TITTLE", "INDEX": 13, "UILABELSIZE": 30, "APPLYGRA": true},
            {"name": "link", "kind": "GUI_URLLABEL", "INDEX": 13},
            {"name": "tab", "kind": "GUI_TAB", "INDEX": 99, "SHOW3": true, "MOVE4": [40, 40]})");
    // Index 0 gives an empty text and leaves the font size as on the bare title, although the
    // record asks for 30. Index 99 has no row, so both labels of the tab read "NULL".
    ExpectValues(
        {{"The('empty', 'GUITittle').label.text", R"("")"},
         {"The('empty', 'GUITittle').label.fontSize == The('bare', 'GUITittle').label.fontSize", "true"},
         {"The('sized', 'GUITittle').label.text", R"("换")"},
         {"The('sized', 'GUITittle').label.fontSize", "30"},
         {"The('link', 'GUIUrlLabel').label.text", R"("换")"},
         {"{The('tab', 'GUITab').desLabel.text, The('tab', 'GUITab').defaultLabel.text}", R"({"NULL", "NULL"})"},
         {"{The('tab', 'GUITab').redpoint.width, The('tab', 'GUITab').redpoint.height}", "{25, 25}"}});
}

TEST_F(Pictures, ALinkLabelOpensOnlyWebLinksAndCallsNoScript) {
    Show(R"({"name": "link", "kind": "GUI_URLLABEL", "CALL": "OnBtn"})");
    const auto link = The<GUIUrlLabel>("link");
    // Text without a link makes the first click do nothing. The log capture starts after it, so
    // the one error counted belongs to the second click.
    link->setText("plain text");
    Click("link");
    link->setText("[url=file:///etc/passwd]the rules[/url]");
    const LogCapture log;
    Click("link");
    EXPECT_EQ(log.errors.size(), 1);
    // The record names a script call, but a link label must not make it, whether or not the click
    // hit a link.
    EXPECT_THAT(TakeTrace(), testing::IsEmpty());
}

TEST_F(Pictures, OnlyCreationAndItsOwnCallsSetALinkLabelsTouchArea) {
    PutRow(ConfigUIText{.id = 13, .text = "a link that is long"});
    Show(R"({"name": "link", "kind": "GUI_URLLABEL", "INDEX": 13, "UILABELPIVOT": 0})");
    StepFrames(3);
    const auto link = The<GUIUrlLabel>("link");
    const Ref<Label> label = link->label;
    EXPECT_NE(link->collider->size, Vec3(label->Size(), 0)) << "loading does not resize it";

    // A clamped label keeps the size it is given, so 101 by 31 is still there when the touch area
    // is measured.
    label->overflow = Overflow::ClampContent;
    label->SetSize(101, 31);
    link->ChangeColliderSize();
    StepFrames(3);
    // The pivot is the top left corner, so the centre lies to the right and below. Half of 101 and
    // of 31 is cut to whole numbers, which gives 50 and -15.
    EXPECT_EQ(std::pair(link->collider->size, link->collider->center), std::pair(Vec3(101, 31, 0), Vec3(50, -15, 0)));

    label->overflow = Overflow::ResizeFreely;
    link->setText("other words");
    // setText has fitted the touch area by the time it returns, and the later frames must not
    // change it again.
    const Vec3 resized = link->collider->size;
    StepFrames(3);
    EXPECT_EQ(link->collider->size, resized);
    EXPECT_EQ(resized, Vec3(label->Size(), 0));
}

TEST_F(Pictures, ASoundControlPlaysOnlyWhatIsLoaded) {
    windows.AddArchive("Sound/", "gong", {{"gong.wav", SteadyWav(5)}});
    Show(R"({"name": "sound", "kind": "GUI_SOUND"})");
    const auto sound = The<GUISound>("sound");
    // The clip is not loaded yet, so the request has to end in silence. Once the loading task has
    // run to its end, the same request plays.
    sound->PlayMusicClip("gong");
    EXPECT_FALSE(sound->audio->IsPlaying());
    RunTask(TextureFactory::Instance().LoadAudioClip("gong"));
    Run("The('sound', 'GUISound'):PlayMusicClip('gong')");
    EXPECT_TRUE(sound->audio->IsPlaying());
}

TEST(SampleTemplates, TheManagerStartsOnThemAndBattlesFindTheirStyles) {
    ArchiveEntries resources = SampleResources("FixedPrefabs");
    resources.merge(SampleResources("Font"));
    const TestWindows windows(resources);
    GUIManager::Instance().ShowNote("note");
    GUIManager::Instance().AddRollingText("banner");
    StepFrames();
    EXPECT_THAT(windows.Notes(), ElementsAre("note"));
    EXPECT_TRUE(Resources::TemplateRoot("FixedPrefabs/FloatingInfo"));
    // Style numbers count from one, so number 33 is entry 32. A label equal to that of the first
    // style would mean that a number has no style of its own.
    const List<FontColor> styles = Global::getFontColorManager()->Labs;
    for (const int number : {33, 35, 36, 86, 87}) EXPECT_NE(styles[number - 1].Label, styles[0].Label) << number;
}

}  // namespace

}  // namespace lantern
