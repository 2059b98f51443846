/*
 * Keeps the player's two mail collections, mails and tmails, in step with the server's answers and
 * then has the mail window redraw. A list answer replaces both collections, while the others
 * change or remove single mails by id. A refused answer changes nothing.
 */
#include "model/mail.h"
#include "handlers/steps.h"
#include "net/messages/mail.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

/// Changes each of the mails, whether it is a player's or a tabled one. Unknown ids are passed over.
void ForEachMail(const google::protobuf::RepeatedField<int64_t>& ids, auto change) {
    // The player's own mails are searched first, so an id found in both collections changes only
    // the one in mails. The callback is generic and can take either kind of mail.
    const auto player = Session()->player;
    for (const int64_t id : ids) {
        if (const auto mail = player->mails.ValueOr(id)) {
            change(*mail);
        } else if (const auto tabled = player->tmails.ValueOr(id)) {
            change(*tabled);
        }
    }
}

void ReceivePBMailListResponse(NetMessage& message) {
    const auto answer = message.To<PBMailListResponse>();
    if (Refused(*answer)) return;
    const auto player = Session()->player;
    // Both collections are replaced as a whole, so a mail that the answer leaves out is gone. The
    // windows are told only after that.
    player->Setmails(Kept(answer->mails()));
    player->Settmails(Kept(answer->tmails()));
    player->stamp = answer->stamp();
    player->stat = answer->stat();
    IfOpen("MailUI").Call("ShowMailListinfo");
    IfOpen("MainBtnUI").Call("CheckTopBtn");
}

void ReceivePBMailOpenResponse(NetMessage& message) {
    const auto answer = message.To<PBMailOpenResponse>();
    if (Refused(*answer)) return;
    ForEachMail(answer->mid(), [](auto& mail) { mail.open = 1; });
    Unchecked("MailUI").Call("ShowMailinfo");
}

void ReceivePBMailDelResponse(NetMessage& message) {
    const auto answer = message.To<PBMailDelResponse>();
    if (Refused(*answer)) return;
    const auto player = Session()->player;
    for (const int64_t id : answer->mid()) {
        // The tabled mails are tried only when nothing was removed from the player's own.
        if (!player->mails.Remove(id)) player->tmails.Remove(id);
    }
    Unchecked("MailUI").Call("ShowMailListinfo");
}

void ReceivePBMailReceiveResponse(NetMessage& message) {
    const auto answer = message.To<PBMailReceiveResponse>();
    if (Refused(*answer)) return;
    ForEachMail(answer->mid(), [](auto& mail) { mail.stat = 1; });
    ShowRewards(answer->rewards());
    // Without ids no mail was marked above, so the whole list is requested afresh. The window call
    // and the sound are skipped, but the rewards have been shown.
    if (answer->mid().empty()) return Server().SendPBMailListRequest();
    Unchecked("MailUI").Call("ReceivePBMailReceiveResponse");
    PlaySound("get");
}

const HandlerTable handlers = {
    HANDLER(PBMailListResponse, ReceivePBMailListResponse),
    HANDLER(PBMailOpenResponse, ReceivePBMailOpenResponse),
    HANDLER(PBMailDelResponse, ReceivePBMailDelResponse),
    HANDLER(PBMailReceiveResponse, ReceivePBMailReceiveResponse),
};

}  // namespace
}  // namespace lantern
