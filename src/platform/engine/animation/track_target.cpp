#include "platform/engine/animation/track_target.h"

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/component_class.h"

namespace lantern {
namespace {

using Kind = TrackAddress::Kind;

constexpr std::string_view rotationField = "localRotation";

struct ObjectField {
    std::string_view name;
    Vec4 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec4);
};

constexpr ObjectField objectFields[] = {
    {"localPosition", [](const SceneObject& object) { return Vec4(object.LocalPosition(), 0); },
     [](SceneObject& object, Vec4 value) { object.SetLocalPosition(value); }},
    {"localEuler", [](const SceneObject& object) { return Vec4(object.LocalEuler(), 0); },
     [](SceneObject& object, Vec4 value) { object.SetLocalEuler(value); }},
    {"localScale", [](const SceneObject& object) { return Vec4(object.LocalScale(), 0); },
     [](SceneObject& object, Vec4 value) { object.SetLocalScale(value); }},
    {rotationField,
     [](const SceneObject& object) {
         const Quat rotation = object.LocalRotation();
         return Vec4(rotation.x, rotation.y, rotation.z, rotation.w);
     },
     [](SceneObject& object, Vec4 value) {
         object.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
     }},
    {"active", [](const SceneObject& object) { return Vec4(object.IsActive() ? 1 : 0); },
     [](SceneObject& object, Vec4 value) { object.SetActive(value.x >= 0.5F); }},
};

Vec4 Read(const Material& material, const TrackAddress& address) {
    if (address.kind == Kind::TextureOffset) return {material.GetOffset(address.name), 0, 0};
    if (address.kind == Kind::TextureTiling) return {material.GetTiling(address.name), 0, 0};
    return material.GetVector(address.name);
}

void Write(Material& material, const TrackAddress& address, Vec4 value) {
    if (address.kind == Kind::TextureOffset) return material.SetOffset(address.name, value);
    if (address.kind == Kind::TextureTiling) return material.SetTiling(address.name, value);
    material.SetVector(address.name, value);
}

}  // namespace

TrackTarget::TrackTarget(TrackAddress address)
    : address_(std::move(address)), isRotation_(address_.name == rotationField) {}

void TrackTarget::Bind(SceneObject& root) {
    if (owner_) return;
    const Ref<SceneObject> object = root.Find(address_.path);
    if (!object) return;
    if (address_.kind == Kind::Field) {
        BindField(*object);
    } else {
        BindMaterial(*object);
    }
}

void TrackTarget::BindField(SceneObject& object) {
    const auto bind = [this](auto& owner, const auto& field) {
        owner_ = owner;
        get_ = [&owner, &field] { return field.get(owner); };
        set_ = [&owner, &field](Vec4 value) { field.set(owner, value); };
    };
    const bool anyClass = address_.componentClass.empty();
    for (const ObjectField& field : objectFields) {
        if (anyClass && field.name == address_.name) return bind(object, field);
    }
    for (const Ref<Component>& component : object.GetAll()) {
        const auto* field = component->Class().FindTrack(address_.name);
        if (field && (anyClass || component->Class().name == address_.componentClass)) return bind(*component, *field);
    }
}

void TrackTarget::BindMaterial(SceneObject& object) {
    const Ref<Renderer> renderer = object.Get<Renderer>();
    owner_ = renderer;
    get_ = [renderer, address = address_] {
        const auto material = renderer->OwnMaterial();
        return material ? Read(*material, address) : Vec4(0);
    };
    set_ = [renderer, address = address_](Vec4 value) {
        if (const auto material = renderer->OwnMaterial()) Write(*material, address, value);
    };
}

void TrackTarget::Blend(const ClipTrack& track, float time, float weight) {
    Vec4 value{0};
    for (int place = 0; place < ClipTrack::mostPlaces; ++place) {
        const Curve& curve = track.curves.at(place);
        value[place] = curve.Evaluate(time);
        if (!curve.Keys().empty()) weights_[place] += weight;
    }
    // A rotation and its negative are the same; the nearer one takes the short way round.
    if (isRotation_ && glm::dot(value, sum_) < 0) value = -value;
    sum_ += value * weight;
}

void TrackTarget::Apply() {
    const Vec4 sum = std::exchange(sum_, Vec4(0));
    const Vec4 weights = std::exchange(weights_, Vec4(0));
    if (!owner_ || weights == Vec4(0)) return;
    Vec4 value = get_();
    for (int place = 0; place < ClipTrack::mostPlaces; ++place) {
        if (weights[place] > 0) value[place] = sum[place] / weights[place];
    }
    set_(value);
}

}  // namespace lantern
