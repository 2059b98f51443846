// Reads the JSON form of a clip.

#include "base/json_reader.h"
#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/archive/archive.h"
#include "platform/engine/gltf/gltf_clips.h"
#include "platform/engine/gltf/gltf_model.h"
#include "platform/engine/scene/component_class.h"

namespace lantern {
namespace {

using Kind = TrackAddress::Kind;

void CheckMembers(const Json& json, std::initializer_list<std::string_view> known) {
    for (const auto& [name, member] : json.Members()) {
        if (std::ranges::find(known, name) == known.end()) member.Fail("there is no such field");
    }
}

template <class T>
T MemberOr(const Json& json, std::string_view name, T fallback) {
    if (const auto member = json.Find(name)) ReadJson(*member, fallback);
    return fallback;
}

std::vector<Json> ItemsOf(const Json& json, std::string_view name) {
    const auto list = json.Find(name);
    return list ? list->Items() : std::vector<Json>();
}

float ReadTime(const Json& json) {
    const auto time = JsonAs<float>(json);
    if (time < 0 || !std::isfinite(time)) json.Fail("expected a time of 0 or more");
    return time;
}

bool IsSwitch(const Json& value) {
    return !value.IsNumber() && !value.IsText() && !value.IsArray();
}

std::vector<float> NumbersOf(const Json& value) {
    if (value.IsText()) {
        const auto color = JsonAs<Color>(value);
        return {color.r, color.g, color.b, color.a};
    }
    if (value.IsArray()) return JsonAs<std::vector<float>>(value);
    return {IsSwitch(value) ? static_cast<float>(value.Bool()) : JsonAs<float>(value)};
}

TrackAddress ReadAddress(const Json& json) {
    static constexpr std::pair<std::string_view, Kind> kinds[] = {{"field", Kind::Field},
                                                                  {"material", Kind::MaterialValue},
                                                                  {"offset", Kind::TextureOffset},
                                                                  {"tiling", Kind::TextureTiling}};
    const auto path = MemberOr<std::string>(json, "path", "");
    const auto componentClass = MemberOr<std::string>(json, "class", "");
    for (const auto& [member, kind] : kinds) {
        if (const auto name = json.Find(member)) return {path, name->Text(), componentClass, kind};
    }
    json.Fail("a track needs a field, material, offset or tiling");
}

/// Takes an ending such as ".y" or ".a" off the name, and answers the place that it stands for.
std::optional<size_t> TakePlace(std::string& name) {
    if (name.size() < 2 || name[name.size() - 2] != '.') return {};
    const size_t letter = std::string_view("xyzwrgba").find(name.back());
    if (letter == std::string_view::npos) return {};
    name.resize(name.size() - 2);
    return letter % ClipTrack::mostPlaces;
}

void CheckField(const Json& json, const TrackAddress& address) {
    if (address.componentClass.empty()) return;
    const ComponentClass* named = ComponentClass::Named(address.componentClass);
    if (!named) json.At("class").Fail("there is no such class");
    if (!named->FindTrack(address.name)) json.Fail(fmt::format("a clip cannot drive {}.{}", named->name, address.name));
}

ClipTrack ReadTrack(const Json& json) {
    CheckMembers(json, {"path", "class", "field", "material", "offset", "tiling", "interpolation", "keys"});
    TrackAddress address = ReadAddress(json);
    const auto onlyPlace = TakePlace(address.name);
    CheckField(json, address);

    auto interpolation = MemberOr(json, "interpolation", Interpolation::Linear);
    size_t places = onlyPlace ? 1 : 0;
    std::vector<ClipKey> keys;
    for (const Json& key : json.At("keys").Items()) {
        const auto pair = key.Items();
        if (pair.size() != 2) key.Fail("expected [time, value]");
        const auto numbers = NumbersOf(pair[1]);
        if (places == 0) places = std::clamp<size_t>(numbers.size(), 1, ClipTrack::mostPlaces);
        if (numbers.size() != places) key.Fail(fmt::format("expected a value of {} numbers", places));
        if (IsSwitch(pair[1])) interpolation = Interpolation::Step;
        keys.push_back({.time = ReadTime(pair[0])});
        std::ranges::copy(numbers, &keys.back().value.x);
    }
    auto track = ClipTrack::Through(std::move(address), std::move(keys), static_cast<int>(places), interpolation);
    if (onlyPlace) std::swap(track.curves.front(), track.curves.at(*onlyPlace));
    return track;
}

ClipEvent ReadEvent(const Json& json) {
    CheckMembers(json, {"time", "message", "text", "int", "float"});
    ClipEvent event{.time = ReadTime(json.At("time")), .message = json.At("message").Text()};
    if (const auto text = json.Find("text")) event.argument = text->Text();
    if (const auto whole = json.Find("int")) event.argument = JsonAs<int>(*whole);
    if (const auto real = json.Find("float")) event.argument = JsonAs<float>(*real);
    return event;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Load(Archive& archive, const std::string& entry) {
    if (GltfModel::IsModelFile(entry.substr(0, entry.find('#')))) return LoadModelClip(archive, entry);
    const Json json = archive.ParseJson(entry);
    CheckMembers(json, {"from", "name", "wrap", "length", "tracks", "events"});
    const auto clip = std::make_shared<AnimationClip>();
    if (const auto from = json.Find("from")) {
        *clip = Required(JsonAs<std::shared_ptr<AnimationClip>>(*from, AssetReader{archive}), archive.Place(entry));
    }
    clip->name = MemberOr<std::string>(json, "name", std::filesystem::path(entry).stem());
    clip->wrap = MemberOr(json, "wrap", clip->wrap);
    for (const Json& track : ItemsOf(json, "tracks")) clip->Add(ReadTrack(track));
    for (const Json& event : ItemsOf(json, "events")) clip->Add(ReadEvent(event));
    if (const auto length = json.Find("length")) clip->length = ReadTime(*length);
    return clip;
}

}  // namespace lantern
