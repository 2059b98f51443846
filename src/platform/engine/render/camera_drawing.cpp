/*
 * Draws one camera into a target and gathers what its shaders need to know. DrawCamera runs the
 * hooks, draws the scene, runs the later hooks and then the image effects, which rework the
 * finished picture in place. Hooks, scene and effects are guarded one by one, so a failure in one
 * does not keep the rest from running.
 */
#include "platform/engine/render/camera_drawing.h"

#include "base/log.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/camera_effect.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/environment.h"
#include "platform/engine/render/gl/painter.h"
#include "platform/engine/render/projector.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {
namespace {

// Packs the fog so that only the chosen mode's parts are non-zero: linear fills the first two, the
// others one each. Linear fog from 10 to 60 becomes (10, 0.02, 0, 0). The shortest length keeps an
// end at or before the start from dividing by 0 or turning the sign.
Vec4 FogShape(const Environment& air) {
    constexpr float shortestFog = 1e-4F;
    if (!air.fog) return {};
    if (air.fogMode == FogMode::Linear)
        return {air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, shortestFog), 0, 0};
    return air.fogMode == FogMode::Exponential ? Vec4(0, 0, air.fogDensity, 0) : Vec4(0, 0, 0, air.fogDensity);
}

void DrawProjections(gl::Painter& painter, const Camera& camera, const std::vector<VisibleItem>& receivers) {
    for (const Projector* projector : Projector::AllRunning()) {
        if (!projector->material || !camera.Sees(projector->Object().Layer())) continue;
        const Mat4 worldToProjector = projector->WorldToClip(projector->Object(), /*aspect=*/1);
        painter.SetProjector(worldToProjector);
        for (const VisibleItem& receiver : receivers) {
            if (HasLayer(projector->ignoredLayers, receiver.layer)) continue;
            if (!receiver.worldBounds.MayBeSeen(worldToProjector)) continue;
            // The receiver's shape is drawn a second time with the projector's material; the copy
            // leaves the list's own item unchanged.
            DrawItem item = receiver;
            item.material = projector->material;
            painter.Draw(item, item.material->GetShader());
        }
    }
}

void DrawScene(gl::Painter& painter, const Camera& camera, RenderTexture& target, const DrawList& list) {
    const auto draw = [&](const VisibleItem& item) {
        painter.Draw(item, camera.replacementShader ? camera.replacementShader : item.material->GetShader());
    };
    const auto& sky = Environment::Current().sky;

    painter.Begin(target, ViewOf(camera));
    if (camera.clearMode == ClearMode::Sky || camera.clearMode == ClearMode::Color) painter.Clear(camera.background);
    // `Depth` gets here without clearing colours, so this camera draws over the picture of earlier
    // ones.
    if (camera.clearMode != ClearMode::Nothing) painter.ClearDepth();
    if (sky && camera.clearMode == ClearMode::Sky) painter.Cover(sky, /*pass=*/0);
    std::ranges::for_each(list.opaque, draw);
    // Projections fall on opaque things, so they come after these and before what blends. A
    // replacement shader rules them out, since they draw with their own materials.
    if (!camera.replacementShader) DrawProjections(painter, camera, list.opaque);
    std::ranges::for_each(list.transparent, draw);
}

void RunHooks(const Camera& camera, void (CameraHook::*step)()) {
    for (const auto& hook : camera.Object().GetAll<CameraHook>()) {
        // Asked just before each call, since an earlier hook may have stopped or destroyed this
        // one.
        if (hook && hook->IsRunning()) Guarded("camera hook", [&] { (*hook.*step)(); });
    }
}

void RunImageEffects(gl::Painter& painter, const Camera& camera, RenderTexture& target) {
    for (const auto& effect : camera.Object().GetAll<ImageEffect>()) {
        if (!effect || !effect->IsRunning()) continue;
        // An effect reads the picture while it writes to the target, so it needs a copy to read
        // from.
        const auto source = RenderTexture::Borrow({target.Width(), target.Height(), target.Shape().format});
        painter.Copy(target, *source);
        // An effect that throws may have drawn half a picture; copying the source back restores it
        // for the next effect.
        if (!Guarded("image effect", [&] { effect->OnImage(source, target); })) painter.Copy(*source, target);
    }
}

}  // namespace

void DrawCamera(gl::Painter& painter, Camera& camera, RenderTexture& target, const DrawList* list) {
    RunHooks(camera, &CameraHook::OnBeforeCamera);
    Guarded(camera.Object().name, [&] {
        // Without a given list, one is made here, after the hooks, so that it shows what they
        // changed.
        if (list) return DrawScene(painter, camera, target, *list);
        DrawScene(painter, camera, target, DrawList::For(camera));
    });
    RunHooks(camera, &CameraHook::OnAfterCamera);
    RunImageEffects(painter, camera, target);
}

gl::View ViewOf(const Camera& camera) {
    const Environment& air = Environment::Current();
    gl::View view{.worldToClip = camera.WorldToClip(),
                  .eyePosition = camera.Object().Position(),
                  .eyeForward = camera.Object().Forward(),
                  .ambientColor = air.ambient.ToVec4(),
                  .fogColor = air.fogColor.ToVec4(),
                  .fogShape = FogShape(air)};
    // Without a light, the view keeps its default light values.
    if (const auto light = DirectionalLight::Main()) {
        view.lightColor = light->color.ToVec4() * light->intensity;
        // The light shines along its forward axis, so the way toward it is the opposite.
        view.towardLight = -light->Object().Forward();
    }
    return view;
}

}  // namespace lantern
