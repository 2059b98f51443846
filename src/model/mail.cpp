/*
 * Fills each mail record from its message by matching field names, so the names on both sides must
 * agree.
 */
#include "model/mail.h"

#include "model/from_message.h"
#include "net/messages/mail.pb.h"

namespace lantern {

Held<MailInfo> MailInfo::From(const protobuf::PBMailInfo& mail) {
    return NamesakesOf<MailInfo>(mail);
}

Held<TabledMail> TabledMail::From(const protobuf::PBTabledMail& mail) {
    return NamesakesOf<TabledMail>(mail);
}

}  // namespace lantern
