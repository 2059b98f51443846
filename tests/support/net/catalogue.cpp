#include "support/net/catalogue.h"

#include <filesystem>
#include <set>

#include "base/error.h"
#include "support/base/temp_folder.h"

namespace lantern {

std::vector<const google::protobuf::Descriptor*> MessageTypes() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("src/net/messages"))) {
        names.insert("net/messages/" + entry.path().filename().string());
    }
    std::vector<const google::protobuf::Descriptor*> types;
    for (const std::string& name : names) {
        const auto& file = Required(google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name), name);
        for (int i = 0; i < file.message_type_count(); ++i) types.push_back(file.message_type(i));
    }
    return types;
}

const google::protobuf::Descriptor* MessageTypeOf(int cmd) {
    static const auto types = MessageTypes();
    for (const auto* type : types) {
        const auto* field = type->FindFieldByName("cmd");
        if (field && field->enum_type() && field->default_value_enum()->number() == cmd) return type;
    }
    throw Error("no message has the command id {}", cmd);
}

}  // namespace lantern
