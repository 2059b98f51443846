/*
 * Enters each projector into one shared set when it is enabled; `AllRunning` reads that set, so
 * callers need not search the scene.
 */
#include "platform/engine/render/projector.h"

#include "base/singleton.h"
#include "platform/engine/scene/register_component.h"
#include "platform/engine/scene/running_set.h"

namespace lantern {
namespace {

struct Projectors : Singleton<Projectors>, RunningSet<Projector> {};

}  // namespace

REGISTER_COMPONENT(Projector);

std::vector<Projector*> Projector::AllRunning() {
    return Projectors::Instance().All();
}

void Projector::OnEnable() {
    Projectors::Instance().Join(*this);
}

}  // namespace lantern
