// From the version check to a character.

#include "base/utf8.h"
#include "net/messages/login.pb.h"
#include "net/messages/player.pb.h"
#include "server/server.h"

namespace lantern::server {
namespace {

using namespace protobuf;

constexpr int onlyArea = 1;
constexpr char timeZone = 8;
constexpr int longestName = 12;

// These go to the client as the err of the session response, so the numbers are part of the
// protocol.
enum SessionError { accepted = 0, unknownToken = -1, otherAccount = -2, unknownArea = -3, staleLogin = -4 };

// Counts UTF-16 units, so a character outside the basic plane counts twice: twelve Chinese
// characters of the basic plane pass, seven emoji of two units each do not. Account names and
// character names share this rule.
bool IsName(const std::string& name) {
    return !name.empty() && Utf16Length(name) <= longestName;
}

// Only makes the account; its token stays empty until PreLogin logs it in.
void Register(Accounts& accounts, const PBPreRegistRequest& request, PBPreRegistResponse& response) {
    if (!IsName(request.account()) || request.password().empty()) return response.set_result("请输入账号和密码");
    if (accounts.Named(request.account())) return response.set_result("这个账号已被注册");
    accounts.Add(request.account(), request.password());
}

// An account that the client has saved should work after a restart too, so an unknown one is made on the spot.
void PreLogin(Accounts& accounts, const PBPreLoginRequest& request, PBPreLoginResponse& response) {
    if (!IsName(request.username()) || request.password().empty()) return response.set_result("请输入账号和密码");
    Account* known = accounts.Named(request.username());
    // An account made here gets the password of the request, so the log-in below succeeds and
    // brings its count to 1. A wrong password can fail only for a known account.
    Account& account = known ? *known : accounts.Add(request.username(), request.password());
    if (!accounts.LogIn(account, request.password())) return response.set_result("账号或密码错误");
    response.set_check(account.token);
}

// The second step: the token that PreLogin handed out as check comes back and is returned with the
// log-in count. Nothing is renewed here, and OpenSession expects both values again.
void Login(Accounts& accounts, int gamePort, const PBLoginRequest& request, PBLoginResponse& response) {
    const Account* account = accounts.WithToken(request.check());
    if (!account || account->name != request.account()) return response.set_result("登录已失效");
    response.set_session("127.0.0.1");
    response.set_port(gamePort);
    response.set_last(onlyArea);
    response.set_token(account->token);
    response.set_login(account->login);
    response.add_areas()->set_area(onlyArea);
}

// The first failing test decides the error, and the null test has to lead because the others read
// the account. The count must be that of the latest log-in: after a third one, a request that says
// 2 is stale.
SessionError Check(const Account* account, const PBSessionRequest& request) {
    if (!account) return unknownToken;
    if (account->name != request.account()) return otherAccount;
    if (request.area() != onlyArea) return unknownArea;
    return request.login() == account->login ? accepted : staleLogin;
}

void OpenSession(Accounts& accounts, Peer& peer, const PBSessionRequest& request, PBSessionResponse& response) {
    Account* account = accounts.WithToken(request.token());
    response.set_err(Check(account, request));
    // Past this line the account is not null, since Check accepts only one that was found.
    if (response.err() != accepted) return response.set_result("无法进入游戏");
    peer.account = account;
    response.set_game(onlyArea);
    // The pid stays unset for an account without a character, for which Create is still to come.
    if (account->character) response.set_pid(account->character->pid);
}

void Create(Accounts& accounts, Peer& peer, const PBCreateRequest& request, PBCreateResponse& response) {
    // The peer has an account only after OpenSession or a re-login has tied one to it.
    Account& account = Required(peer.account, "the peer's account");
    if (account.character) return response.set_result("这个账号已有角色");
    if (!IsName(request.name())) return response.set_result("名字应为一到十二个字");
    // Any role but 2 becomes 1, because LeadHero adds the role to an id and must land on a lead
    // hero. The pid is drawn after the checks, so a refused request uses none up; the first is
    // 10001.
    account.character = {.pid = accounts.NextPid(), .name = request.name(), .role = request.role() == 2 ? 2 : 1};
    response.set_pid(account.character->pid);
    response.set_account(account.name);
    response.set_name(account.character->name);
    response.set_role(account.character->role);
    response.set_area(onlyArea);
    response.set_game(onlyArea);
}

}  // namespace

void ServeLogin(Server& server, int presentation, int gamePort) {
    // Zero stands for this server's own port. It is settled before the login handler copies it.
    if (gamePort == 0) gamePort = server.Port();
    Accounts& accounts = server.accounts;
    server.Answer<PBVersionRequest, PBVersionResponse>([=](Peer&, const auto&, auto& response) {
        response.set_key({timeZone});
        response.set_littlegameopen(presentation);
    });
    server.Answer<PBPreRegistRequest, PBPreRegistResponse>(
        [&](Peer&, const auto& request, auto& response) { Register(accounts, request, response); });
    server.Answer<PBPreLoginRequest, PBPreLoginResponse>(
        [&](Peer&, const auto& request, auto& response) { PreLogin(accounts, request, response); });
    // The port is a local and is captured by copy, because the handler runs after this function
    // has returned. The accounts belong to the server, so a reference to them lasts.
    server.Answer<PBLoginRequest, PBLoginResponse>(
        [&, gamePort](Peer&, const auto& request, auto& response) { Login(accounts, gamePort, request, response); });
    server.Answer<PBAreaListRequest, PBAreaListResponse>(
        [](Peer&, const auto&, auto& response) { response.add_areas()->set_area(onlyArea); });
    // Without std::ref, bind_front would store a copy of the accounts, and sessions would not see
    // the log-ins made through the other handlers.
    server.Answer<PBSessionRequest, PBSessionResponse>(std::bind_front(OpenSession, std::ref(accounts)));
    server.Answer<PBCreateRequest, PBCreateResponse>(std::bind_front(Create, std::ref(accounts)));
    server.Answer<PBReLoginRequest, PBReLoginResponse>([&](Peer& peer, const auto& request, auto& response) {
        // The token is looked up but not renewed. An unknown one also unties the peer from the
        // account it had.
        peer.account = accounts.WithToken(request.token());
        if (!peer.account) return response.set_result("登录已失效");
        response.set_token(request.token());
    });
}

}  // namespace lantern::server
