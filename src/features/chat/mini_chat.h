#pragma once

#include <string_view>

#include "base/list.h"
#include "platform/widgets/layout/table.h"
#include "platform/widgets/text/label.h"

namespace lantern {

/// The panel of "MiniChatUI": the last few lines of all channels, as plain summaries.
struct MiniChatMgr : Component {
    /// One for each of `ChatManager::miniChatLines`. The newest line is in the last.
    List<Ref<Label>> labels;
    Ref<Table> ChatTable;

    void OnEnabel() { RefreshInfo(); }
    void RefreshInfo();
    /// Makes way for the chat window.
    void OnClick();

    /// Notes the line's red packet in the session. A malformed line changes nothing.
    static void CheckRedpacket(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(MiniChatMgr, (Component), (labels, ChatTable, OnEnabel, RefreshInfo, OnClick))

}  // namespace lantern
