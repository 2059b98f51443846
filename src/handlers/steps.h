#pragma once

// All that a topic file of handlers needs besides its messages and records. docs/handlers.md shows how they read.

#include <memory>
#include <string>
#include <utility>

#include "base/log.h"
#include "battle/fight_type.h"
#include "core/game_state.h"
#include "data/event_book.h"
#include "data/session.h"
#include "handlers/message_receive.h"
#include "model/from_message.h"
#include "net/message_fields.h"
#include "net/messages/common.pb.h"
#include "net/send/message_send.h"
#include "platform/lua/tables.h"
#include "ui/window_calls.h"

namespace protobuf {
class PBRecordInfo;
}

namespace lantern {

/// The entries of an answer, as `Share` hands them on.
using SharedEntries = List<std::shared_ptr<protobuf::IntIntEntry>>;

/// Whether the server has refused the request. Its reason is then shown as a note.
template <class Answer>
bool Refused(const Answer& answer) {
    if (answer.result().empty()) return false;
    ShowNote(answer.result());
    return true;
}

/// Runs a check or another side step of a handler: a red point, an event-book slot, an offer, an effect. Should it
/// fail, its error is logged as a handler's would be and the handler goes on, so that what the message carries is
/// stored and shown whatever a check says. The storing itself never runs here.
template <class Step>
void SideStep(Step&& step) {
    Guarded(handlerError, std::forward<Step>(step));
}

/// For follow-up requests.
inline MessageSend& Server() {
    return MessageSend::Instance();
}

void PlaySound(const std::string& name);

/// As `ShowRewards`, for answers in which the keys 1 and 2 stand for the items 501 and 502. It rewrites the entries
/// themselves, so a script that gets the answer afterwards sees the new keys.
void ShowRemappedRewards(const SharedEntries& rewards);

/// Writes the slot of the event book, and tells the main screen as a side step.
void ReportEvent(EventSlot slot, int left, bool type = true);

/// The first of the windows that is open. Without one, calls to the answer are skipped.
WindowScript FirstOpen(std::initializer_list<const char*> windows);

/// Closes the window that waits for an answer.
void EndWaiting();

/// The session knows the encouragements bought for one play at a time.
void KeepEncouragements(FightType play, int count);

bool InState(GameStatus status);
/// Through `CHANGE`.
void SwitchTo(GameStatus status);
void SwitchTo(SpecialUIs scene);

/// Makes a fight that the server has computed the session's next replay; `SwitchTo(GameStatus::ARENA)` plays it.
void KeepReplay(FightType type, int win, const protobuf::PBRecordInfo& record,
                const google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>& rewards = {});
/// The `win` of a replay that is always shown as won.
inline constexpr int won = 1;

}  // namespace lantern
