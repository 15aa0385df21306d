// Ground combat against the selected hex: both sides' strengths, the odds
// and the die modifier, reported (Combat Info) or resolved through the
// Resolve Combat dialog, with a report note left in the hex.
#include "mapview/mymap.h"
#include "rules/combat.h"
#include "model/crt.h"
#include "rules/dice.h"

#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/note.h"
#include "model/sit.h"
#include "model/unittypes.h"
#include "model/missions.h"

#include <wx/msgdlg.h>

#include <cstdlib>

namespace {

const float MAX_ODDS = 999;

// A die typed into the dialog; 0 for a text without a number.
int typed_die(const std::string &text) {
    // strtol reads only a leading number, so "4x" gives 4. Values outside 0 to 6, such as 7,
    // become 0, which the caller then rejects as an illegal roll.
    const long v = strtol(text.c_str(), nullptr, 10);
    return v < 0 || v > 6 ? 0 : (int)v;
}

const char *side_word(int side) { return side == SIDE_AXIS ? "Axis" : "Allied"; }

}  // namespace

// With info nonzero, only a report of strengths, odds and the results for rolls 1 to 6 is shown,
// and nothing changes. Otherwise the phasing player resolves the combat through a dialog that can
// overwrite the odds and the die modifier.
void MyMap::ResolveCombat(int info) {
    if (!CMV) {
        ShowHxmMessage("Combat markers are hidden, so this command is disabled.\n\n"
             "Select 'View->Show Combat Markers' to unhide combat markers.");
        return;
    }
    if (!IsCurHexValid() || !GetSit(cur.x, cur.y)->IsTarget()) {
        ShowHxmMessage("Select hex that is being attacked first!\n\n"
             "You need to order your units to attack before you can\n"
             "resolve combat. Do this by moving your units towards\n"
             "the desired target hex from any adjacent hex.");
        return;
    }
    UnselectAllUnits();
    const int c = cur.x, r = cur.y;
    MySit *sit = GetSit(c, r);

    CombatTotals t;
    t.defence = CalcDefenceStrength(c, r);
    // Each on-map neighbour adds the attack of its units aimed across the side it shares with this
    // hex.
    for (int dir : CombatDirs) {
        int nc, nr;
        if (GetAdjacentHex(dir, c, r, &nc, &nr) && IsOnMap(nc, nr))
            t.attack += CalcHexAttack(nc, nr, OppositeDir(dir));
    }
    t.groundSupport = CalcGSPoints(c, r);
    t.airDefence = CalcDASPoints(c, r);
    const int w = GetHexWeather(c, r);
    // Mud and snow halve ground support and defensive air support; winter leaves them whole.
    if (w == WEATHER_MUD || w == WEATHER_SNOW) {
        t.groundSupport *= 0.5f;
        t.airDefence *= 0.5f;
    }
    t.otherAttack = (float)SumAttackPoints(c, r);
    t.otherDefence = (float)SumDefensePoints(c, r);
    // A unit defence under 0.01 gives odds of 9 instead of a near-zero division. The negated
    // comparison also caps NaN at MAX_ODDS. For example, a total attack of 12 against a total
    // defence of 4 gives 3.
    float odds = t.defence < 0.01f ? 9.0f : t.TotalAttack() / t.TotalDefence();
    if (!(odds <= MAX_ODDS))
        odds = MAX_ODDS;

    std::string why;
    int m = CalcTerrainDieMod(c, r, &why);
    const int raw = CalcRawAECA(c, r);
    const int atec = sit->GetATEC(nullptr);
    const int aecd = GetTerrainAEC(c, r, sit->GetAECD(nullptr));
    // Antitank effects stand in for the armour defence when they are the
    // better of the two against armour that works.
    if ((raw == AEC_FULL || raw == AEC_HALF) && atec != AEC_NONE && (aecd == AEC_NONE || atec <= aecd)) {
        const int k = atec2diemod(atec);
        m -= k;
        if (k)
            why += StrPrintf(", ATEC: %d", -k);
    } else {
        const int k = aecd2diemod(aecd);
        m -= k;
        if (k)
            why += StrPrintf(", AECD: %d", -k);
    }
    // The attacker's bonus uses the class after terrain and weather, so armour attacking into
    // forest or mud adds nothing.
    const int aeca = aeca2diemod(GetTerrainAEC(c, r, raw));
    m += aeca;
    if (aeca)
        why += StrPrintf(", AECA: +%d", aeca);
    if (HasEngineerBonus(c, r)) {
        m += 1;
        why += StrPrintf(", Engineers: +%d", 1);
    }

    float artilleryRE, otherRE;
    CalcArtilleryRE(c, r, &artilleryRE, &otherRE);
    // This is only a warning; the strengths stay as computed.
    if (artilleryRE - otherRE > 0.01f)
        ShowHxmMessage(StrPrintf("WARNING:\nThere are %.1f artillery RE's attacking but only %.1f non-artillery RE's attacking,\n"
                       "pre-calculated attack strength is incorrect (see rule 14B).",
                       artilleryRE, otherRE),
             wxICON_INFORMATION);

    if (info) {
        std::string text = StrPrintf("Attacker strength:\t%.2f\nAir support:\t%.2f\nOther support:\t%.2f\nTotal:\t\t%.2f\n\n"
                                     "Defender strength:\t%.2f\nAir support:\t%.2f\nOther support:\t%.2f\nTotal:\t\t%.2f\n\n"
                                     "Ratio: %.2f\nDie modifier: %s%d (%s)\nPossible results:",
                                     t.attack, t.groundSupport, t.otherAttack, t.TotalAttack(), t.defence,
                                     t.airDefence, t.otherDefence, t.TotalDefence(), odds, m > 0 ? "+" : "", m,
                                     why.c_str());
        for (int roll = 1; roll <= 6; ++roll)
            text += StrPrintf("\n%d: %s", roll, result2name(odds2result(odds, modifieddie(roll, m))));
        ShowHxmMessage(text, wxICON_INFORMATION);
        return;
    }

    if (CurrentPlayer != PhasingPlayer) {
        ShowHxmMessage("Please switch back to phasing player before resolving combat");
        return;
    }
    CombatDieChoice choice;
    // From here on, the dialog's odds and die modifier are used, while the strengths in the report
    // still come from t.
    if (!AskCombatDie(t, m, &choice))
        return;
    if (choice.badStrength) {
        ShowHxmMessage("Strengths must be numbers of 0 or more");
        return;
    }
    const int die = choice.computerDie ? rolldie() : typed_die(choice.dieText);
    if (die < 1 || die > 6) {
        ShowMessageBox("Illegal die roll (must be between 1 and 6)", "Message", wxOK);
        return;
    }
    const int result = odds2result(choice.odds, modifieddie(die, choice.dieModifier));
    ShowHxmMessage(StrPrintf("Die roll: %d\nCombat result: %s", die, result2name(result)), wxICON_INFORMATION);

    const int attacker = AttackingSide();
    // The note goes into the hex before the result is applied. RetreatUnits leaves notes in place,
    // so the report stays in the target hex.
    auto *report = new MyNote(NOTE_COMBAT_REPORT);
    report->SetTitle("Combat report");
    report->SetText(StrPrintf("Turn: %s %s %d\n"
                              "%s attacked with %.2f points__(Units: %.2f, GS: %.2f, other: %.2f)\n"
                              "%s defended with %.2f points__(Units: %.2f, DAS: %.2f, other: %.2f)\n\n"
                              "Odds: %.2f, die modifier %d\n\nDie roll: %d\nResult: %s",
                              MonthName(Month), TurnText(Turn), Year, side_word(attacker), t.TotalAttack(),
                              t.attack, t.groundSupport, t.otherAttack, side_word(1 - attacker), t.TotalDefence(),
                              t.defence, t.airDefence, t.otherDefence, choice.odds, choice.dieModifier, die,
                              result2name(result))
                        .c_str());
    InsertUnitToCurHex(report);

    ApplyCombatResult(result);

    // Ground support and DAS missions over the hex end with the combat, and the air target mark is
    // then recomputed from the missions that remain.
    for (Counter *k = sit->GetStack(); k; k = k->GetNext())
        if (k->GetKind() == CNT_AIRUNIT && (k->GetOrders() == MISSION_GROUND_SUPPORT || k->GetOrders() == MISSION_DAS))
            k->SetOrders(MISSION_NONE);
    sit->SetAirTarget(HasAirMission(c, r));
    PaintHex(c, r);
    ReloadUnitList();
    // The hex passes to the attacker and stops being a target whatever the result, even if
    // defenders remain in it.
    sit->SetOwner(attacker);
    sit->SetTarget(0);
    // The stack summary shows attack or defence by the owner.
    UpdateHexStack(c, r);
}
