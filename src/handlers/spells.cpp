// The constellation, the team spells and their training game.

#include "data/formations.h"
#include "data/red_points.h"
#include "data/red_rules.h"
#include "handlers/steps.h"
#include "model/red_enum.h"
#include "model/spell.h"
#include "model/team.h"
#include "net/messages/box.pb.h"
#include "net/messages/team.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

/// Why the training window shows its board.
enum TrainingCause { resumed, hit };

// Stores the constellation before checking its red point. The check runs as a side step, so an
// error in it is logged and can't undo what has been stored and shown.
void ReceivePBConstellationHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBConstellationHomeResponse>();
    if (Refused(*answer)) return;
    Session()->constellation = Kept(answer->info());
    IfOpen("ConstellationUI").Call("Receivehomeinfo");
    SideStep([] { Database::SetRedbool(RedEnum::MainConstellationBtn, Database::CheckConstellationUp()); });
}

void ReceivePBConstellationUpResponse(NetMessage& message) {
    const auto answer = message.To<PBConstellationUpResponse>();
    if (Refused(*answer)) return;
    Session()->constellation = Kept(answer->info());
    Unchecked("ConstellationUI").Call("Refreshinfo", answer->info().level());
    PlaySound("constellation");
}

void ReceivePBSpellActivateResponse(NetMessage& message) {
    // `Refused` stands first because it also shows the reason. With the tests swapped, a refusal
    // would go unmentioned whenever the window is closed.
    if (Refused(*message.To<PBSpellActivateResponse>()) || !IsOpen("SpellInfoUI")) return;
    Close("SpellInfoUI");
    Close("SpellInfoUI_ActivateUI");
}

void ReceivePBSpellLevelUpResponse(NetMessage& message) {
    const auto answer = message.To<PBSpellLevelUpResponse>();
    if (Refused(*answer)) return;
    IfOpen("SpellInfoUI").Call("ReceivePBSpellLevelUpResponse", answer->id());
    // This page is organised by formation, so the spell's id has to be turned into that of its
    // formation first.
    if (const auto page = IfOpen("SpellInfoUI_BaseUI"))
        page.Call("ShowInfo", Database::FindspellsFaZhenid(answer->id()));
    PlaySound("skillUp");
}

// Called only for its effect: `Refused` shows the reason if there is one. A success needs nothing
// more here.
void ReceivePBSpellTeamChangeResponse(NetMessage& message) {
    Refused(*message.To<PBSpellTeamChangeResponse>());
}

// Empties the session's spells as well as those of the player's current team, since the two are
// kept separately. `Spellreset` counts the resets accepted.
void ReceivePBSpellResetResponse(NetMessage& message) {
    if (Refused(*message.To<PBSpellResetResponse>())) return;
    const auto session = Session();
    const int team = session->player->team;
    session->SpellListInfo.Clear();
    // The team number may lie outside the list, for instance while no teams are loaded; then only
    // the session's own spells are cleared.
    if (session->teamListInfo.HasIndex(team)) session->teamListInfo[team]->spells.Clear();
    ++session->Spellreset;
}

void ReceivePBRefreshSpell(NetMessage& message) {
    const auto push = message.To<PBRefreshSpell>();
    if (Refused(*push)) return;
    // Merges by id: spells that the push doesn't mention keep their entry.
    for (const auto& spell : push->spells()) Session()->SpellListInfo.Set(spell.id(), SpellInfo::From(spell));
    IfOpen("FaZhenUI").Call("RefreshInfo");
}

// Reports the number of plays in every case, but shows the game only if the player is in the
// formation window or has asked to jump to the training. An answer fetched merely for the event
// book thus opens nothing.
void ReceivePBSpellHitPlayResponse(NetMessage& message) {
    const auto answer = message.To<PBSpellHitPlayResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    ReportEvent(EventSlot::training, answer->info().playnum());
    if (IsOpen("FaZhenUI")) {
        session->JumpToTrainingFlag = false;
    } else if (!session->JumpToTrainingFlag) {
        return;
    }
    const auto game = Share(answer, answer->info());
    // A game already under way goes straight to its board, marked as resumed; otherwise the start
    // page is shown.
    if (answer->info().isopen() != 0) return OpenWith("TrainingUI").Call("ShowTraining", game, resumed);
    OpenWith("TrainingUI").Call("ShowStart", game);
}

// As with the team change, only a refusal has a visible effect here.
void ReceivePBSpellHitStartResponse(NetMessage& message) {
    Refused(*message.To<PBSpellHitStartResponse>());
}

void ReceivePBSpellHitResponse(NetMessage& message) {
    const auto answer = message.To<PBSpellHitResponse>();
    // The refusal is tested first so that its reason is shown even with the window closed. The
    // sound below then plays only for a hit the player can see.
    if (Refused(*answer) || !IsOpen("TrainingUI")) return;
    IfOpen("TrainingUI").Call("ShowTraining", Share(answer, answer->info()), hit);
    PlaySound("skillDril");
}

// Taking the award leads back to the start page. The number of plays is reported again from this
// answer, so that the event book follows it.
void ReceivePBSpellHitAwardResponse(NetMessage& message) {
    const auto answer = message.To<PBSpellHitAwardResponse>();
    if (Refused(*answer)) return;
    ReportEvent(EventSlot::training, answer->info().playnum());
    IfOpen("TrainingUI").Call("ShowStart", Share(answer, answer->info()));
}

const HandlerTable handlers = {
    HANDLER(PBConstellationHomeResponse, ReceivePBConstellationHomeResponse),
    HANDLER(PBConstellationUpResponse, ReceivePBConstellationUpResponse),
    HANDLER(PBSpellActivateResponse, ReceivePBSpellActivateResponse),
    HANDLER(PBSpellLevelUpResponse, ReceivePBSpellLevelUpResponse),
    HANDLER(PBSpellTeamChangeResponse, ReceivePBSpellTeamChangeResponse),
    HANDLER(PBSpellResetResponse, ReceivePBSpellResetResponse),
    HANDLER(PBRefreshSpell, ReceivePBRefreshSpell),
    HANDLER(PBSpellHitPlayResponse, ReceivePBSpellHitPlayResponse),
    HANDLER(PBSpellHitStartResponse, ReceivePBSpellHitStartResponse),
    HANDLER(PBSpellHitResponse, ReceivePBSpellHitResponse),
    HANDLER(PBSpellHitAwardResponse, ReceivePBSpellHitAwardResponse),
};

}  // namespace
}  // namespace lantern
