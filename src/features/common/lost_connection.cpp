/*
 * Asks the player what to do about a lost connection: the confirm button leads back to the login,
 * and any other answer drops the TCP connection.
 */
#include "features/common/lost_connection.h"

#include "core/game_manager.h"
#include "data/texts.h"
#include "net/tcp_connect.h"
#include "ui/window_calls.h"

namespace lantern::CommonFunManager {

void DropConnect() {
    constexpr int connectionLostText = 307;
    ShowMessageBox(MsgBoxStyle::SELECT, MessageText(connectionLostText), [](int button) {
        if (button == MsgBoxButton::confirmbtn) {
            GameManager::Instance().backToLogin();
        } else {
            TcpConnect::Instance().DropConnect();
        }
    });
}

}  // namespace lantern::CommonFunManager
