#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "net/message_dispatcher.h"

namespace lantern {

/// The handlers of one topic. Each topic file ends with its table, which registers itself:
///
///     const HandlerTable handlers = {
///         HANDLER(PBMailListResponse, ReceivePBMailListResponse),
///     };
struct HandlerTable {
    struct Row {
        int (*cmd)();  ///< asked later, since the catalogue of messages may not be set up yet
        std::string_view name;
        void (*handler)(NetMessage&);
    };

    HandlerTable(std::initializer_list<Row> rows);
};

/// The command id is that of the message, and scripts know the handler by the name of its function.
#define HANDLER(Message, function) (HandlerTable::Row{CommandOf<Message>, #function, function})

/// The handlers of all the server's answers and pushes.
namespace MessageReceive {

/// The rows of every table, by command id.
std::vector<OnMsg> Handlers();

/// Gives them all to the dispatcher. Throws when two share an id.
void setEvent();

}  // namespace MessageReceive

}  // namespace lantern
