#pragma once

#include "model/record.h"

namespace protobuf {
class PBMailInfo;
class PBTabledMail;
}  // namespace protobuf

namespace lantern {

struct MailInfo {
    int64_t id = 0;
    std::string name;
    int type = 0;
    std::string title;
    std::string content;
    int64_t create = 0;
    int open = 0;
    int stat = 0;  ///< whether the rewards were collected
    Entries rewards;
    int from = 0;

    static Held<MailInfo> From(const protobuf::PBMailInfo& mail);
};
BOOST_DESCRIBE_STRUCT(MailInfo, (), (id, name, type, title, content, create, open, stat, rewards, from))

/// A mail whose text is a table row with blanks to fill.
struct TabledMail {
    int64_t id = 0;
    int64_t stamp = 0;
    int tid = 0;
    List<std::string> replace;
    int open = 0;
    int stat = 0;
    Entries rewards;
    int type = 0;

    static Held<TabledMail> From(const protobuf::PBTabledMail& mail);
};
BOOST_DESCRIBE_STRUCT(TabledMail, (), (id, stamp, tid, replace, open, stat, rewards, type))

}  // namespace lantern
