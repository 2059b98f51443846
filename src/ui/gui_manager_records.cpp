// The record stack, which leads back from window to window.

#include "core/game_manager.h"
#include "net/tcp_connect.h"
#include "ui/gui_manager.h"

namespace lantern {

using enum GUIRecordType;

void GUIManager::AddRecord(const std::string& name) {
    auto record = std::make_shared<GuiRecord>(GuiRecord{name});
    // The name is read from the new record, since `name` may refer to the very record that is
    // removed here. Adding A to [A, B] gives [B, A], so a window has one record at most.
    DeleteSingleRecord(record->uiName);
    openQueue.Add(std::move(record));
}

void GUIManager::DeleteSingleRecord(const std::string& name) {
    openQueue.RemoveIf([&](const auto& record) { return record->uiName == name; });
}

void GUIManager::SetRecordType(const std::string& name, GUIRecordType type) {
    if (type == RECORD_NONE) return DeleteSingleRecord(name);
    for (const auto& record : openQueue) {
        if (record->uiName == name) record->recordType = type;
    }
}

void GUIManager::DeleteRecord(const std::string& self) {
    if (openQueue.empty()) return GoHome();
    if (openQueue.Last()->uiName == self) DeleteSingleRecord(self);
}

// Takes records off the top until one decides. On [A, B], both RECORD_MAIN, closing B drops B and
// reaches A, which is opened again unless it is open. A RECORD_SUB record of `self` is dropped and
// ends the search; one of another window is dropped and its name replaces `self`.
void GUIManager::OpenRecord(std::string self) {
    while (!openQueue.empty()) {
        // This is a copy because the record is deleted below while its name and type are still
        // needed.
        const GuiRecord top = *openQueue.Last();
        if (top.uiName != self && top.recordType == RECORD_MAIN) {
            if (IsWindowOpen(top.uiName)) return;
            DeleteSingleRecord(top.uiName);
            OpenWindow(top.uiName);
            return;
        }
        DeleteSingleRecord(top.uiName);
        if (top.recordType != RECORD_SUB) continue;
        if (top.uiName == self) return;
        self = top.uiName;
    }
    if (TcpConnect::Instance().CurNetState == NetState::WORKING) GoHome();
}

void GUIManager::GoHome() {
    if (IsWindowOpen(homeWindow)) return;
    if (GameManager::Instance().Status() == GameStatus::HOME) {
        OpenWindow(homeWindow);
    } else {
        CloseAllUI();
        GameManager::Instance().SwitchThroughChange(GameStatus::HOME);
    }
}

}  // namespace lantern
