/*
 * Shows, hides and swaps objects, renderers and layers at set moments, mostly counted in fixed
 * steps. The simple cases share a base that hides at the start, counts up to a delay and then
 * calls the derived class's `Show` once. Others keep their own count and repeat the switch on
 * later steps, which overrides whatever else changed the objects meanwhile. A few act only on
 * being started, enabled or destroyed.
 */
#include "effects/showing.h"

#include "core/layers.h"
#include "effects/placers.h"
#include "effects/register_effect.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {

void ShowAll(const SceneObjects& objects, bool shown) {
    // The loop runs over a copy, so it holds even if switching an object changes the list itself.
    for (const auto& object : objects.Clone()) object->SetActive(shown);
}

void DelayedShow::OnFixedStep() {
    // The count stops at the delay, so the show happens once. With a delay of 3, the third step
    // shows, and from the fourth on the first test fails.
    if (startTime < ShowDelay && ++startTime == ShowDelay) Show(true);
}

REGISTER_COMPONENT(SetActive);

void SetActive::OnStart() {
    // Setting the count back is what lets a second run of the start step show the object again.
    if (ShowObj) startTime = 0;
    Show(false);
}

void SetActive::Show(bool shown) {
    if (ShowObj) ShowObj->SetActive(shown);
}

namespace {

struct SetActiveGroup : DelayedShow {
    SceneObjects ShowObj;

    void Show(bool shown) override { ShowAll(ShowObj, shown); }
    // Hides the group and restarts the count, so the group comes back `ShowDelay` steps later.
    void HideGameObject() {
        startTime = 0;
        Show(false);
    }
};
REGISTER_EFFECT(SetActiveGroup, (DelayedShow), (ShowObj, HideGameObject));

struct SetAppear2_meshrender : DelayedShow {
    Ref<SkinnedMeshRenderer> ShowObj;

    // Only the renderer is switched; its object stays active and its other components go on.
    void Show(bool shown) override { ShowObj->SetEnabled(shown); }
};
REGISTER_EFFECT(SetAppear2_meshrender, (DelayedShow), (ShowObj));

struct RandomlyDelayedShow : DelayedShow {
    int Sfrom = 0;
    int Sto = 0;

    void OnStart() override {
        Show(false);
        // Overwrites whatever `ShowDelay` was set before.
        ShowDelay = Random::Int(Sfrom, Sto);
    }
};
BOOST_DESCRIBE_STRUCT(RandomlyDelayedShow, (DelayedShow), (Sfrom, Sto))

struct SetActive_random : RandomlyDelayedShow {
    Ref<SceneObject> ShowObj;

    void Show(bool shown) override { ShowObj->SetActive(shown); }
};
REGISTER_EFFECT(SetActive_random, (RandomlyDelayedShow), (ShowObj));

/// Counts a step, and answers true for every step after the delay.
bool IsPast(int delay, int& counted) {
    // With a delay of 2, the first two calls are false and the third is true. A delay of 0 or less
    // is true from the first call.
    if (counted >= delay) return true;
    ++counted;
    return false;
}

struct SetActive_randomGroup : RandomlyDelayedShow {
    SceneObjects ShowObjs;

    void Show(bool shown) override { ShowAll(ShowObjs, shown); }
    void OnFixedStep() override {
        // Shows one step later than the base class would, and again on each step after that, so a
        // member hidden by something else reappears.
        if (IsPast(ShowDelay, startTime)) Show(true);
    }
};
REGISTER_EFFECT(SetActive_randomGroup, (RandomlyDelayedShow), (ShowObjs));

struct CloseAndOpen : Effect {
    Ref<SceneObject> closeObj;
    Ref<SceneObject> openObj;
    int closeDelay = 0;
    int i = 0;

    void Start() override { Swap(false); }
    void OnFixedStep() override {
        // The swap is repeated on each step after the delay, so neither object can stay switched
        // the other way.
        if (IsPast(closeDelay, i)) Swap(true);
    }
    void Swap(bool swapped) const {
        closeObj->SetActive(!swapped);
        openObj->SetActive(swapped);
    }
};
REGISTER_EFFECT(CloseAndOpen, (Effect), (closeObj, openObj, closeDelay, i));

/// A flash: neither its delay nor its length can be more than two steps.
struct SetAppear : Component {
    int ShowDelay = 0;
    int ShowLength = 0;
    SceneObjects ShowObjs;
    bool bClose = true;
    int startTime = 0;

    void OnStart() override {
        if (bClose) ShowAll(ShowObjs, false);
        ShowDelay = std::min(ShowDelay, 2);
        ShowLength = std::min(ShowLength, 2);
    }
    void OnFixedStep() override {
        // With a delay and a length of 2, the objects appear on step 2 and are hidden from step 4
        // on, again on each step. A length of 0 counts as 1. A delay of 0 is never matched, as the
        // count is already 1 here.
        if (++startTime == ShowDelay) ShowAll(ShowObjs, true);
        if (startTime >= ShowDelay + std::max(ShowLength, 1)) ShowAll(ShowObjs, false);
    }
};
REGISTER_EFFECT(SetAppear, (Component), (ShowDelay, ShowLength, ShowObjs, bClose, startTime));

/// Lets a rotation run for `Length` seconds, after `Delay` seconds.
struct SetComponentEnable : Effect {
    float Delay = 0;
    float Length = 0;
    bool bClose = true;
    Ref<freezeTimeRotate> ftr;
    float i = 0;

    void Start() override {
        if (bClose) ftr->SetEnabled(false);
    }
    void OnFrame() override {
        // Noted before the time is added, so that only the frame that crosses `Delay` enables the
        // rotation. Disabling waits for a later frame, which gives the rotation a turn even at a
        // `Length` of 0.
        const bool wasWaiting = i < Delay;
        i += Time::Delta();
        if (wasWaiting && i >= Delay) ftr->SetEnabled(true);
        if (!wasWaiting && i >= Delay + Length) ftr->SetEnabled(false);
    }
};
REGISTER_EFFECT(SetComponentEnable, (Effect), (Delay, Length, bClose, ftr, i));

void ShowOneOf(const SceneObjects& objects) {
    // All are hidden first, so exactly one is switched on, whatever was active before. An empty
    // list is left alone.
    ShowAll(objects, false);
    if (!objects.empty()) Random::ItemOf(objects)->SetActive(true);
}

struct SetActive_rand_oneInGroup : Component {
    SceneObjects objs;

    // A new pick is made each time the object is enabled, unlike `RanOpenObjInList`, which picks
    // once at its start.
    void OnEnable() override { ShowOneOf(objs); }
};
REGISTER_EFFECT(SetActive_rand_oneInGroup, (Component), (objs));

struct RanOpenObjInList : Component {
    SceneObjects OpenObj;

    void OnStart() override { ShowOneOf(OpenObj); }
};
REGISTER_EFFECT(RanOpenObjInList, (Component), (OpenObj));

/// Moves its tree to another layer for a while. All of it returns to the one layer of its own object.
struct ChangeLayer : Component {
    GameObjectLayerEnum wantLayer = Layer::DEFAULT;
    int delay = 5;
    int duration = 10;
    bool enableRevert = false;
    std::vector<Ref<SceneObject>> trans;
    GameObjectLayerEnum originalLayer = Layer::DEFAULT;
    int i = 0;

    void OnStart() override {
        // Listed once, so objects that join the tree later keep their layers.
        trans = Object().Tree();
        originalLayer = static_cast<Layer>(Object().Layer());
    }
    void OnFixedStep() override {
        // With the default numbers, the tree changes layer on step 5 and, if `enableRevert` is
        // set, returns on step 15.
        if (++i == delay) Change();
        if (i == delay + duration && enableRevert) Revert();
    }
    // Reverts even without `enableRevert`, for the sake of listed objects that outlive this one.
    void OnDestroy() override { Revert(); }

    void Change() { MoveTo(wantLayer); }
    void Revert() { MoveTo(originalLayer); }
    void MoveTo(Layer layer) const {
        for (const auto& object : trans) {
            if (object) object->SetLayer(LayerIndex(layer));
        }
    }
};
REGISTER_EFFECT(ChangeLayer, (Component),
                (wantLayer, delay, duration, enableRevert, trans, originalLayer, i, Change, Revert));

struct DestroyTogether : Component {
    Ref<SceneObject> destroyobj;

    void OnDestroy() override {
        if (destroyobj) destroyobj->DestroyNow();
    }
};
REGISTER_EFFECT(DestroyTogether, (Component), (destroyobj));

}  // namespace
}  // namespace lantern
