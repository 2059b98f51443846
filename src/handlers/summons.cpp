// The boxes that heroes are drawn from.

#include "handlers/steps.h"
#include "net/messages/box.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

using Draw = std::shared_ptr<PBBoxOpenResponse>;

/// The type of a draw from the dear box, and that box's place in the list.
constexpr int dearDraw = 2;
/// The draw that has an effect window of its own.
constexpr int showcaseDraw = 11;
// Both RefreshBoxes and ReceivePBBoxOpenResponse compare with this size. A draw of 10 heroes
// counts as big; one of 2 to 9 refreshes the coins at most and opens no window.
constexpr int heroesOfBigDraw = 10;

// The lists are kept even when nobody waits for them; only a WaitingState of "GetCardUI" leads on
// to the window. A refused answer leaves the kept lists as they were and just lifts the waiting
// window.
void ReceivePBBoxHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBBoxHomeResponse>();
    const auto session = Session();
    const bool awaited = session->WaitingState == "GetCardUI";
    if (Refused(*answer)) {
        if (awaited) Close("WaitingUI");
        return;
    }
    session->boxes = Kept(answer->boxes());
    session->wishs = Kept(answer->wishs());
    if (!awaited) return;
    // This comes before the fill, which goes through IfOpen and would be skipped while the window
    // is closed.
    if (!IsOpen("GetCardUI")) Open("GetCardUI");
    if (const auto window = IfOpen("GetCardUI")) {
        window.Call("ShowGetCardHomeinfo", session->boxes);
        window.Call("ShowBoxWishHeroInfo", answer);
        Close("WaitingUI");
        Close("MainBtnUI");
    }
}

// Renews the box window behind the drawn heroes. The showcase draw is left out entirely, and the
// other draws drop out step by step below, so the order of the returns decides how much is
// refreshed.
void RefreshBoxes(GameData& session, const Draw& draw) {
    const auto window = IfOpen("GetCardUI");
    if (!window || draw->type() == showcaseDraw) return;
    window.Call("RefreshCoin");
    const bool single = draw->heros_size() == 1;
    if (!single && draw->heros_size() < heroesOfBigDraw) return;

    const auto box = lua::ToTable(Share(draw, draw->boxinfo()));
    window.Call("Showshowmodelinfo", draw->type(), box);
    // Past this point come big draws of whatever type, and single draws of type 2 only.
    if (single && draw->type() != dearDraw) return;
    // dearDraw serves as an index here, so the list needs at least three boxes. The kept box is
    // changed in place, and its free time then agrees with the draw without a new home request.
    if (single && session.boxes && session.boxes->HasIndex(dearDraw)) {
        (*session.boxes)[dearDraw]->set_freetime(draw->boxinfo().freetime());
    }
    window.Call("SethighGetCardinfo", box);
}

/// The two windows that can show a draw have different names for the function.
void ShowDrawn(GameData& session, const Draw& draw, const auto& heroes, const char* asEffect, const char* asModels) {
    const bool showcase = draw->type() == showcaseDraw;
    if (showcase) session.curGetCardHeros = Kept(draw->heros());
    // The heroes were put into curGetCardHeros just above, so they are kept whichever of the two
    // windows shows them.
    if (showcase && session.GetCardBoo) return OpenUnlessOpen("CardFxUI").Call(asEffect, heroes, draw->type(), draw);
    // Asked before the window is opened, since afterwards a first draw could not be told from a
    // repeated one. Only a repeated draw needs its buttons enabled again.
    const bool drawnAgain = IsOpen("ShowBoxModelUI");
    OpenUnlessOpen("ShowBoxModelUI").Call(asModels, heroes, draw->type(), draw);
    if (drawnAgain && !showcase) IfOpen("ShowBoxModelUI").Call("BtnClickEnabled", true);
}

// One hero is passed on as its bare key, while ten or more go as a Lua table of the whole list;
// the two functions named in each call expect these different forms.
void ReceivePBBoxOpenResponse(NetMessage& message) {
    const auto answer = message.To<PBBoxOpenResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    session->CurGetCardState = answer->type();
    RefreshBoxes(*session, answer);
    if (answer->heros_size() == 1) {
        ShowDrawn(*session, answer, answer->heros(0).key(), "ReciveoneHero", "ShowOneInfo");
    } else if (answer->heros_size() >= heroesOfBigDraw) {
        ShowDrawn(*session, answer, lua::ToTable(Share(answer, answer->heros())), "RecivetenHero", "ShowtenInfo");
    }
}

void ReceivePBBoxSelectHeroResponse(NetMessage& message) {
    const auto answer = message.To<PBBoxSelectHeroResponse>();
    if (Refused(*answer)) return;
    IfOpen("GetCardUI").Call("ShowBoxWishInfo", answer);
    IfOpen("ShowBoxWishHeroUI").Call("ShowBoxSelectHeroInfo", answer);
}

const HandlerTable handlers = {
    HANDLER(PBBoxHomeResponse, ReceivePBBoxHomeResponse),
    HANDLER(PBBoxOpenResponse, ReceivePBBoxOpenResponse),
    HANDLER(PBBoxSelectHeroResponse, ReceivePBBoxSelectHeroResponse),
};

}  // namespace
}  // namespace lantern
