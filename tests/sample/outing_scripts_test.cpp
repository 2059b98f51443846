// The sample's windows of feature scenes, with the scene that they show gone: an answer may still reach them.

#include <functional>

#include <fmt/format.h>

#include "data/session.h"
#include "features/scenes/fairyland_map.h"
#include "platform/engine/scene/scene_object.h"
#include "sample/packed_sample.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {
namespace {

/// An object of a scene that has been left.
Ref<SceneObject> Left(const std::function<void(SceneObject&)>& fill = {}) {
    const auto scene = SceneObject::Create("scene");
    if (fill) fill(*scene);
    scene->DestroyNow();
    return scene;
}

TEST_F(PackedSample, AFeatureWindowShowsNothingWhileItsSceneIsGone) {
    Database::OnEnterGame();
    struct Case {
        const char* window;
        const char* when;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"PenglaiUI_HomeUI", "after a fight that could not start", [] { Session()->fort = Left(); }},
        {"FairylandUI_HomeUI", "while the fairyland reloads",
         [] { Left([](SceneObject& scene) { scene.Add<FairylandMap>(); }); }},
    };
    LuaPlusManager& runtime = LuaPlusManager::Instance();
    for (const auto& [window, when, leave] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", window, when));
        leave();
        runtime.Using(window);
        const lua::Table script = runtime.New(window);
        EXPECT_NO_THROW(script.Get<lua::Function>("ShowInfo").Call(script));
        EXPECT_FALSE(script.Get("camera") || script.Get("plates"));
    }
}

}  // namespace
}  // namespace lantern
