#pragma once

#include <array>
#include <string>

#include "city/head_title.h"
#include "city/models.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/pictures/texture_widget.h"

namespace lantern {

/// A panel that shows the current team on six stands. It is empty until its rows are first swapped.
class XJMainCity : public Component {
public:
    static constexpr int standCount = 6;

    Ref<Camera> camera;
    /// The parent of the stands.
    Ref<SceneObject> HerosPos;
    // By stand.
    List<Ref<SceneObject>> HeroPos;
    List<Ref<Label>> HeroLab;
    List<Ref<SceneObject>> HeroModel = List<Ref<SceneObject>>::Filled(standCount);
    List<int> rolePos;
    /// Carries the `HeadTitle` over the first stand.
    Ref<SceneObject> PlayerTitle;

    // The backdrop, and the two halves of that of the change-game mode.
    Ref<SpriteWidget> bg1, bg2;
    Ref<TextureWidget> bg3, bg4;
    Ref<SceneObject> skybg, cloud_1, cloud_2;
    Ref<TextureWidget> bg_change1, bg_change2;

    bool showFront = true;
    /// The rows are being swapped, since `changeTime` fixed steps.
    bool playChange = false;
    int changeTime = 0;

    void OnStart() override;
    void OnFixedStep() override;

    /// Swaps the front and the back row.
    void ChangeRole();
    void PlayOut();
    void CreateHero();
    void CreateMineHero(const std::string& modelName, int pos);
    void ChangePlayerTitle();

private:
    void ClearStand(int pos);

    std::array<ModelOrder, standCount> orders_;
};
BOOST_DESCRIBE_STRUCT(XJMainCity, (Component),
                      (camera, HerosPos, HeroPos, HeroLab, HeroModel, rolePos, PlayerTitle, bg1, bg2, bg3, bg4, skybg,
                       cloud_1, cloud_2, bg_change1, bg_change2, showFront, playChange, changeTime, ChangeRole, PlayOut,
                       CreateHero, CreateMineHero, ChangePlayerTitle))

}  // namespace lantern
