/*
 * Tests behaviours that sit on templates: the table of label styles, the binding of sprites to
 * atlases that load later, and small components that start without being called. Objects are
 * spawned from JSON, and frames are stepped so that pending loads can finish.
 */
#include "ui/template_behaviours.h"

#include "ui/label_styles.h"
#include "ui/template_binding.h"
#include "ui/window_test.h"

namespace lantern {
namespace {

using Templates = WindowTest;

TEST_F(Templates, TheLoadedStyleTableReplacesTheBuiltInOne) {
    const auto label = SceneObject::Create("label")->Add<Label>();
    label->SetStyleIndex(1);
    EXPECT_EQ(label->fontSize, 22);
    windows.CacheTemplate(PrefabsFactory::PREFAB, "FontColor", R"({"components": [
        {"class": "FontColorManager", "Labs": [{"Label": "/"}]}, {"class": "Label", "fontSize": 44}]})");
    // Must follow the caching of the template, from which it takes the new table. Its one entry,
    // the path "/", leads to the label on the template's own root, hence size 44.
    Global::setFontColorManager();
    label->SetStyleIndex(1);
    label->SetStyleIndex(2);
    EXPECT_EQ(label->fontSize, 44) << "a number beyond the table names no style";
}

// Both objects are hit while their atlas is still loading. The destroyed one must never reach its
// callback, while the one that lost a child is still bound, exactly once.
TEST_F(Templates, BindingSurvivesObjectsThatDieDuringTheLoad) {
    const std::string json = R"({"children": [
        {"name": "a", "components": [{"class": "SpriteWidget", "loadAtlasName": "CommonAtlas"}]},
        {"name": "b", "components": [{"class": "SpriteWidget", "loadAtlasName": "CommonAtlas", "loadSpriteName": "frame"}]}]})";
    const auto doomed = Spawn(json);
    const auto damaged = Spawn(json);
    std::vector<Ref<SceneObject>> bound;
    InitGUIPrefab(doomed, [&](Ref<SceneObject> go) { bound.push_back(go); });
    InitNormalPrefab(damaged, [&](Ref<SceneObject> go) { bound.push_back(go); });
    EXPECT_TRUE(damaged->GetInChildren<SpriteWidget>()->asyncHide);
    doomed->DestroyNow();
    damaged->Require("a")->DestroyNow();
    StepFrames(3);

    EXPECT_THAT(bound, testing::ElementsAre(damaged));
    // With "a" gone this finds the sprite of "b", which has its picture now and is no longer
    // hidden.
    const auto sprite = damaged->GetInChildren<SpriteWidget>();
    EXPECT_TRUE(sprite->Sprite() && !sprite->asyncHide);
}

// Nothing here calls the components: within three frames the clip on the child has to be playing
// and the sprite has to have taken its size from the loaded frame.
TEST_F(Templates, SmallBehavioursStartByThemselves) {
    const auto object = Spawn(R"({
        "components": [{"class": "SpriteWidget"}, {"class": "FontMove"},
                       {"class": "FormBgLoad", "NeedLoadAtlasName": "CommonAtlas", "SpriteName": "frame"}],
        "children": [{"name": "SpriteAnim",
                      "components": [{"class": "AnimationPlayer", "clips": {"nor_L_Sprite": "clip.json"}}]}]})",
                              {{"clip.json", R"({"length": 2})"}});
    StepFrames(3);
    EXPECT_TRUE(object->GetInChildren<AnimationPlayer>()->IsPlaying("nor_L_Sprite"));
    EXPECT_EQ(object->Require<SpriteWidget>()->Size(), Vec2(16, 16));
}

}  // namespace
}  // namespace lantern
