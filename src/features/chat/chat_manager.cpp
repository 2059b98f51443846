#include "features/chat/chat_manager.h"

namespace lantern {

ChatManager::ChatManager() {
    using namespace ChannelType;
    for (int type = 0; type < count; ++type) {
        const bool autoPlay = type == CHAN_PRIVATE || type == CHAN_GUILD || type == CHAN_SQUAD;
        channels.Add(Hold(ChatChannel{.type = type, .autoPlay = autoPlay}));
    }
}

void ChatManager::AddprivatePlayer(int pid) {
    channels[ChannelType::CHAN_PRIVATE]->Privatechatdic.Set(pid, {});
}

}  // namespace lantern
