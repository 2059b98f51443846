#pragma once

namespace lantern::CommonFunManager {

/// Tells the player that the connection is lost. Confirming returns to the log-in; cancelling tries to reconnect.
void DropConnect();

}  // namespace lantern::CommonFunManager
