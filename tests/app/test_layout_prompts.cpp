// The prompts the map commands build from the toolkit's text, password and
// choice dialogs, checked as they open: their messages (the longest the
// program gives) and values show whole.
#include "scriptedmapfixture.h"

#include "app/search.h"
#include "tests/dialogs/layoutexpect.h"

#include <functional>

namespace {

using LayoutPromptTest = ScriptedMapTest;

TEST_F(LayoutPromptTest, PromptsShowTheirTextWhole) {
    const struct {
        const char *name;
        std::function<void(MyMap *map, MySit *sit)> open;
    } prompts[] = {
        {"Hex value prompt (port usage 63)",
         [](MyMap *map, MySit *sit) {
             sit->SetPortUsage(63);
             Command<&MyMap::CmPortUsage>(map);
         }},
        {"Hex value prompt (harassment hits)", [](MyMap *map, MySit *) { Command<&MyMap::CmHarassmentHits>(map); }},
        {"Password prompt (hide combat markers)",
         [](MyMap *map, MySit *) {
             CMV = 1;
             map->CmToggleCombatMarkers();
         }},
        {"Password prompt (show combat markers)",
         [](MyMap *map, MySit *) {
             CMV = 0;
             map->CmToggleCombatMarkers();
         }},
        {"Search prompt (hex)", [](MyMap *map, MySit *) { map->CmSearch(SEARCH_HEX); }},
        {"Search prompt (city)", [](MyMap *map, MySit *) { map->CmSearch(SEARCH_CITY); }},
        {"Search prompt (unit)", [](MyMap *map, MySit *) { map->CmSearch(SEARCH_UNIT); }},
        {"Nationality choice", [](MyMap *map, MySit *) { map->CmConvertNationality(SIDE_AXIS); }},
    };
    for (const auto &p : prompts)
        wxTEST_DIALOG(p.open(map, Sit()), ExpectLaidOut(p.name));
}

}  // namespace
