/*
 * Brings a test into the city in two stages, on top of HandlerTest: Arrive enters and takes hold
 * of the controller, Settle then steps the frames that loading needs and drops the requests sent
 * so far.
 */
#pragma once

#include "city/city.h"
#include "city/controllers.h"
#include "core/game_manager.h"
#include "support/engine/hands.h"
#include "support/game/city.h"
#include "support/game/handler_test.h"

namespace lantern {

inline constexpr int framesToLoad = 4;

class CityTest : public HandlerTest {
protected:
    CityTest() {
        town::AddContent(windows);
        windows.AddRecorder("LoadingUI");
        windows.AddRecorder("MainBtnUI");
        lua.Run("manager = GameManager.Instance");
    }

    /// Enters the city and creates the controller, whose avatar is still loading.
    void Arrive() {
        town::Enter();
        lua.Run("manager:CreateCityObj()");
        control = City::Instance().Controller();
    }
    void Settle() {
        Arrive();
        StepFrames(framesToLoad);
        TakeRequests();
    }
    Vec3 Place() const { return control->PlayerAgent->Object().Position(); }
    static std::string PlateOf(const Ref<PlatedFigure>& figure) { return figure->title->name->text; }

    // Turns false once the city is left, so call Arrive again for the next visit.
    Ref<CityControl> control;
};

}  // namespace lantern
