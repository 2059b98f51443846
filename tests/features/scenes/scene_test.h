#pragma once

#include "config/rows/hero.h"
#include "core/game_manager.h"
#include "core/states/states.h"
#include "platform/engine/render/screen.h"
#include "support/engine/hands.h"
#include "support/game/city.h"
#include "support/game/handler_test.h"

namespace lantern {

/// The feature scenes borrow the town's figures, and lead back to it.
class FeatureSceneTest : public HandlerTest {
protected:
    static constexpr int framesToLoad = 4;
    static constexpr int knight = 20201;
    static constexpr int stranger = 20202;

    FeatureSceneTest() {
        town::AddContent(windows);
        PutRows<ConfigHero>(
            {{.id = knight, .resourceID = town::knight}, {.id = stranger, .resourceID = town::stranger}});
        windows.AddRecorder("LoadingUI");
        InstallGameStates();
    }

    /// Goes through `CHANGE`, and stops in the frame in which that ends.
    void Enter(SpecialUIs scene) {
        game.SwitchThroughChange(scene);
        for (int frame = 0; frame < 100 && game.NextStatus() != game.Status(); ++frame) StepFrames();
    }
    void Settle(SpecialUIs scene) {
        Enter(scene);
        StepFrames(framesToLoad);
        windows.TakeCalls();
    }
    static Ref<SceneObject> Find(const std::string& path) { return World::Instance().Find(path); }

    /// The children of a template: "slot0", "slot1"..., each one unit further along x, with the further `fields`.
    static std::string Row(const std::string& name, int count, const std::string& fields = "") {
        std::vector<std::string> children;
        for (int i = 0; i < count; ++i) {
            children.push_back(fmt::format(R"({{"name": "{}{}", "localPosition": [{}, 0, 0]{}}})", name, i, i, fields));
        }
        return fmt::to_string(fmt::join(children, ", "));
    }

    GameManager& game = GameManager::Instance();
};

MATCHER_P(IsAt, place, "") {
    return glm::distance(arg, place) < 0.001F;
}

}  // namespace lantern
