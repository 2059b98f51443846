#include "model/manor.h"

#include "model/from_message.h"
#include "net/messages/manor.pb.h"

namespace lantern {

void ManorInfo::SetPBManorHomeResponse(const protobuf::PBManorHomeResponse& answer) {
    CopyNamesakes(*this, answer);
    friend_ = answer.friend_();
    fields.Clear();
    for (const auto& field : answer.fields()) {
        fields.Set(fields.Count(), Hold(Fieldinfo{.level = field.key(), .crop = field.value()}));
    }
    skills.Clear();
    for (const auto& skill : answer.skills()) skills.Set(skill.key(), skill.value());
}

}  // namespace lantern
