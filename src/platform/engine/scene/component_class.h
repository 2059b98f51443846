#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "base/math.h"
#include "base/ref.h"

namespace lantern {

class Component;
class CopyMap;
class Json;
class SceneObject;
class TemplateReader;

/// What the engine knows of a component class at run time. `REGISTER_COMPONENT` derives it from the description.
class ComponentClass {
public:
    /// A field that a clip can drive: a number, switch, vector or colour, in the first places of a `Vec4`.
    struct Track {
        std::string_view name;
        Vec4 (*get)(Component&);
        void (*set)(Component&, Vec4);
    };

    /// The kinds of field that can be used without knowing the class. An enumeration is its number.
    using Value =
        std::variant<bool, int, float, std::string, Vec2, Vec3, Vec4, Color, Rect, Ref<SceneObject>, Ref<Component>>;

    struct Field {
        std::string_view name;
        Value (*get)(Component&);
        /// Takes the kind of value that `get` answers. Null for a field that can only be read.
        void (*set)(Component&, const Value&);
    };

    /// A method that a named message can call. `argument` is `void` for one that takes none.
    struct Receiver {
        std::string_view name;
        const std::type_info* argument;
        void (*call)(Component&, const std::any&);
    };

    static void Register(const std::type_info& type, ComponentClass componentClass);
    /// Throws for a class that was never registered.
    static const ComponentClass& Of(const std::type_info& type);
    static const ComponentClass* Named(std::string_view name);
    /// By name.
    static std::vector<const ComponentClass*> All();

    const Track* FindTrack(std::string_view field) const;
    /// The method of that name that takes such an argument, or else the one that takes none.
    const Receiver* FindReceiver(std::string_view method, const std::type_info& argument) const;

    std::string name;
    bool hasFixedStep = false;
    bool hasFrameStep = false;
    bool hasAnimateStep = false;
    bool hasLateStep = false;
    std::unique_ptr<Component> (*make)() = nullptr;
    void (*copyFields)(Component& from, Component& to, const CopyMap&) = nullptr;
    void (*readField)(Component&, std::string_view field, const Json& value, TemplateReader&) = nullptr;
    std::vector<Field> fields;
    std::vector<Track> tracks;
    std::vector<Receiver> receivers;
};

}  // namespace lantern
