/*
 * Keeps one environment and one set of directional lights for the whole program. A light joins the
 * set as it is enabled, and Main picks from it.
 */
#include "platform/engine/render/environment.h"

#include "base/singleton.h"
#include "platform/engine/scene/register_component.h"
#include "platform/engine/scene/running_set.h"

namespace lantern {
namespace {

struct Lighting : Singleton<Lighting> {
    Environment environment;
    RunningSet<DirectionalLight> lights;
};

}  // namespace

REGISTER_COMPONENT(SceneEnvironment);
REGISTER_COMPONENT(DirectionalLight);

Environment& Environment::Current() {
    return Lighting::Instance().environment;
}

Ref<DirectionalLight> DirectionalLight::Main() {
    const auto lights = Lighting::Instance().lights.All();
    // Of equally bright lights the first wins; max must not be given an empty list.
    return lights.empty() ? nullptr : std::ranges::max(lights, {}, &DirectionalLight::intensity);
}

void DirectionalLight::OnEnable() {
    Lighting::Instance().lights.Join(*this);
}

}  // namespace lantern
