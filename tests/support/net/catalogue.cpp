/*
 * Finds the program's message types through protobuf's descriptors and fills messages with sample
 * values. `MessageTypes` takes the file names from the source folder and looks each up among the
 * generated descriptors, so a new file there is picked up without a list to maintain.
 * `MessageTypeOf` searches that result, and `Fill` works on any message by reflection.
 */
#include "support/net/catalogue.h"

#include <google/protobuf/text_format.h>

#include <filesystem>
#include <set>

#include "base/error.h"
#include "support/base/temp_folder.h"

namespace lantern {

std::vector<const google::protobuf::Descriptor*> MessageTypes() {
    // A directory is read in no fixed order; the set sorts the names.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("src/net/messages"))) {
        names.insert("net/messages/" + entry.path().filename().string());
    }
    std::vector<const google::protobuf::Descriptor*> types;
    for (const std::string& name : names) {
        const auto& file = Required(google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name), name);
        // Covers top-level messages; types nested inside another are not listed.
        for (int i = 0; i < file.message_type_count(); ++i) types.push_back(file.message_type(i));
    }
    return types;
}

const google::protobuf::Descriptor* MessageTypeOf(int cmd) {
    static const auto types = MessageTypes();
    for (const auto* type : types) {
        const auto* field = type->FindFieldByName("cmd");
        // The id is the default of the enum field `cmd`, so no message has to be created. The
        // default may be read as an enum only after `enum_type` has shown that it is one.
        if (field && field->enum_type() && field->default_value_enum()->number() == cmd) return type;
    }
    throw Error("no message has the command id {}", cmd);
}

void Fill(google::protobuf::Message& message, int number, int depth) {
    using google::protobuf::FieldDescriptor;
    const auto& fields = *message.GetReflection();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const FieldDescriptor* field = message.GetDescriptor()->field(i);
        // `cmd` keeps its default, which is what identifies the message.
        if (field->name() == "cmd" || field->name() == "result") continue;
        for (int entry = 0; entry < (field->is_repeated() ? 2 : 1); ++entry) {
            if (!field->message_type()) {
                const bool isText = field->cpp_type() == FieldDescriptor::CPPTYPE_STRING;
                // A bool accepts 1 but not a number such as 7, so it gets 1 whatever `number` is.
                const std::string text =
                    isText ? "'text'" : std::to_string(field->cpp_type() == FieldDescriptor::CPPTYPE_BOOL ? 1 : number);
                // For a repeated field each parse appends, so two passes leave two entries.
                google::protobuf::TextFormat::ParseFieldValueFromString(text, field, &message);
            } else if (depth > 0) {
                // The depth ends the recursion for types that contain themselves. At 0,
                // sub-messages stay unset.
                Fill(field->is_repeated() ? *fields.AddMessage(&message, field)
                                          : *fields.MutableMessage(&message, field),
                     number, depth - 1);
            }
        }
    }
}

}  // namespace lantern
