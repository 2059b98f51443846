/*
 * Drawables join one shared set as they are enabled, and DrawList reads it; one that never joins
 * is never drawn.
 */
#include "platform/engine/render/drawable.h"

#include "base/singleton.h"
#include "platform/engine/scene/running_set.h"

namespace lantern {
namespace {

struct Drawables : Singleton<Drawables>, RunningSet<Drawable> {};

}  // namespace

std::vector<Drawable*> Drawable::AllRunning() {
    return Drawables::Instance().All();
}

void Drawable::OnEnable() {
    Drawables::Instance().Join(*this);
}

}  // namespace lantern
