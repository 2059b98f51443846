/*
 * Builds the requests that take a player from the version check into the game, filling them mostly
 * from the shared session record. Those meant for the login server open a fresh connection first,
 * and the session and re-login requests do the same toward the game server. The create and player
 * requests open none and use whatever connection is up, so a session or re-login request has to
 * succeed before them. Session fields are read while a request is built, so they must be filled in
 * by then.
 */
#include "assets/patch.h"
#include "data/session.h"
#include "net/messages/login.pb.h"
#include "net/messages/player.pb.h"
#include "net/send/message_send.h"
#include "net/tcp_connect.h"
#include "platform/device/identity.h"

namespace lantern {
namespace {

bool ConnectToLoginServer() {
    auto& connection = TcpConnect::Instance();
    return connection.Connect(connection.settings.loginHost, connection.settings.loginPort);
}

// The record's `session` field serves as the host here, next to its port; `sessionId`, which the
// player request sends, is a separate field.
bool ConnectToGameServer() {
    return TcpConnect::Instance().Connect(Session()->session, Session()->port);
}

}  // namespace

bool MessageSend::SendVersionRequest() {
    protobuf::PBVersionRequest request;
    request.set_version(StoredVersion());
    // A failed connect ends the expression, so nothing is sent and the caller gets false.
    return ConnectToLoginServer() && Send(request);
}

bool MessageSend::SendPreRegistRequest(const std::string& account, const std::string& password, int type) {
    Database::OnEnterGame();
    Session()->account = account;
    Session()->password = password;

    protobuf::PBPreRegistRequest request;
    request.set_type(type);
    request.set_account(account);
    request.set_password(password);
    return ConnectToLoginServer() && Send(request);
}

bool MessageSend::SendPreLoginRequest(const std::string& account, const std::string& password) {
    Database::OnEnterGame();
    Session()->account = account;

    protobuf::PBPreLoginRequest request;
    request.set_username(account);
    // Unlike in pre-registration, the password goes into the request alone and is not noted in the
    // session.
    request.set_password(password);
    return ConnectToLoginServer() && Send(request);
}

bool MessageSend::SendLoginRequest() {
    // The account and token are read after this call, so they must still be in the session when it
    // returns.
    Database::OnEnterGame();

    protobuf::PBLoginRequest request;
    request.set_account(Session()->account);
    request.set_check(Session()->token);
    request.set_version(StoredVersion());
    request.set_other(origin.other);
    request.set_platform(origin.platform);
    request.set_checkplatform(origin.checkPlatform);
    request.set_devicemodel(DeviceModel());
    request.set_deviceid(DeviceId());
    return ConnectToLoginServer() && Send(request);
}

bool MessageSend::SendAreaListRequest() {
    protobuf::PBAreaListRequest request;
    request.set_account(Session()->account);
    request.set_token(Session()->token);
    return ConnectToLoginServer() && Send(request);
}

bool MessageSend::SendSessionRequest() {
    protobuf::PBSessionRequest request;
    request.set_area(Session()->select);
    request.set_account(Session()->account);
    request.set_login(Session()->login);
    request.set_token(Session()->token);
    return ConnectToGameServer() && Send(request);
}

bool MessageSend::SendReLoginRequest() {
    protobuf::PBReLoginRequest request;
    request.set_token(Session()->token);
    request.set_game(Session()->game);
    return ConnectToGameServer() && Send(request);
}

bool MessageSend::SendCreateRequest(const std::string& name, int role) {
    protobuf::PBCreateRequest request;
    request.set_account(Session()->account);
    request.set_name(name);
    request.set_role(role);
    request.set_area(Session()->select);
    request.set_login(Session()->login);
    // Connecting here would replace the connection that the session request opened.
    return Send(request);
}

void MessageSend::SendPlayerRequest() {
    protobuf::PBPlayerRequest request;
    request.set_pid(Session()->pid);
    request.set_session(Session()->sessionId);
    request.set_ssid(Session()->ssid);
    request.set_token(Session()->token);
    Send(request);
}

}  // namespace lantern
