// Fading snapshots that a skinned model leaves behind.

#include "core/layers.h"
#include "effects/register_effect.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {
namespace {

/// Fades one snapshot, and hides it. One that is taken anew in mid-fade fades on.
struct GhostMeshProDisappear : Effect {
    std::shared_ptr<Material> Mate;
    std::string colorName;
    float colorLife = 0;
    bool Bplaying = false;
    Ref<SceneObject> copy;
    /// The seconds faded so far.
    float i = 0;
    Color color;

    void Start() override { color = Held(Mate)->GetColor(colorName); }

    void OnFrame() override {
        if (!Bplaying) return;
        if (i > colorLife) {
            Bplaying = false;
            i = 0;
            Fade();  // so that its next showing does not begin unseen
            return copy->SetActive(false);
        }
        Fade();
        i += Time::Delta();
    }

    void Fade() const {
        Held(Mate)->SetColor(colorName, {color.r, color.g, color.b, color.a * Quotient(colorLife - i, colorLife)});
    }
};
REGISTER_EFFECT(GhostMeshProDisappear, (Effect), (Mate, colorName, colorLife, Bplaying, copy, i));

/// Takes a snapshot every `timeSpacing` seconds, with `objsCount` objects in turn.
class GhostMeshPro : public Effect {
public:
    /// Where each snapshot is placed.
    Ref<SceneObject> transformOriginal;
    Ref<SkinnedMeshRenderer> SkinMeshOriginal;
    std::shared_ptr<Material> mate;
    std::string colorName{tintColor};
    float colorLife = 1;
    float timeSpacing = 0.2F;
    int objsCount = 1;
    float TimeStart = 0;
    GameObjectLayerEnum Layer = GameObjectLayerEnum::DEFAULT;
    int objIndex = 0;
    std::vector<Ref<SceneObject>> objList;

    void Start() override {
        if (!mate || objsCount < 1) throw Error("after-images need a material and at least one object");
        for (int number = 0; number < objsCount; ++number) objList.push_back(NewSnapshot(number));
    }

    void OnFrame() override {
        if (TimeStart >= timeSpacing) {
            TimeStart = 0;
            if (++objIndex >= std::ssize(objList)) objIndex = 0;
            RefreshCopy(At(objList, objIndex));
        }
        TimeStart += Time::Delta();
    }

    void RefreshCopy(Ref<SceneObject> copy) {
        copy->SetActive(true);
        copy->SetPosition(transformOriginal->Position());
        copy->SetRotation(transformOriginal->Rotation());
        SkinMeshOriginal->BakePose(*Held(copy->Require<MeshRenderer>()->mesh));
        copy->Require<GhostMeshProDisappear>()->Bplaying = true;
    }

private:
    Ref<SceneObject> NewSnapshot(int number) const {
        const auto snapshot = SceneObject::Create(fmt::format("GhostMesh({})", number));
        snapshot->SetActive(false);
        snapshot->SetParent(Object());  // keeping its world scale of 1, which a baked pose needs
        snapshot->SetLayer(LayerIndex(Layer));
        const auto renderer = snapshot->Add<MeshRenderer>();
        renderer->mesh = std::make_shared<Mesh>();
        renderer->SetSharedMaterial(mate);

        const auto fader = snapshot->Add<GhostMeshProDisappear>();
        fader->Mate = renderer->OwnMaterial();
        fader->colorName = colorName;
        fader->colorLife = colorLife;
        fader->copy = snapshot;
        return snapshot;
    }
};
REGISTER_EFFECT(GhostMeshPro, (Effect),
                (transformOriginal, SkinMeshOriginal, mate, colorName, colorLife, timeSpacing, objsCount, TimeStart,
                 Layer, objIndex, RefreshCopy));

}  // namespace
}  // namespace lantern
