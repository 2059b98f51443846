#pragma once

// How the session keeps what a message brings. It keeps copies, so no record holds on to a whole answer.

#include <concepts>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "model/record.h"
#include "net/message_fields.h"
#include "net/messages/common.pb.h"

namespace lantern {

template <class T>
concept MessageClass = std::derived_from<T, google::protobuf::Message>;

template <MessageClass T>
Held<T> Kept(const T& message) {
    const auto kept = NewMessage<T>();
    kept->CopyFrom(message);
    return kept;
}

template <MessageClass T>
HeldList<T> Kept(const google::protobuf::RepeatedPtrField<T>& messages) {
    HeldList<T> kept;
    for (const T& message : messages) kept.Add(Kept(message));
    return kept;
}

/// One `Record::From(message)` per message.
template <class Record, MessageClass T>
HeldList<Record> RecordsFrom(const google::protobuf::RepeatedPtrField<T>& messages) {
    HeldList<Record> records;
    for (const T& message : messages) records.Add(Record::From(message));
    return records;
}

namespace detail {

/// One field of one message. Reading it as something it is not throws.
struct MessageField {
    const google::protobuf::Message& message;
    const google::protobuf::FieldDescriptor& field;

    void Read(int& value) const;
    void Read(int64_t& value) const;
    void Read(std::string& value) const;
    void Read(List<int>& values) const;
    void Read(List<int64_t>& values) const;
    void Read(List<std::string>& values) const;

    template <class T, class Self = MessageField>
        requires requires(const Self& source, T& read) { source.Read(read); }
    void Read(Absentable<T>& value) const {
        T read;
        Read(read);
        value = std::move(read);
    }
    template <MessageClass T>
    void Read(Held<T>& value) const {
        const google::protobuf::Message* present = SubMessage(T::descriptor());
        value = present ? Kept(static_cast<const T&>(*present)) : nullptr;
    }
    template <MessageClass T>
    void Read(HeldList<T>& values) const {
        values = {};
        for (const auto* each : SubMessages(T::descriptor())) values.Add(Kept(static_cast<const T&>(*each)));
    }

    const google::protobuf::Message* SubMessage(const google::protobuf::Descriptor* type) const;
    std::vector<const google::protobuf::Message*> SubMessages(const google::protobuf::Descriptor* type) const;
};

}  // namespace detail

/// Sets each number, text, message and list of `record` from the message's field of the same name, if it has one.
/// Lists are replaced, not refilled, and an absent sub-message leaves nothing. Nested records are the caller's.
template <Described Record>
void CopyNamesakes(Record& record, const google::protobuf::Message& message) {
    ForEachField<Record>([&]<class Field>(Field) {
        if constexpr (requires(detail::MessageField source) { source.Read(Field::Get(record)); }) {
            if (const auto* namesake = message.GetDescriptor()->FindFieldByName(Field::name)) {
                detail::MessageField{message, *namesake}.Read(Field::Get(record));
            }
        }
    });
}

/// A new record filled by `CopyNamesakes`.
template <Described Record>
Held<Record> NamesakesOf(const google::protobuf::Message& message) {
    const Held<Record> record = std::make_shared<Record>();
    CopyNamesakes(*record, message);
    return record;
}

}  // namespace lantern
