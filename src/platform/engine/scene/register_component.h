/*
 * Turns the compile-time description of a component class into a `ComponentClass` of plain
 * function pointers. `RegisterComponent` notes which repeated steps are overridden, sets the
 * functions that make, copy and read a component, and then walks the described fields and methods
 * to add fields, tracks and receivers. The stored functions cast `Component&` to the class without
 * a check, so they must be given a component of the class they were made for. The macro runs all
 * this during the static initialization of the source file that names the class.
 */
#pragma once

// For source files only. It brings in what nearly every behaviour needs: its object and the time.

#include <concepts>

#include "base/checked.h"
#include "base/json_reader.h"
#include "platform/engine/archive/template_reader.h"
#include "platform/engine/scene/component_class.h"
#include "platform/engine/scene/copy_map.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/time.h"

/// Makes a described component class known to `Add`, templates, copies, clips, named messages and scripts.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool registered##Class = (::lantern::detail::RegisterComponent<Class>(), true)

namespace lantern::detail {

// `same_as` shuts out implicit conversions, so `AddTracks` finds an overload for these exact types
// and numbers alone; a string or an enumeration gets no track.
inline Vec4 ToTrack(std::same_as<Color> auto color) {
    return color.ToVec4();
}
inline Vec4 ToTrack(std::same_as<Vec2> auto vector) {
    return {vector, 0, 0};
}
inline Vec4 ToTrack(std::same_as<Vec3> auto vector) {
    return {vector, 0};
}
inline Vec4 ToTrack(std::same_as<Vec4> auto vector) {
    return vector;
}
template <class Number>
    requires std::is_arithmetic_v<Number>
Vec4 ToTrack(Number number) {
    return {static_cast<float>(number), 0, 0, 0};
}

template <class T>
T FromTrack(Vec4 value) {
    if constexpr (std::same_as<T, Color>) {
        return Color::FromVec4(value);
    } else if constexpr (std::same_as<T, bool>) {
        // Tested before the integral case, since `bool` is integral too. A value on its way from 0
        // to 1 switches at the half.
        return value.x >= 0.5F;
    } else if constexpr (std::integral<T>) {
        // Rounded first, so that 2.7 becomes 3 and not 2.
        return Truncate<T>(std::nearbyint(value.x));
    } else if constexpr (std::floating_point<T>) {
        return value.x;
    } else {
        return T(value);
    }
}

template <class T>
void AddTracks(ComponentClass& described) {
    ForEachField<T>([&]<class Field>(Field) {
        if constexpr (Field::writable && requires(typename Field::Type value) { ToTrack(value); }) {
            // The functions capture nothing, as `Field` carries all they need in its type; that
            // lets them be stored as plain pointers.
            described.tracks.push_back({Field::name,
                                        [](Component& owner) { return ToTrack(Field::Get(static_cast<T&>(owner))); },
                                        [](Component& owner, Vec4 value) {
                                            Field::Set(static_cast<T&>(owner), FromTrack<typename Field::Type>(value));
                                        }});
        }
    });
}

/// What stands for a field of type `T` in a `ComponentClass::Value`.
template <class T>
using ValueKind = std::conditional_t<
    std::is_enum_v<T>, int,
    std::conditional_t<isInstanceOf<T, Ref> && !std::same_as<T, Ref<SceneObject>>, Ref<Component>, T>>;

template <class T>
T FromValue(const ComponentClass::Value& value) {
    // Throws `std::bad_variant_access` for another kind: an `int` is not converted for a `float`
    // field.
    const auto& held = std::get<ValueKind<T>>(value);
    if constexpr (std::same_as<ValueKind<T>, Ref<Component>>) {
        const T component = held.template As<typename T::element_type>();
        // An empty ref is passed on as empty; only a component of the wrong class is an error.
        if (held && !component) throw Error("expected a {}", TypeName<typename T::element_type>());
        return component;
    } else {
        // Turns the number back into an enumeration; the other kinds already have the field's
        // type.
        return static_cast<T>(held);
    }
}

template <class T>
void AddFields(ComponentClass& described) {
    using Value = ComponentClass::Value;
    ForEachField<T>([&]<class Field>(Field) {
        using Kind = ValueKind<typename Field::Type>;
        // A field whose kind is not among the variant's, such as a `double`, is left out. The
        // second test drops refs that cannot become a `Ref<Component>`, the kind that `ValueKind`
        // gives to every ref but one to a scene object.
        if constexpr (boost::mp11::mp_contains<Value, Kind>() && requires(typename Field::Type held) { Kind(held); }) {
            ComponentClass::Field field{Field::name, [](Component& owner) {
                                            // Names the alternative outright, so that no
                                            // conversion chooses between `bool`, `int` and
                                            // `float`.
                                            return Value(std::in_place_type<Kind>,
                                                         static_cast<Kind>(Field::Get(static_cast<T&>(owner))));
                                        }};
            if constexpr (Field::writable) {
                // `set` is null until here, and stays null for a field that cannot be written.
                field.set = [](Component& owner, const Value& value) {
                    Field::Set(static_cast<T&>(owner), FromValue<typename Field::Type>(value));
                };
            }
            described.fields.push_back(field);
        }
    });
}

/// The argument that a message must carry to call a method; methods of other shapes receive no messages.
template <class Owner>
std::type_identity<void> MessageArgument(void (Owner::*)());
// Only its return type is used. A `const std::string&` parameter asks for a `std::string` in the
// message, while a non-const reference is refused, because the stored argument is passed as const.
template <class Owner, class Argument>
    requires std::copyable<std::decay_t<Argument>> && std::convertible_to<const std::decay_t<Argument>&, Argument>
std::decay<Argument> MessageArgument(void (Owner::*)(Argument));

template <class T>
void AddReceivers(ComponentClass& described) {
    ForEachMethod<T>([&]<class Method>(Method) {
        // Methods that are const, return a value or take two arguments match neither overload and
        // are skipped.
        if constexpr (requires { MessageArgument(Method::pointer); }) {
            using Argument = typename decltype(MessageArgument(Method::pointer))::type;
            // The cast matches because `FindReceiver` compares the argument types first; a method
            // without an argument ignores what was sent.
            const auto call = [](Component& owner, [[maybe_unused]] const std::any& argument) {
                if constexpr (std::is_void_v<Argument>) {
                    (static_cast<T&>(owner).*Method::pointer)();
                } else {
                    (static_cast<T&>(owner).*Method::pointer)(std::any_cast<const Argument&>(argument));
                }
            };
            described.receivers.push_back({Method::name, &typeid(Argument), call});
        }
    });
}

/// A step that no class has overridden is still a member of `Component`.
template <class Step>
constexpr bool IsOverridden(Step) {
    // The type of `&T::OnFrame` names the class that declares the step, so an override in a base
    // between `Component` and `T` counts as well.
    return !std::same_as<Step, void (Component::*)()>;
}

template <class T>
void RegisterComponent() {
    static_assert(Described<T>, "describe the class with BOOST_DESCRIBE_STRUCT, naming its base");
    ComponentClass described;
    // The address is taken from outside the class, so an override that is not public fails to
    // compile here.
    described.hasFixedStep = IsOverridden(&T::OnFixedStep);
    described.hasFrameStep = IsOverridden(&T::OnFrame);
    described.hasAnimateStep = IsOverridden(&T::OnAnimate);
    described.hasLateStep = IsOverridden(&T::OnLateStep);
    described.make = [] { return std::unique_ptr<Component>(new T()); };
    described.copyFields = [](Component& from, Component& to, const CopyMap& copies) {
        copies.CopyFields(static_cast<T&>(from), static_cast<T&>(to));
    };
    described.readField = [](Component& owner, std::string_view field, const Json& value, TemplateReader& reader) {
        ReadJsonField(value, static_cast<T&>(owner), field, reader);
    };
    AddFields<T>(described);
    AddTracks<T>(described);
    AddReceivers<T>(described);
    // The name is still empty at this point; `Register` fills it in from the type.
    ComponentClass::Register(typeid(T), std::move(described));
}

}  // namespace lantern::detail
