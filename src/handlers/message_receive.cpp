/*
 * Collects the rows that the topic tables add while they are constructed, and hands them to the
 * dispatcher sorted by command id.
 */
#include "handlers/message_receive.h"

#include "base/sort.h"

namespace lantern {
namespace {

std::vector<HandlerTable::Row>& AllRows() {
    // Created on first use, because tables in other files may be constructed before this file's
    // statics.
    static std::vector<HandlerTable::Row> rows;
    return rows;
}

}  // namespace

HandlerTable::HandlerTable(std::initializer_list<Row> rows) {
    AllRows().insert(AllRows().end(), rows);
}

std::vector<OnMsg> MessageReceive::Handlers() {
    std::vector<OnMsg> handlers;
    for (const auto& [cmd, name, handler] : AllRows()) handlers.push_back({cmd(), name, handler});
    SortBy(handlers, &OnMsg::cmd);
    return handlers;
}

void MessageReceive::setEvent() {
    MessageDispatcher::Instance().Register(Handlers());
}

}  // namespace lantern
