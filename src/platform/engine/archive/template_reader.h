#pragma once

#include <vector>

#include "platform/engine/archive/archive.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

class Template;

/// Builds one template from its JSON. It is also the context in which component fields are read.
class TemplateReader : public AssetReader {
public:
    explicit TemplateReader(Archive& source) : AssetReader{source} {}

    std::shared_ptr<Template> ReadTemplate(const Json& json, std::string name);

    using AssetReader::Read;
    void Read(const Json& json, Ref<SceneObject>& object) { object = Resolve(json); }
    template <class T>
    void Read(const Json& json, Ref<T>& component) {
        const Ref<SceneObject> object = Resolve(json);
        component = object ? object->Get<T>() : nullptr;
        if (object && !component) json.Fail(fmt::format("{} has no {}", object->Path(), TypeName<T>()));
    }

private:
    struct Unread {
        Component* component;
        Json fields;
    };

    std::shared_ptr<Template> Included(const Json& entry);
    void ReadObject(const Json& json, SceneObject& object);
    void ReadChildren(const Json& list, SceneObject& parent);
    void AddComponents(const Json& list, SceneObject& object);
    void ReadFields(const Unread& unread);
    Ref<SceneObject> Resolve(const Json& reference);

    std::shared_ptr<Template> template_;
    /// Fields are read once the whole tree stands, since they may refer to any of it.
    std::vector<Unread> unread_;
    SceneObject* reading_ = nullptr;
};

}  // namespace lantern
