// What the forces amount to: side statistics, the losses report and the
// stack report of the selected hex; and the two resets of all units to the
// RE sizes and ZOCs of the game rules.
#include "mapview/mymap.h"

#include "model/aecname.h"
#include "model/airunit.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/pts.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/msgdlg.h>

#include <cstdio>
#include <string>

namespace {

// The text is read as ISO-8859-1 bytes and shown in an information box.
void ShowReport(const std::string &text) {
    wxMessageBox(wxString(text.c_str(), wxConvISO8859_1), "HXM", wxOK | wxICON_INFORMATION);
}

bool AskYes(const char *question) { return wxMessageBox(question, "HXM", wxYES_NO | wxICON_QUESTION) == wxYES; }

// Sum of one side's values over every entry of a loss table.
int TotalLosses(const LossTable &table, int side) {
    int sum = 0;
    // Walks every year, month and slot of the table and adds only the given side's column. An
    // empty table gives 0.
    for (const auto &year : table)
        for (const auto &month : year)
            for (const auto &slot : month)
                sum += slot[side];
    return sum;
}

// The normal and out-of-supply ZOC rule values of a unit size; false for a
// size the rules give no ZOC values.
bool ZOCRulesOf(int size, int *normal, int *outOfSupply) {
    // The caller reads a rule value of 2 as full ZOC and 1 as reduced ZOC; any other value leaves
    // both flags off.
    switch (size) {
    case SIZE_REGIMENT: *normal = RegimentZOC, *outOfSupply = U2RegimentZOC; return true;
    case SIZE_BRIGADE: *normal = BrigadeZOC, *outOfSupply = U2BrigadeZOC; return true;
    case SIZE_DIVISIONAL_GRP: *normal = DivGrpZOC, *outOfSupply = U2DivGrpZOC; return true;
    case SIZE_DIVISION: *normal = DivisionZOC, *outOfSupply = U2DivisionZOC; return true;
    case SIZE_CORPS: *normal = CorpsZOC, *outOfSupply = U2CorpsZOC; return true;
    default: return false;
    }
}

}  // namespace

// Totals one side's counters over ForEachCounter, with ground units and air groups counted
// separately; other kinds are skipped. The label is Axis for side 0 and Allied for any other
// value.
void MyMap::CmStatistics(int side) {
    int ground = 0, gAttack = 0, gDefence = 0, gAA = 0;
    int air = 0, aAttack = 0, aDefence = 0, tactical = 0, strategic = 0;
    ForEachCounter([&](int, int, Counter *k) {
        if (k->GetSide() != side)
            return;
        if (k->GetKind() == CNT_UNIT) {
            ++ground;
            gAttack += k->GetAttack();
            gDefence += k->GetDefense();
            gAA += k->GetAA();
        } else if (k->GetKind() == CNT_AIRUNIT) {
            auto *a = static_cast<MyAirUnit *>(k);
            ++air;
            aAttack += a->GetAttack();
            aDefence += a->GetDefense();
            tactical += a->GetTacticalBombing();
            strategic += a->GetStrategicBombing();
        }
    });
    // If the text ever grows longer than 1024 bytes, snprintf cuts it off.
    char text[1024];
    snprintf(text, sizeof text,
             "%s Statistics:\n\n"
             "Number of ground units: %d\nTotal attack strength: %d\nTotal defence strength: %d\n"
             "Total AA strength: %d\n\n"
             "Number of air groups: %d\nTotal attack strength: %d\nTotal defence strength: %d\n"
             "Total tactical bombing strength: %d\nTotal strategic bombing strength: %d\n",
             side == 0 ? "Axis" : "Allied", ground, gAttack, gDefence, gAA, air, aAttack, aDefence, tactical,
             strategic);
    ShowReport(text);
}

// Ignores its argument and reports both sides. For each side it shows this turn's entry and the
// total over the whole tables, for non-isolated and isolated losses alike.
void MyMap::CmLosses(int) {
    std::string text;
    for (int side = SIDE_AXIS; side <= SIDE_ALLIED; ++side) {
        // A date beyond the tables has no entry: nothing lost there.
        const int *now = CurrentLossEntry(side, 0);
        const int *nowIsolated = CurrentLossEntry(side, 1);
        char part[512];
        snprintf(part, sizeof part,
                 "%s this turn losses:\nNon-isolated: %d\nIsolated: %d\n\n%s total losses:\nNon-isolated: "
                 "%d\nIsolated: %d%s",
                 side == SIDE_AXIS ? "Axis" : "Allied", now ? *now : 0, nowIsolated ? *nowIsolated : 0,
                 side == SIDE_AXIS ? "Axis" : "Allied", TotalLosses(losses, side),
                 TotalLosses(isolatedLosses, side), side == SIDE_AXIS ? "\n\n\n" : "");
        // The Axis part ends in three newlines, so the Allied part starts after blank lines.
        text += part;
    }
    ShowReport(text);
}

// The hex stack and the selection chain are summed together: units, attack, AA and RE, plus the
// points of defence and AA markers. Defence is CalcDefenceStrength for the hex plus the defence
// marker points.
void MyMap::CmStackInfo() {
    if (!IsCurHexValid()) {
        wxMessageBox("Select hex first!", "HXM", wxOK);
        return;
    }
    MySit *sit = GetSit(cur.x, cur.y);
    int units = 0;
    float attack = 0, aa = 0, re = 0, defenceMarkers = 0;
    auto count = [&](Counter *head) {
        for (Counter *k = head; k; k = k->GetNext()) {
            if (k->GetKind() == CNT_UNIT) {
                ++units;
                attack += k->GetAttackStrength();
                aa += k->GetAAStrength();
                re += k->GetRE();
            } else if (k->GetKind() == CNT_PTS) {
                auto *p = static_cast<MyPts *>(k);
                if (p->GetType() == PTS_DEFENCE)
                    defenceMarkers += p->GetPoints();
                else if (p->GetType() == PTS_AA)
                    aa += p->GetPoints();
            }
        }
    };
    count(sit->GetStack());
    count(LineSelected);
    const float defence = CalcDefenceStrength(cur.x, cur.y) + defenceMarkers;

    float artilleryRE = 0, normalRE = 0;
    // The artillery comparison looks only at the hex stack, not at the selection. For example, 2
    // artillery RE against 1.5 normal RE turns the note on. Units that are neither artillery nor
    // counted as normal RE weigh on neither side.
    for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
        if (k->GetKind() != CNT_UNIT)
            continue;
        auto *u = static_cast<MyUnit *>(k);
        if (u->IsArtillery())
            artilleryRE += u->GetRE();
        else if (u->CountsAsNormalRE())
            normalRE += u->GetRE();
    }
    const bool moreArtillery = artilleryRE > normalRE;

    char text[1024];
    snprintf(text, sizeof text,
             "Stack info:\n\n%d units, %.1f RE's\nAttack strength:\t%.2f %s\nDefence strength:\t%.2f\n"
             "AA strength:\t%.2f\n\nAECA:\t%s\nAECD:\t%s\nATEC:\t%s\n\n%s",
             units, re, attack, moreArtillery ? " or less (see note below)" : "", defence, aa,
             aec2name(sit->GetAECA(LineSelected)), aec2name(sit->GetAECD(LineSelected)),
             aec2name(sit->GetATEC(LineSelected)),
             moreArtillery ? "NOTE: more artillery RE's than normal RE's. Attack strength\n"
                             "will be less than shown above unless more non-artillery units\n"
                             "from other hexes participate the attack."
                           : "");
    ShowReport(text);
}

// Sets every ground unit's custom RE to its standard RE, first in the selection chain and then on
// every hex.
void MyMap::CmAllREsToDefault() {
    if (!AskYes("This will set RE sizes of all units to the values\ndefined in Options->Rules->General. If you "
                "have\ndefined custom RE sizes for any units you will\nlose that information.\n\nDo you really "
                "want to set RE sizes of ALL units\nto their default values?"))
        return;
    auto reset = [this](Counter *k) {
        if (k->GetKind() != CNT_UNIT)
            return;
        auto *u = static_cast<MyUnit *>(k);
        // GetCustomRE2 is compared before and after, so resetting a unit that already holds its
        // standard value does not mark the game modified.
        const int before = u->GetCustomRE2();
        u->SetCustomRE(u->GetStandardRE());
        if (u->GetCustomRE2() != before)
            modified = 1;
    };
    for (Counter *k = LineSelected; k; k = k->GetNext())
        reset(k);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            for (Counter *k = GetSit(c, r)->GetStack(); k; k = k->GetNext())
                reset(k);
}

// Each ground unit whose size has rule values gets its four ZOC flags from them. For example, a
// brigade with BrigadeZOC 1 and U2BrigadeZOC 2 ends with reduced ZOC and full out-of-supply ZOC.
// Units of other sizes keep their flags.
void MyMap::CmAllZOCsToDefault() {
    if (!AskYes("This will set ZOC settings of all units to the value\nthat has been defined in "
                "Options->Rules->General.\nIf you have defined custom ZOC settings for any units\nyou will lose "
                "that information.\n\nDo you really want to set ZOC's of ALL units\nto their default values?"))
        return;
    ForEachCounter([this](int, int, Counter *k) {
        int normal, outOfSupply;
        if (k->GetKind() != CNT_UNIT || !ZOCRulesOf(k->GetSize(), &normal, &outOfSupply))
            return;
        auto *u = static_cast<MyUnit *>(k);
        // The whole flag word is compared, so modified is set only when at least one flag really
        // changed.
        const uint32_t before = u->GetFlagWord();
        u->SetHasZOC(normal == 2);
        u->SetReducedZOC(normal == 1);
        u->SetOutOfSupplyZOC(outOfSupply == 2);
        u->SetOutOfSupplyReducedZOC(outOfSupply == 1);
        if (u->GetFlagWord() != before)
            modified = 1;
    });
}
