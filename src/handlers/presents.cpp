// Flowers and red packets.

#include "base/log.h"
#include "handlers/steps.h"
#include "net/messages/item.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

// Confirms the gift with a note and a log entry. The friend list is fetched again only while its
// window is open, as nothing else here would show it.
void ReceivePBSendRoseResponse(NetMessage& message) {
    const auto answer = message.To<PBSendRoseResponse>();
    if (Refused(*answer)) return;
    constexpr int flowersSentText = 14007;
    IfOpen("SendFlowerUI").Call("ReceiveSendFlower");
    ShowNote(flowersSentText);
    LogInfo("给玩家{}赠送鲜花成功！ 鲜花id:{} 鲜花数量:{}", answer->pid(), answer->iid(), answer->num());
    if (IsOpen("FriendUI")) Server().SendPBFriendListRequest(0);
}

void ReceivePBRedPackageResponsee(NetMessage& message) {
    const auto answer = message.To<PBRedPackageResponse>();
    if (Refused(*answer)) return;
    // Counting starts at 1, so `looked` is 2. An answer of another type matches no case and is
    // dropped without a note.
    enum Operation { grabbed = 1, looked };
    switch (answer->type()) {
        // The script gets the whole answer; nothing of it is stored in the session.
        case grabbed: return IfOpen("RedpacketUI").Call("ReciveGetRedPacket", answer);
        case looked: return IfOpen("RedpacketUI").Call("RedpackRecive", answer);
    }
}

const HandlerTable handlers = {
    HANDLER(PBSendRoseResponse, ReceivePBSendRoseResponse),
    HANDLER(PBRedPackageResponse, ReceivePBRedPackageResponsee),
};

}  // namespace
}  // namespace lantern
