// Behaviours that place copies, and the tools with which scenes and effects are built.

#include "assets/prefabs_factory.h"
#include "base/log.h"
#include "effects/register_effect.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/widgets/pictures/sprite_widget.h"

namespace lantern {
namespace {

struct copyOBJ : Component {
    Ref<SceneObject> CopyObj;
    int Num = 1;

    void OnStart() override {
        // Each copy would hold this behaviour again, and copy in its turn as it started, without end.
        if (CopyObj && Object().IsWithin(*CopyObj)) throw Error("it cannot copy itself");
        for (int i = 0; CopyObj && i < Num; ++i) {
            const auto copy = CopyObj->Copy(Object());
            copy->SetLocalPosition({});
            copy->SetLocalEuler({});
        }
    }
};
REGISTER_EFFECT(copyOBJ, (Component), (CopyObj, Num));

/// The effect template must be in its cache already.
struct loadPrefab : Component {
    Ref<SceneObject> prefabObj;
    std::string Path;
    Ref<SceneObject> loadPos;

    void OnStart() override {
        prefabObj = PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::EFFECT, Path)->Copy(Object());
        prefabObj->SetPosition(loadPos->Position());
    }
};
REGISTER_EFFECT(loadPrefab, (Component), (prefabObj, Path, loadPos));

/// Keeps the size of a texture's repeats on a plane that is stretched.
struct copyMetaBySize : Component {
    Ref<MeshRenderer> mesh;
    std::shared_ptr<Material> mate;
    Vec2 tile{1};
    Vec3 scale{1};

    void OnStart() override {
        scale = Object().LocalScale();
        tile = scale;
        mesh = Object().Require<MeshRenderer>();
        mate = GiveClone(mesh);
        Required(mate, "the material").SetTiling(mainTexture, tile);
    }
};
REGISTER_EFFECT(copyMetaBySize, (Component), (mesh, mate, tile, scale));

/// Sizes a plane from its texture's tiling.
struct SetMesh : Component {
    bool bCheck = false;

    void OnFrame() override {
        if (std::exchange(bCheck, false)) checkSize();
    }
    void checkSize() {
        const Vec2 size = SharedAsset(Object().Require<MeshRenderer>())->GetTiling(mainTexture) * 100.0F;
        Object().SetLocalScale({RoundToInt(size.x), 1, RoundToInt(size.y)});
    }
};
REGISTER_EFFECT(SetMesh, (Component), (bCheck, checkSize));

/// Turns a skinned mesh into a static one in its rest pose.
struct copyMetaList : Component {
    Materials mates;
    bool isCopy = false;

    void OnFrame() override {
        if (std::exchange(isCopy, false)) Copy();
    }
    void Copy() {
        const auto skinned = Object().Require<SkinnedMeshRenderer>();
        const auto plain = Object().Add<MeshRenderer>();
        mates = skinned->CurrentMaterials();
        plain->SetSharedMaterials(mates);
        plain->mesh = skinned->mesh;
        skinned->DestroyNow();
        DestroyNow();
    }
};
REGISTER_EFFECT(copyMetaList, (Component), (mates, isCopy, Copy));

/// Notes its object's path below its root.
struct GetBipPos : Component {
    std::string BipPos;
    Ref<SceneObject> Parent;

    void OnStart() override { getPos(); }
    void getPos() {
        Parent = Object().Root();
        BipPos = Object().Parent() ? Object().Path().substr(Parent->name.size() + 1) : "";
    }
};
REGISTER_EFFECT(GetBipPos, (Component), (BipPos, Parent, getPos));

struct countObjs : Component {
    std::vector<Ref<SceneObject>> objs;
    bool work = false;

    void OnFrame() override {
        if (std::exchange(work, false)) objs = Object().Tree(Search::WithInactive);
    }
};
REGISTER_EFFECT(countObjs, (Component), (objs, work));

template <class T>
std::string AsText(const T& value) {
    if constexpr (std::same_as<T, Ref<SceneObject>>) {
        return value ? value->Path() : "null";
    } else if constexpr (std::same_as<T, Ref<Component>>) {
        return value ? value->Class().name : "null";
    } else if constexpr (std::same_as<T, Color>) {
        return AsText(value.ToVec4());
    } else if constexpr (std::same_as<T, Rect>) {
        return AsText(Vec4(value.x, value.y, value.width, value.height));
    } else if constexpr (requires { value.x; }) {
        return fmt::format("({})", fmt::join(&value.x, &value.x + T::length(), ", "));
    } else {
        return fmt::to_string(value);
    }
}

/// Logs the field `str` of its object's component of the class `name`.
struct setValue : Component {
    std::string name;
    std::string str;

    void OnStart() override {
        for (const auto& component : Object().GetAll()) {
            for (const auto& field : component->Class().fields) {
                if (component->Class().name != name || field.name != str) continue;
                return LogInfo("{}",
                               std::visit([](const auto& value) { return AsText(value); }, field.get(*component)));
            }
        }
        throw Error("there is no {}.{}", name, str);
    }
};
REGISTER_EFFECT(setValue, (Component), (name, str));

struct teat : Component {
    Ref<SpriteWidget> spr;
    std::string str;

    void OnStart() override {
        spr = Object().Require<SpriteWidget>();
        str = spr->loadAtlasName;
    }
};
REGISTER_EFFECT(teat, (Component), (spr, str));

}  // namespace
}  // namespace lantern
