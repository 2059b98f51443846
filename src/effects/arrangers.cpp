// Behaviours that arrange their children.

#include "base/text.h"
#include "effects/register_effect.h"
#include "effects/showing.h"
#include "platform/engine/animation/animation_player.h"

namespace lantern {
namespace {

/// Lays its active children out in rows, each time `setPos` is set.
struct SetPosMatrix : Component {
    Vec2 offset{};
    int row = 1;  ///< children to a row; 0 for one endless row
    bool setPos = false;

    void OnFrame() override {
        if (!std::exchange(setPos, false)) return;
        for (const auto& player : Object().GetAllInChildren<AnimationPlayer>()) player->Play();
        int index = 0;
        for (const auto& child : Object().Children()) {
            if (!child->IsActive()) continue;
            const Vec2 cell(row > 0 ? index % row : index, row == 0 ? 0 : Divide(index, row));
            child->SetLocalPosition({offset.x * cell.x, 0, offset.y * cell.y});
            ++index;
        }
    }
};
REGISTER_EFFECT(SetPosMatrix, (Component), (offset, row, setPos));

/// A comic strip: each `MoveStep` scrolls it up and reveals the next picture.
class ListMove : public Effect {
public:
    Ref<SceneObject> ListTrans;
    bool Play = false;
    float DisPerTimes = 450;
    float TransTime = 0.5F;
    SceneObjects Sprites;

    void MoveStep() { Play = true; }
    void FirstPic() { Sprites[0]->SetActive(true); }
    void ResetPos() { ListTrans->SetLocalPosition({}); }

    void OnFrame() override {
        if (!Play) return;
        const float step = TransTime == 0 ? std::abs(DisPerTimes) : DisPerTimes / TransTime * Time::Delta();
        ListTrans->SetLocalPosition(MoveTowards(ListTrans->LocalPosition(), goal_, step));
        if (std::abs(goal_.y - ListTrans->LocalPosition().y) > 1) return;
        Play = false;
        ListTrans->SetLocalPosition(goal_);
        goal_.y += DisPerTimes;
        shown_ = std::min(shown_ + 1, Sprites.Count() - 1);
        Sprites[shown_]->SetActive(true);
    }

private:
    void Start() override {
        goal_ = ListTrans->LocalPosition() + axisUp * DisPerTimes;
        ShowAll(Sprites, false);
        for (const auto& picture : Sprites) DrawEntrance(*picture);
    }
    /// A mark in the picture's name tells from which side it comes in.
    static void DrawEntrance(const SceneObject& picture) {
        for (const auto& [mark, clipCount] : {std::pair{"_L", 3}, {"_R", 3}, {"_M", 2}}) {
            if (!Contains(picture.name, mark)) continue;
            picture.Require<AnimationPlayer>()->defaultClip =
                fmt::format("spriteIn{}_{}", mark, Random::Int(0, clipCount));
        }
    }

    Vec3 goal_{};
    int shown_ = 0;
};
REGISTER_EFFECT(ListMove, (Effect), (ListTrans, Play, DisPerTimes, TransTime, Sprites, MoveStep, FirstPic, ResetPos));

}  // namespace
}  // namespace lantern
