// Any message as a script object, with its fields by name and its repeated fields as live lists.
//
// A script may hold a sub-message after the field has let go of it, so nothing here frees one. In an arena the
// sub-message is set loose and stays as it was; on the heap it can only be emptied and left for reuse.

#include "platform/lua/binding.h"
#include "platform/lua/built_ins.h"
#include "platform/lua/message_scalars.h"

namespace lantern::lua {
namespace {

/// Copied before the target changes, since the source may be a part of it.
std::unique_ptr<Message> CopyOfSubMessage(const FieldDescriptor& field, Slot value) {
    const Message* source = value.Is<Message>() ? value.As<const Message*>() : nullptr;
    if (!source || source->GetDescriptor() != field.message_type()) {
        ThrowMismatch(value.lua, value.index, field.message_type()->name());
    }
    std::unique_ptr<Message> copy(source->New());
    copy->CopyFrom(*source);
    return copy;
}

class RepeatedField final : public ScriptList {
public:
    RepeatedField(Message& message, const FieldDescriptor& field, Lifetime lifetime = {})
        : message_(message), field_(field), values_(*message.GetReflection()), lifetime_(std::move(lifetime)) {}

    int Count() const override { return values_.FieldSize(message_, &field_); }

    void PushAt(lua_State* lua, int position, bool readOnly) const override {
        if (!field_.message_type()) return PushScalar(lua, message_, field_, position);
        PushShared(lua, values_.GetRepeatedMessage(message_, &field_, position), lifetime_, readOnly);
    }

    void Set(int position, Slot item) override {
        Append(item);
        Swap(position, Count() - 1);
        RemoveLast();
    }

    void Insert(int position, Slot item) override {
        Append(item);
        for (int place = Count() - 1; place > position; --place) Swap(place, place - 1);
    }

    void RemoveAt(int position) override {
        for (int place = position + 1; place < Count(); ++place) Swap(place, place - 1);
        RemoveLast();
    }

    /// Takes all the items of a table or a list, or none when one of them does not fit.
    void Replace(Slot items) {
        if (!items.Is<List<Value>>()) ThrowMismatch(items.lua, items.index, "List");
        const std::unique_ptr<Message> staged(message_.New());
        RepeatedField stagedItems(*staged, field_);
        detail::Fill(stagedItems, items);
        while (Count() > 0) RemoveLast();
        message_.MergeFrom(*staged);
    }

    /// An address of its own for each field, inside the message: every field takes more than a byte of it.
    const void* Identity() const { return reinterpret_cast<const char*>(&message_) + field_.index(); }

private:
    void Append(Slot item) {
        if (!field_.message_type()) return StoreScalar(message_, field_, item);
        const auto copy = CopyOfSubMessage(field_, item);
        values_.AddMessage(&message_, &field_)->CopyFrom(*copy);
    }

    void Swap(int a, int b) { values_.SwapElements(&message_, &field_, a, b); }

    void RemoveLast() {
        if (field_.message_type() && message_.GetArena()) {
            values_.UnsafeArenaReleaseLast(&message_, &field_);
        } else {
            values_.RemoveLast(&message_, &field_);
        }
    }

    Message& message_;
    const FieldDescriptor& field_;
    const google::protobuf::Reflection& values_;
    Lifetime lifetime_;
};

/// Nil makes the field absent.
void AssignSubMessage(Message& message, const FieldDescriptor& field, Slot value) {
    const auto copy = IsNil(value.lua, value.index) ? nullptr : CopyOfSubMessage(field, value);
    const auto& values = *message.GetReflection();
    if (message.GetArena()) {
        values.UnsafeArenaReleaseMessage(&message, &field);
    } else {
        values.ClearField(&message, &field);
    }
    if (copy) values.MutableMessage(&message, &field)->CopyFrom(*copy);
}

class MessageFields : public RunTimeFields {
    bool Push(const Object& self, Slot key) const override {
        Message& message = MessageOf(self);
        const FieldDescriptor* field = FieldNamed(message, key);
        if (!field) return false;
        if (field->is_repeated()) {
            auto list = std::make_unique<RepeatedField>(message, *field, self.lifetime);
            const void* identity = list->Identity();
            PushList(key.lua, std::move(list), identity, self.readOnly, self.lifetime);
        } else if (!field->message_type()) {
            PushScalar(key.lua, message, *field);
        } else if (message.GetReflection()->HasField(message, field)) {
            PushShared(key.lua, message.GetReflection()->GetMessage(message, field), self.lifetime, self.readOnly);
        } else {
            PushNil(key.lua);
        }
        return true;
    }

    bool Assign(const Object& self, Slot key, Slot value) const override {
        Message& message = MessageOf(self);
        const FieldDescriptor* field = FieldNamed(message, key);
        if (!field) return false;
        if (field->is_repeated()) {
            RepeatedField(message, *field).Replace(value);
        } else if (field->message_type()) {
            AssignSubMessage(message, *field, value);
        } else {
            StoreScalar(message, *field, value);
        }
        return true;
    }

    std::vector<std::string> Names(const Object& self) const override {
        const auto& type = *MessageOf(self).GetDescriptor();
        std::vector<std::string> names;
        for (int i = 0; i < type.field_count(); ++i) names.push_back(type.field(i)->name());
        return names;
    }

    static Message& MessageOf(const Object& self) { return *static_cast<Message*>(self.address); }

    static const FieldDescriptor* FieldNamed(const Message& message, Slot key) {
        return key.Is<std::string>() ? message.GetDescriptor()->FindFieldByName(key.As<std::string>()) : nullptr;
    }
};

}  // namespace

void BindMessages(State& state) {
    Class<Message>(state).Fields(std::make_unique<MessageFields>());
}

}  // namespace lantern::lua
