// The module `pb`: Protocol Buffers for scripts, over the types they load and those built into the program.

#include <fstream>
#include <iterator>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/dynamic_message.h>

#include "base/log.h"
#include "platform/lua/binding.h"
#include "platform/lua/built_ins.h"
#include "platform/lua/message_tables.h"

namespace lantern::lua {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using Text = std::optional<std::string>;

/// The types that scripts can name. Loaded files are linked when first used, so they may be loaded in any order.
class Schema : DescriptorPool::ErrorCollector {
public:
    /// False unless the bytes are a `FileDescriptorSet` that agrees with what is loaded already.
    bool Load(const std::string& bytes) {
        google::protobuf::FileDescriptorSet set;
        // Stops at the first file that is refused; the files added before it stay loaded.
        return set.ParseFromString(bytes) && std::ranges::all_of(set.file(), [this](auto& file) { return Add(file); });
    }

    const Descriptor* FindMessage(std::string_view name) const {
        return Find(&DescriptorPool::FindMessageTypeByName, name);
    }
    const EnumDescriptor* FindEnum(std::string_view name) const {
        return Find(&DescriptorPool::FindEnumTypeByName, name);
    }

    std::unique_ptr<Message> New(std::string_view name) {
        const Descriptor* type = FindMessage(name);
        if (!type) throw Error("type '{}' does not exist", name);
        // The factory keeps the prototype, and New makes a separate message that the caller owns.
        // The message still relies on the factory and the pool, so it must not outlive the schema.
        return std::unique_ptr<Message>(factory_.GetPrototype(type)->New());
    }

private:
    bool Add(const google::protobuf::FileDescriptorProto& file) {
        google::protobuf::FileDescriptorProto known;
        // Only stores the file. Its imports are not looked at until a lookup makes the pool build
        // it.
        if (!files_.FindFileByName(file.name(), &known)) return files_.Add(file);
        // Loading the same file twice is fine, but other contents under a known name are refused,
        // since descriptors may already have been built from the first.
        return known.SerializeAsString() == file.SerializeAsString();
    }

    template <class Type, class Name>
    const Type* Find(const Type* (DescriptorPool::*find)(Name) const, std::string_view name) const {
        // The pools know names without a leading dot, while DescribeType and DescribeField answer
        // them with one. Both ".game.Hero" and "game.Hero" therefore find the same type.
        const std::string fullName(name.starts_with('.') ? name.substr(1) : name);
        const Type* loaded = (pool_.*find)(fullName);
        // A loaded type hides a built-in one of the same name.
        return loaded ? loaded : (DescriptorPool::generated_pool()->*find)(fullName);
    }

    void AddError(const std::string& file, const std::string& element, const Message*, ErrorLocation,
                  const std::string& problem) override {
        // The pool reports here when it builds a file, so a missing import shows up at the first
        // lookup and not in Load. The lookup then finds nothing in this pool.
        LogError("pb: {} in {}: {}", element, file, problem);
    }

    // The order of these members matters: the pool reads from the database, and the factory's
    // messages use the pool's descriptors. Members are destroyed in reverse, so each goes before
    // what it depends on.
    google::protobuf::SimpleDescriptorDatabase files_;
    DescriptorPool pool_{&files_, this};
    google::protobuf::DynamicMessageFactory factory_;
};

std::tuple<bool, Text> LoadFile(Schema& schema, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {false, "cannot open " + path};
    // Contents that Load refuses give false without a message; only a file that cannot be opened
    // gives one.
    return {schema.Load({std::istreambuf_iterator<char>(file), {}}), std::nullopt};
}

std::string Encode(Schema& schema, std::string_view type, Slot table) {
    const auto message = schema.New(type);
    FillFromTable(*message, table);
    // The partial form does not insist on required fields, so a table that lacks one is still
    // encoded. Decode is equally lenient.
    return message->SerializePartialAsString();
}

Slot Decode(Schema& schema, std::string_view type, Slot bytes) {
    const auto message = schema.New(type);
    if (!message->ParsePartialFromString(bytes.As<std::string>())) throw Error("the data is not a {}", type);
    PushAsTable(bytes.lua, *message);
    // The new table lies on top of the stack, and its slot stands for it as the result.
    return {bytes.lua, Top(bytes.lua)};
}

/// The number of a name, or the name of a number.
Value Translate(const EnumDescriptor* type, Slot key) {
    if (!type) return {};
    // Only a real Lua string counts as a name, so "3" is looked up as a name and 3 as a number. A
    // key that is neither a string nor an integer makes the read below throw.
    if (key.Is<std::string>()) {
        const auto* value = type->FindValueByName(key.As<std::string>());
        return value ? Value::From(value->number()) : nullptr;
    }
    // Where several names share a number, the first one declared is found.
    const auto* value = type->FindValueByNumber(key.As<int>());
    return value ? Value::From(value->name()) : nullptr;
}

/// The full name, the base name and the kind.
std::tuple<Text, Text, Text> DescribeType(const Schema& schema, std::string_view name) {
    if (const auto* type = schema.FindMessage(name)) {
        // A map field has a generated entry type with a key and a value, and only such a type has
        // a map_key.
        return {"." + type->full_name(), type->name(), type->map_key() ? "map" : "message"};
    }
    if (const auto* type = schema.FindEnum(name)) return {"." + type->full_name(), type->name(), "enum"};
    return {};
}

/// The name, number, type, declared default and label.
using FieldFacts = std::tuple<Text, std::optional<int>, Text, Text, Text>;

FieldFacts DescribeField(const FieldDescriptor& field) {
    google::protobuf::FieldDescriptorProto declared;
    field.CopyTo(&declared);
    // CopyTo fills in the type name for messages and enums only, with a leading dot, as in
    // ".game.Item"; other fields fall back to a plain name such as "int32". Packed is tested
    // before repeated because a packed field is both.
    return {field.name(), field.number(), declared.has_type_name() ? declared.type_name() : field.type_name(),
            declared.has_default_value() ? Text(declared.default_value()) : std::nullopt,
            field.is_packed()     ? "packed"
            : field.is_repeated() ? "repeated"
            : field.is_required() ? "required"
                                  : "optional"};
}

/// A Lua iterator; it yields nothing for an unknown type.
auto FieldsOf(const Descriptor* type) {
    // The position lives in the closure, so each call of pb.fields starts again at the first
    // field. A generic for loop passes two arguments that are not needed here, but they must be
    // declared, or Distance would reject the call as having too many.
    return [type, next = 0](std::optional<Slot> /*state*/, std::optional<Slot> /*previous*/) mutable {
        // With two fields, the third call finds next at 2 and answers five nils; the first of them
        // ends the loop.
        return type && next < type->field_count() ? DescribeField(*type->field(next++)) : FieldFacts{};
    };
}

}  // namespace

void BindPb(State& state) {
    // The functions below share this one schema and keep it alive, so what pb.load adds is visible
    // to the others.
    const auto schema = std::make_shared<Schema>();
    state.SetGlobal("pb.load", [schema](const std::string& bytes) { return schema->Load(bytes); });
    state.SetGlobal("pb.loadfile", [schema](const std::string& path) { return LoadFile(*schema, path); });
    state.SetGlobal("pb.encode", [schema](std::string_view type, Slot table) { return Encode(*schema, type, table); });
    state.SetGlobal("pb.decode", [schema](std::string_view type, Slot bytes) { return Decode(*schema, type, bytes); });
    state.SetGlobal("pb.enum",
                    [schema](std::string_view type, Slot key) { return Translate(schema->FindEnum(type), key); });
    state.SetGlobal("pb.type", [schema](std::string_view type) { return DescribeType(*schema, type); });
    state.SetGlobal("pb.fields", [schema](std::string_view type) { return FieldsOf(schema->FindMessage(type)); });
    // Lets require "pb" answer this table without searching for a module. It has to follow the
    // lines above, which create the table.
    state.SetGlobal("package.loaded.pb", state.Global("pb"));
}

}  // namespace lantern::lua
