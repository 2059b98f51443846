#pragma once

#include "model/record.h"

namespace protobuf {
class PBAreaInfo;
class PBAreaUser;
}  // namespace protobuf

namespace lantern {

/// The session's way from the login server to a character.
struct LoginFields {
    Absentable<std::string> account;
    Absentable<std::string> password;  ///< as typed at registration
    Absentable<std::string> token;
    Absentable<std::string> session;  ///< the game server's host
    int sessionId = 0;
    int port = 0;
    int64_t ssid = 0;
    int last = 0;  ///< the area played last
    int state = 0;
    int login = 0;
    int select = 0;  ///< the area chosen
    int pid = 0;
    int game = 0;  ///< the game server's number
    Held<protobuf::PBAreaInfo> selArea;
    HeldList<protobuf::PBAreaUser> areaUser;  ///< the account's characters
    HeldList<protobuf::PBAreaInfo> areaInfo;
    Absentable<std::string> name;  ///< of a character just created
    int role = 0;                  ///< likewise
    int newRole = 0;               ///< 1 when the character was created in this session
    bool openingBattleStarted = false;

    /// Points `selArea` at the area `select`, if the list has it.
    void SetArea();
    /// Offers the areas from 9901 on when there are any, and else all.
    void SetAreaList(const HeldList<protobuf::PBAreaInfo>& areas);
};
BOOST_DESCRIBE_STRUCT(LoginFields, (),
                      (account, password, token, session, sessionId, port, ssid, last, state, login, select, pid, game,
                       selArea, areaUser, areaInfo, name, role, newRole))

}  // namespace lantern
