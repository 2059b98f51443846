/*
 * Holds the one screen size that all callers share. `SetSize` checks both sides before it stores
 * either, so a throw from the check leaves the old size.
 */
#include "platform/engine/render/screen.h"

#include "base/singleton.h"
#include "platform/engine/render/image.h"

namespace lantern::Screen {
namespace {

struct State : Singleton<State> {
    int width = defaultWidth;
    int height = defaultHeight;
};

}  // namespace

int Width() {
    return State::Instance().width;
}

int Height() {
    return State::Instance().height;
}

void SetSize(int width, int height) {
    CheckImageSize(width, height);
    State::Instance().width = width;
    State::Instance().height = height;
}

}  // namespace lantern::Screen
