// The prompts the air commands build from the toolkit's choice and text
// dialogs, checked as they open with the longest entries the program gives
// them: the escort's and the interceptors' target lists and the bombing
// strength.
#include "tests/dialogs/airfixture.h"
#include "tests/dialogs/layoutexpect.h"

#include "model/gamestate.h"
#include "model/missions.h"

#include <functional>

namespace {

using AirPromptLayoutTest = AirOpsTest;

TEST_F(AirPromptLayoutTest, AirPromptsShowTheirTextWhole) {
    // The two missions with the longest names that a list may offer.
    const int longest[] = {MISSION_STRAT_RAIL, MISSION_GENERAL_TACTICAL};
    const struct {
        const char *name;
        std::function<void()> open;
    } prompts[] = {
        {"Escort target choice",
         [&] {
             for (int m : longest)
                 Sit()->InsertCounter(Flying(Plane(), m));
             Select({Flying(Plane(AIR_FIGHTER), MISSION_ESCORT)});
             map->CmAssignMission();
         }},
        {"Air combat target choice",
         [&] {
             for (int m : longest)
                 Sit()->InsertCounter(Flying(Plane(AIR_BOMBER, 10, SIDE_ALLIED), m));
             Select({Flying(Plane(AIR_FIGHTER), MISSION_INTERCEPT)});
             map->CmFightAirCombat();
         }},
        {"Bombing strength prompt",
         [&] {
             Phase = PHASE_COMBAT;
             Sit()->SetAirTarget(1);
             Select({Flying(Plane(), MISSION_STRAT_RAIL)});
             map->CmResolveBombing();
         }},
    };
    for (const auto &p : prompts) {
        wxTEST_DIALOG(p.open(), ExpectLaidOut(p.name));
        DropSelection();
        Sit()->DeleteCounters();
    }
}

}  // namespace
