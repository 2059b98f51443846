// From the version check to the session on the game server. entry.cpp goes on from there.

#include "assets/update_ui.h"
#include "base/log.h"
#include "core/game_manager.h"
#include "handlers/steps.h"
#include "net/messages/login.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr int visitorAccount = 1;

/// The session errors -1 to -4 have the notes 301 to 304.
constexpr int lastSessionError = -4;
constexpr int sessionErrorNotes = 300;

// The answer goes to the update screen as it is, and nothing here sends the next request.
void ReceivePBVersionResponse(NetMessage& message) {
    UpdateUI::Instance().VersionResponse(*message.To<PBVersionResponse>());
}

void ReceivePBPreRegistResponse(NetMessage& message) {
    const auto answer = message.To<PBPreRegistResponse>();
    if (Refused(*answer)) return;
    // The disconnect comes before either request, so neither is sent on the connection that is
    // being dropped.
    GameManager::Instance().DisconnectServer();
    if (answer->type() == visitorAccount) {
        // For a visitor account the name and password come from the answer. Any other type uses
        // the ones the session already holds.
        Server().SendPreLoginRequest(answer->account(), answer->password());
        IfOpen("LoginBtnUI").Call("SaveVisitorInfo", answer);
    } else {
        Server().SendPreLoginRequest(Session()->account, Session()->password);
    }
}

void ReceivePBPreLoginResponse(NetMessage& message) {
    const auto answer = message.To<PBPreLoginResponse>();
    // A result that is not empty is a text for the player, and it ends the login here: the session
    // keeps its old token and no login request goes out.
    if (!answer->result().empty()) return ShowMessageBox(MsgBoxStyle::EMPTY, answer->result());
    GameManager::Instance().DisconnectServer();
    // This token only lasts for the login request's round trip, since KeepAccount replaces it with
    // the one in the login answer.
    Session()->token = answer->check();
    Server().SendLoginRequest();
}

void KeepAccount(GameData& session, const PBLoginResponse& answer) {
    session.areaUser = Kept(answer.logs());
    session.SetAreaList(Kept(answer.areas()));
    session.session = answer.session();
    session.port = answer.port();
    // Both fields start from the same id, so the server of the last visit is also the selected
    // one.
    session.last = session.select = answer.last();
    session.state = answer.state();
    session.token = answer.token();
    session.login = answer.login();
}

void ReceivePBLoginResponse(NetMessage& message) {
    const auto answer = message.To<PBLoginResponse>();
    // A refused login returns before KeepAccount, so the session stays as it was.
    if (Refused(*answer)) return LogInfo("{}", answer->result());
    KeepAccount(*Session(), *answer);

    const auto fields = lua::ToTable(answer);
    IfOpen("LoginUI").Call("ReceiveLoginResponse", fields);
    // LoginUI is told in any case, but only one of these three is: LoginUISelf comes first, then
    // RegistUI, which gets no fields, and LoginBtnUI is the fallback.
    if (const auto ownAccount = IfOpen("LoginUISelf")) {
        ownAccount.Call("ReceiveLoginResponse", fields);
    } else if (const auto registration = IfOpen("RegistUI")) {
        registration.Call("ReceivePreRegistResponse");
    } else {
        IfOpen("LoginBtnUI").Call("ReceivePreRegistResponse", fields);
    }
    GameManager::Instance().DisconnectServer();
}

void ReceivePBAreaListResponse(NetMessage& message) {
    const auto answer = message.To<PBAreaListResponse>();
    Session()->SetAreaList(Kept(answer->areas()));
    IfOpen("ServerListUI").Call("ReceiveAreaListResponse");
}

void ReceivePBSessionResponse(NetMessage& message) {
    const auto answer = message.To<PBSessionResponse>();
    if (!answer->result().empty()) {
        // Subtracting the negative error adds its size to the base: -3 gives 300 - (-3) = 303.
        // Codes outside -4 to -1, 0 included, log out without a note.
        if (answer->err() < 0 && answer->err() >= lastSessionError) ShowNote(sessionErrorNotes - answer->err());
        return GameManager::Instance().LogOut();
    }
    GameManager::Instance().SessionAnswered();
    Session()->game = answer->game();
    // A pid of 0 means there is no player yet, so the window to create one opens instead of the
    // player being requested.
    answer->pid() != 0 ? Server().SendPlayerRequest() : Open("CreatePlayerUI");
    Close("EnterGameUI");
    Close("LoginbgUI");
}

const HandlerTable handlers = {
    HANDLER(PBVersionResponse, ReceivePBVersionResponse),   HANDLER(PBPreRegistResponse, ReceivePBPreRegistResponse),
    HANDLER(PBPreLoginResponse, ReceivePBPreLoginResponse), HANDLER(PBLoginResponse, ReceivePBLoginResponse),
    HANDLER(PBAreaListResponse, ReceivePBAreaListResponse), HANDLER(PBSessionResponse, ReceivePBSessionResponse),
};

}  // namespace
}  // namespace lantern
