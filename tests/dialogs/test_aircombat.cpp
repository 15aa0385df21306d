// The Air Combat dialog (layout, hit tests, pairing clicks, painting) and
// Fight Air Combat on a real map window, with the dialogs answered by the
// test.
#include "airfixture.h"

#include "dialogs/aircombatdlg.h"
#include "dialogs/die2dlg.h"
#include "model/hxmmessage.h"
#include "model/note.h"
#include "model/replpool.h"
#include "rules/combat.h"
#include "rules/airops.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Short(Counter *c) {
    char text[COUNTER_TEXT_SIZE];
    c->GetShortText(text);
    trimright(text);
    return text;
}

void Press(AirCombatDlg *d, int id) {
    wxCommandEvent ev(wxEVT_BUTTON, id);
    if (id == ID_AIR_COMBAT_OK)
        d->OnOk(ev);
    else
        d->OnCancel(ev);
}

using AirCombatDlgTest = DialogTest;

class AirPlanes {
  public:
    ~AirPlanes() {
        for (MyAirUnit *a : planes)
            delete a;
    }
    MyAirUnit *New() {
        planes.push_back(new MyAirUnit);
        planes.back()->SetName("Bf109");
        return planes.back();
    }
    std::vector<MyAirUnit *> planes;
};

TEST_F(AirCombatDlgTest, LayoutOfA400By400ClientArea) {
    AirCombatDlg d(frame);
    EXPECT_EQ("Air Combat", Bytes(d.GetTitle()));
    EXPECT_TRUE(d.HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ("Ok", Bytes(ButtonOf(&d, ID_AIR_COMBAT_OK)->GetLabel()));
    EXPECT_EQ("Cancel", Bytes(ButtonOf(&d, ID_AIR_COMBAT_CANCEL)->GetLabel()));
    ASSERT_TRUE(d.FindWindow(ID_AIR_COMBAT_TEXT));
    d.SetClientSize(400, 400);
    d.CalcLayout();
    const AirArea &i = d.GetInterceptorArea(), &m = d.GetMissionArea(), &e = d.GetEscortArea();
    EXPECT_EQ(30, i.x);
    EXPECT_EQ(30, i.y);
    EXPECT_EQ(120, i.width);
    EXPECT_EQ(330, i.height);
    EXPECT_EQ(180, m.x);
    EXPECT_EQ(30, m.y);
    EXPECT_EQ(210, m.width);
    EXPECT_EQ(150, m.height);
    EXPECT_EQ(180, e.x);
    EXPECT_EQ(210, e.y);
    EXPECT_EQ(150, e.height);
    // The buttons side by side in the middle, under the areas and inside
    // the client area whatever the toolkit's button height.
    const wxRect ok = d.FindWindow(ID_AIR_COMBAT_OK)->GetRect(), cancel = d.FindWindow(ID_AIR_COMBAT_CANCEL)->GetRect();
    EXPECT_EQ(ok.y, cancel.y);
    EXPECT_LT(ok.GetRight(), 200);
    EXPECT_GT(cancel.x, 200);
    EXPECT_GE(ok.y, i.y + i.height);
    EXPECT_LT(ok.GetBottom(), 400);
    EXPECT_LT(cancel.GetBottom(), 400);
    EXPECT_EQ(20, d.FindWindow(ID_AIR_COMBAT_TEXT)->GetPosition().x);
    EXPECT_LT(d.FindWindow(ID_AIR_COMBAT_TEXT)->GetRect().GetBottom(), ok.y);
}

TEST_F(AirCombatDlgTest, CellsAndHitTests) {
    AirPlanes p;
    AirCombatDlg d(frame);
    for (int k = 0; k < 12; ++k)
        d.AddInterceptor(p.New());
    for (int k = 0; k < 7; ++k)
        d.AddMissionPlane(p.New());
    d.AddEscort(p.New());
    d.SetClientSize(400, 400);
    d.CalcLayout();
    // Five cells a column in the mission force, eleven for the interceptors,
    // which fill their columns from the right.
    struct Pos {
        int index, x, y;
    };
    int x, y;
    for (Pos k : {Pos{0, 180, 30}, Pos{4, 180, 150}, Pos{5, 210, 30}, Pos{6, 210, 60}}) {
        d.GetMissionPlanePos(k.index, &x, &y);
        EXPECT_EQ(wxPoint(k.x, k.y), wxPoint(x, y)) << k.index;
    }
    d.GetEscortPos(0, &x, &y);
    EXPECT_EQ(wxPoint(180, 210), wxPoint(x, y));
    for (Pos k : {Pos{0, 120, 30}, Pos{10, 120, 330}, Pos{11, 90, 30}}) {
        d.GetInterceptorPos(k.index, &x, &y);
        EXPECT_EQ(wxPoint(k.x, k.y), wxPoint(x, y)) << k.index;
    }
    struct Hit {
        int x, y, mission, escort, interceptor;
    } hits[] = {
        {181, 31, 0, -1, -1},  {180, 31, -1, -1, -1}, {181, 30, -1, -1, -1}, {239, 89, 6, -1, -1},
        {241, 31, -1, -1, -1}, {389, 179, -1, -1, -1}, {390, 100, -1, -1, -1}, {181, 211, -1, 0, -1},
        {181, 241, -1, -1, -1}, {149, 31, -1, -1, 0},  {150, 31, -1, -1, -1},  {119, 31, -1, -1, 11},
        {119, 61, -1, -1, -1}, {149, 359, -1, -1, 10}, {31, 31, -1, -1, -1},
    };
    for (const Hit &h : hits) {
        EXPECT_EQ(h.mission, d.HitMissionPlane(h.x, h.y)) << h.x << "," << h.y;
        EXPECT_EQ(h.escort, d.HitEscort(h.x, h.y)) << h.x << "," << h.y;
        EXPECT_EQ(h.interceptor, d.HitInterceptor(h.x, h.y)) << h.x << "," << h.y;
    }
}

TEST_F(AirCombatDlgTest, ClicksPairInterceptorsWithTargets) {
    AirPlanes p;
    AirCombatDlg d(frame);
    d.AddInterceptor(p.New());
    d.AddInterceptor(p.New());
    d.AddMissionPlane(p.New());
    d.AddMissionPlane(p.New());
    d.AddEscort(p.New());
    d.SetClientSize(400, 400);
    d.CalcLayout();
    d.ClickAt(185, 215);  // an escort before any interceptor: nothing
    EXPECT_EQ(-1, d.GetInterceptorTarget(0));
    EXPECT_EQ(-1, d.GetCurrentInterceptor());
    d.ClickAt(140, 70);  // interceptor 1
    EXPECT_EQ(1, d.GetCurrentInterceptor());
    d.ClickAt(185, 65);  // mission plane 1
    EXPECT_EQ(1, d.GetInterceptorTarget(1));
    d.ClickAt(185, 215);  // the same interceptor changes to the escort
    EXPECT_EQ(200, d.GetInterceptorTarget(1));
    d.ClickAt(140, 40);  // interceptor 0, then mission plane 0
    d.ClickAt(185, 35);
    EXPECT_EQ(0, d.GetInterceptorTarget(0));
    EXPECT_EQ(200, d.GetInterceptorTarget(1));
    d.ClickAt(300, 300);  // empty space changes nothing
    EXPECT_EQ(0, d.GetInterceptorTarget(0));

    // Painting: the counters in their cells and a red arrow to each target.
    d.DrawCombat();
    const HxCanvas &c = d.GetCanvas();
    ASSERT_EQ(400, c.GetWidth());
    EXPECT_EQ(HX_RED, c.GetPixel(160, 44));  // interceptor 0 to plane 0
    EXPECT_EQ(HX_RED, c.GetPixel(192, 44));  // the arrow's shaft
    EXPECT_EQ(HX_RED, c.GetPixel(190, 224));  // interceptor 1's arrow at the escort
    bool drawn = false;
    const HxColour background = c.GetPixel(300, 300);
    for (int y = 212; y < 238; ++y)
        for (int x = 196; x < 208; ++x)
            drawn = drawn || c.GetPixel(x, y) != background;
    EXPECT_TRUE(drawn);
}

TEST_F(AirCombatDlgTest, TooLowForCellsAndTooManyPlanes) {
    AirPlanes p;
    AirCombatDlg d(frame);
    MessageLog log;
    for (int k = 0; k <= AIR_GROUP_MAX; ++k)
        d.AddMissionPlane(p.New());
    EXPECT_EQ(AIR_GROUP_MAX, d.GetMissionCount());
    ASSERT_EQ(1u, log.shown.size());
    EXPECT_EQ("Internal error!|Too many planes!", log.shown[0]);
    d.AddInterceptor(p.New());
    d.SetClientSize(400, 70);
    d.CalcLayout();
    EXPECT_LT(d.GetMissionArea().height, AIR_CELL);
    EXPECT_EQ(-1, d.HitMissionPlane(181, 31));
    EXPECT_EQ(-1, d.HitInterceptor(140, 40));
    d.SetInterceptorTarget(0, 3);
    d.DrawCombat();  // no cell, no counter, no arrow, no division by zero
    EXPECT_EQ(400, d.GetCanvas().GetWidth());
}

TEST_F(AirCombatDlgTest, OkWantsATargetForEveryInterceptorAndCancelAsks) {
    AirPlanes p;
    AirCombatDlg d(frame);
    d.AddInterceptor(p.New());
    d.AddMissionPlane(p.New());
    d.SetReturnCode(0);
    {
        MessageLog log(wxID_NO);
        Press(&d, ID_AIR_COMBAT_OK);
        Press(&d, ID_AIR_COMBAT_CANCEL);
        const std::vector<std::string> expected = {
            "HXM|You must select target for every interceptor\nbefore you can continue",
            "HXM|Are you sure you want to abort this air combat now?"};
        EXPECT_EQ(expected, log.shown);
        EXPECT_EQ(0, d.GetReturnCode());
    }
    MessageLog yes(wxID_YES);
    Press(&d, ID_AIR_COMBAT_CANCEL);
    EXPECT_EQ(AIR_COMBAT_DONE, d.GetReturnCode());
}

// Answers the Air Combat dialog with `answer`, the single-choice dialog
// with `choice`, each dice dialog with the next pair of dice (an empty
// first die cancels it) and message boxes: questions take the next answer
// (Yes once they run out). Keeps "caption|text" of message boxes and
// "dice|description" of the dice dialogs in one log.
class AirCombatHook : public wxModalDialogHook {
  public:
    AirCombatHook() { Register(); }
    ~AirCombatHook() override { Unregister(); }
    std::function<int(AirCombatDlg *)> answer;
    int choice = 0;
    std::vector<std::string> choices;
    std::deque<std::pair<const char *, const char *>> dice;
    std::deque<int> questions;
    std::vector<std::string> shown;

  protected:
    int Enter(wxDialog *dlg) override {
        if (auto *m = dynamic_cast<wxMessageDialog *>(dlg)) {
            shown.push_back(Bytes(m->GetCaption()) + "|" + Bytes(m->GetMessage()));
            if (!(m->GetMessageDialogStyle() & wxYES_NO))
                return wxID_OK;
            const int a = questions.empty() ? wxID_YES : questions.front();
            if (!questions.empty())
                questions.pop_front();
            return a;
        }
        if (auto *c = dynamic_cast<wxSingleChoiceDialog *>(dlg)) {
            for (wxWindow *w : c->GetChildren())
                if (auto *list = dynamic_cast<wxListBox *>(w))
                    for (unsigned i = 0; i < list->GetCount(); ++i)
                        choices.push_back(Bytes(list->GetString(i)));
            if (choice < 0)
                return wxID_CANCEL;
            c->SetSelection(choice);
            return wxID_OK;
        }
        if (auto *d = dynamic_cast<Die2Dlg *>(dlg)) {
            d->InitDialog();
            shown.push_back("dice|" + Bytes(dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DIE2_DESCRIPTION))->GetValue()));
            if (dice.empty() || !*dice.front().first) {
                if (!dice.empty())
                    dice.pop_front();
                return wxID_CANCEL;
            }
            dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DIE2_FIRST))->SetValue(dice.front().first);
            dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DIE2_SECOND))->SetValue(dice.front().second);
            dice.pop_front();
            return wxID_OK;
        }
        if (auto *a = dynamic_cast<AirCombatDlg *>(dlg)) {
            a->SetClientSize(400, 400);
            a->CalcLayout();
            return answer ? answer(a) : wxID_CANCEL;
        }
        ADD_FAILURE() << "unexpected dialog";
        return wxID_CANCEL;
    }
    void Exit(wxDialog *) override {}
};

// Over the Axis-owned hex (2, 2) a Ju88 bombs the airfield, escorted by a
// Bf109; two Allied fighters, flying, are selected to intercept in the
// Reaction phase.
class FightAirCombatTest : public AirOpsTest {
  protected:
    void SetUp() override {
        AirOpsTest::SetUp();
        Phase = PHASE_REACTION;
        CurrentPlayer = SIDE_ALLIED;
        PhasingPlayer = SIDE_AXIS;
        Year = 43;
        Month = 4;
        Turn = 1;
        bomber = Enemy(AIR_BOMBER, 0, 2, MISSION_AIRFIELD, "Ju88");
        escort = Enemy(AIR_FIGHTER, 4, 4, MISSION_ESCORT + MISSION_AIRFIELD, "Bf109");
        spit = Own(5, 4, "Spit");
        hurri = Own(3, 3, "Hurri");
        Select({spit, hurri});
    }
    MyAirUnit *Enemy(int type, int attack, int defence, int mission, const char *name) {
        MyAirUnit *a = Flying(Plane(type, 10, SIDE_AXIS), mission);
        a->SetAttack(attack);
        a->SetDefense(defence);
        a->SetName(name);
        Sit()->InsertCounter(a);
        return a;
    }
    static MyAirUnit *Own(int attack, int defence, const char *name) {
        MyAirUnit *a = Flying(Plane(AIR_FIGHTER, 12, SIDE_ALLIED), MISSION_NONE);
        a->SetAttack(attack);
        a->SetDefense(defence);
        a->SetName(name);
        a->SetMP(2);
        return a;
    }
    // The report note the command left in the hex; null when none.
    MyNote *Report() {
        for (Counter *k = Sit()->GetStack(); k; k = k->GetNext())
            if (auto *n = dynamic_cast<MyNote *>(k))
                if (n->GetType() == NOTE_AIR_COMBAT_REPORT)
                    return n;
        return nullptr;
    }
    std::string ReportText(int intercepting, int force, int escorts, int axisLost, int alliedLost) {
        return StrPrintf("Turn: %s %s 43\n%d Allied fighter intercepted,\n%d Axis planes were protected by %d "
                         "escorts\nAxis lost %d planes\nAllied lost %d planes",
                         MonthNames[4], "I", intercepting, force, escorts, axisLost, alliedLost);
    }
    // Interceptor 0 (Spit) on the bomber, interceptor 1 (Hurri) on the
    // escort, then Ok.
    static int PairAndFight(AirCombatDlg *d) {
        d->ClickAt(140, 40);
        d->ClickAt(185, 35);
        d->ClickAt(140, 70);
        d->ClickAt(185, 215);
        Press(d, ID_AIR_COMBAT_OK);
        return d->GetReturnCode();
    }
    MyAirUnit *bomber, *escort, *spit, *hurri;
};

TEST_F(FightAirCombatTest, ThroughTheDiceDialog) {
    const std::string ju = Short(bomber), bf = Short(escort), sp = Short(spit), hu = Short(hurri);
    const std::string juLong = CombatText(bomber), bfLong = CombatText(escort);
    AirCombatHook hook;
    hook.answer = PairAndFight;
    hook.questions = {wxID_NO, wxID_NO};
    // Hurri on Bf109 (diff -1): 1 + 1 shoots it down; Bf109 on Hurri (+1,
    // a Luftwaffe fighter on a plane of the first Allied nationality, -1)
    // 6 + 6 misses. Spit on Ju88 (+3, modifier -1): 3 + 3 shoots it down;
    // the Ju88 without attack doesn't fire.
    hook.dice = {{"1", "1"}, {"6", "6"}, {"3", "3"}, {"2", "2"}};
    map->CmFightAirCombat();
    const std::vector<std::string> expected = {
        "HXM|" + CombatText(hurri) + "\nvs\n" + bfLong + "\n\nDiff -1, die modifier +0\nLet computer to do die rolling?",
        "dice|" + hu + " fires " + bf,
        "dice|" + bf + " fires " + hu,
        "HXM|" + hu + "  shot down  " + bf + "\t(die roll 1+1(+0)=2, diff -1)\n" + bf + "  missed  " + hu +
            "\t(die roll 6+6(-1)=11, diff +1)",
        "HXM|The following plane was shot down:\n" + bfLong,
        "HXM|" + CombatText(spit) + "\nvs\n" + juLong + "\n\nDiff +3, die modifier -1\nLet computer to do die rolling?",
        "dice|" + sp + " fires " + ju,
        "dice|" + ju + " fires " + sp,
        "HXM|" + sp + "  shot down  " + ju + "\t(die roll 3+3(-1)=5, diff +3)\n" + ju + "  didn't fire at  " + sp +
            "\t(die roll 2+2(+1)=5, diff -99)",
        "HXM|The following plane was shot down:\n" + juLong,
    };
    // The question shows the long texts of the moment: the interceptors'
    // mission changed since, so compare without the question lines' texts.
    ASSERT_EQ(expected.size(), hook.shown.size());
    for (size_t k = 0; k < expected.size(); ++k)
        if (expected[k].find("Let computer") == std::string::npos)
            EXPECT_EQ(expected[k], hook.shown[k]) << k;
        else
            EXPECT_NE(std::string::npos, hook.shown[k].find(expected[k].substr(expected[k].find("\n\nDiff"))));
    EXPECT_EQ(2, AirReplPools[SIDE_AXIS].GetCount());
    for (MyAirUnit *i : {spit, hurri}) {
        EXPECT_EQ(MISSION_NONE, i->GetOrders());
        EXPECT_TRUE(i->TestFlag(AF_FOUGHT));
        EXPECT_TRUE(i->HasFired());
        EXPECT_EQ(6, i->GetMP());
    }
    MyNote *note = Report();
    ASSERT_TRUE(note);
    EXPECT_STREQ("Aircombat rep", note->GetTitle());
    EXPECT_EQ(ReportText(2, 1, 1, 2, 0), note->GetText());
}

// The report names the turn as the ground combat report does: the numeral
// of the turn itself, and a plain number past the twentieth.
TEST_F(FightAirCombatTest, ReportNamesTheTurnOfTheCombat) {
    const struct {
        int turn;
        const char *line;
    } cases[] = {{1, "Turn: May I 43\n"}, {2, "Turn: May II 43\n"}, {19, "Turn: May XIX 43\n"},
                 {20, "Turn: May XX 43\n"}, {21, "Turn: May 21 43\n"}};
    for (const auto &k : cases) {
        Turn = k.turn;
        AirCombatHook hook;
        // The dialog closed at once: no plane fought, and the report is
        // still written.
        hook.answer = [](AirCombatDlg *) { return (int)AIR_COMBAT_DONE; };
        map->CmFightAirCombat();
        MyNote *note = Report();
        ASSERT_TRUE(note) << k.turn;
        EXPECT_EQ(0u, std::string(note->GetText()).find(k.line)) << k.turn << ": " << note->GetText();
        map->RemoveUnitFromCurHex(note);
        delete note;
        LineSelected = nullptr;
        Select({spit, hurri});
    }
}

TEST_F(FightAirCombatTest, ComputerDiceAndAfterwards) {
    // The enemy can't shoot back: no plane is lost whatever the dice.
    escort->SetDefense(15);
    escort->SetAttack(0);
    bomber->SetDefense(15);
    bomber->SetExtendedRange(1);
    AirCombatHook hook;
    hook.answer = PairAndFight;
    srand(3);
    map->CmFightAirCombat();
    int reports = 0;
    for (const std::string &s : hook.shown)
        reports += s.find("(die roll ") != std::string::npos;
    EXPECT_EQ(2, reports);
    // Whatever the dice: every plane fought; interceptors at half range,
    // the mission force at twice its range at extended range.
    for (MyAirUnit *i : {spit, hurri}) {
        EXPECT_TRUE(i->TestFlag(AF_FOUGHT));
        EXPECT_EQ(6, i->GetMP());
    }
    MyNote *note = Report();
    ASSERT_TRUE(note);
    const int axisLost = AirReplPools[SIDE_AXIS].GetCount(), alliedLost = AirReplPools[SIDE_ALLIED].GetCount();
    EXPECT_EQ(ReportText(2, 1, 1, axisLost, alliedLost), note->GetText());
    if (!axisLost) {
        EXPECT_TRUE(bomber->TestFlag(AF_FOUGHT));
        EXPECT_EQ(20, bomber->GetMP());
        EXPECT_EQ(10, escort->GetMP());
    }
}

TEST_F(FightAirCombatTest, ExtendedRangePointsStopAt255) {
    bomber->SetMA(200);
    bomber->SetExtendedRange(1);
    bomber->SetDefense(15);
    escort->SetDefense(15);
    spit->SetAttack(0);  // never fires, nor does the Hurri hit at 3 vs 15
    hurri->SetAttack(0);
    AirCombatHook hook;
    hook.answer = PairAndFight;
    map->CmFightAirCombat();
    EXPECT_EQ(255, bomber->GetMP());
    EXPECT_EQ(MISSION_AIRFIELD, bomber->GetOrders());
}

TEST_F(FightAirCombatTest, ConfirmedCancelLeavesANoteWithoutLosses) {
    AirCombatHook hook;
    hook.answer = [](AirCombatDlg *d) {
        Press(d, ID_AIR_COMBAT_CANCEL);
        return d->GetReturnCode();
    };
    map->CmFightAirCombat();
    EXPECT_EQ((std::vector<std::string>{"HXM|Are you sure you want to abort this air combat now?"}), hook.shown);
    MyNote *note = Report();
    ASSERT_TRUE(note);
    EXPECT_EQ(ReportText(2, 1, 1, 0, 0), note->GetText());
    EXPECT_EQ(MISSION_INTERCEPT, spit->GetOrders());
    EXPECT_EQ(MISSION_AIRFIELD, bomber->GetOrders());
}

TEST_F(FightAirCombatTest, DiceDialogCancelDropsOnlyThatEngagement) {
    AirCombatHook hook;
    hook.answer = PairAndFight;
    hook.questions = {wxID_NO, wxID_NO};
    hook.dice = {{"1", "1"}, {"", ""}, {"6", "6"}, {"6", "6"}};
    map->CmFightAirCombat();
    // The first engagement ended at its second dice dialog: nobody fired.
    EXPECT_EQ(MISSION_ESCORT + MISSION_AIRFIELD, escort->GetOrders());
    EXPECT_FALSE(escort->HasFired());
    EXPECT_FALSE(hurri->HasFired());
    EXPECT_TRUE(spit->HasFired());
    EXPECT_EQ(MISSION_AIRFIELD, bomber->GetOrders());  // 6 + 6 missed
}

// An escort nobody attacks, while every interceptor attacks escorts, slips
// past one of them by chance: a one-sided shot.
TEST_F(FightAirCombatTest, UnattackedEscortMakesAChancePick) {
    // The escort both attack never hits back, and planes that fired back
    // may still be engaged.
    // The stronger escort comes first in the stack: escort 1 is attacked.
    EndAirCombatAtFirstResult = 0;
    escort->SetAttack(0);
    MyAirUnit *second = Enemy(AIR_FIGHTER, 4, 4, MISSION_ESCORT, "Fw190");
    AirCombatHook hook;
    int pick = -1;
    hook.answer = [&](AirCombatDlg *d) {
        d->SetInterceptorTarget(0, 201);
        d->SetInterceptorTarget(1, 201);
        Press(d, ID_AIR_COMBAT_OK);
        pick = d->GetEscortTarget(0);
        return d->GetReturnCode();
    };
    srand(5);
    map->CmFightAirCombat();
    EXPECT_TRUE(pick == 0 || pick == 1) << pick;
    bool bypass = false;
    for (const std::string &s : hook.shown)
        bypass = bypass || (s.find("HXM|" + Short(second) + "  ") == 0 &&
                            s.find("was trying to bypass and didn't fire") != std::string::npos);
    EXPECT_TRUE(bypass);
}

TEST_F(FightAirCombatTest, RefusalsAndTheMissionChoice) {
    // Two missions over the hex: the choice names both, in stack order.
    MyAirUnit *other = Enemy(AIR_BOMBER, 0, 2, MISSION_RAILROAD, "He111");
    AirCombatHook hook;
    hook.choice = -1;
    map->CmFightAirCombat();
    EXPECT_EQ((std::vector<std::string>{StrPrintf("Planes with '%s' mission", mission2name(MISSION_AIRFIELD)),
                                        StrPrintf("Planes with '%s' mission", mission2name(MISSION_RAILROAD))}),
              hook.choices);
    EXPECT_TRUE(hook.shown.empty());
    EXPECT_EQ(nullptr, Report());
    // Planes that fought already offer no mission.
    bomber->SetFlag(AF_FOUGHT);
    other->SetFlag(AF_FOUGHT);
    AirCombatHook none;
    map->CmFightAirCombat();
    EXPECT_EQ((std::vector<std::string>{"HXM|There are no planes that could be intercepted"}), none.shown);
}

TEST_F(FightAirCombatTest, NightAndJettison) {
    struct Case {
        const char *what;
        bool nightBomber, nightFighters, jettisonEsc, jettisoning;
        std::vector<std::string> notes;
        bool fights;
    } cases[] = {
        {"night mission, day interceptors", true, false, false, false,
         {"HXM|NOTE: night mission has escorts, this is illegal!",
          "HXM|Only night figters may intercept night missions"},
         false},
        {"night mission, night fighters", true, true, false, false,
         {"HXM|NOTE: night mission has escorts, this is illegal!"}, true},
        {"jettisoning fighter becomes an escort", false, false, true, true,
         {"HXM|Me110 jettisons it's bombs and becomes an escort!"}, true},
        {"jettisoning fighter stays", false, false, false, true,
         {"HXM|Me110 jettisons it's bombs (but stays in mission force)!"}, true},
    };
    for (const Case &k : cases) {
        MyAirUnit *fb = k.jettisoning ? Enemy(AIR_FIGHTER, 3, 3, MISSION_AIRFIELD, "Me110") : nullptr;
        if (fb)
            fb->SetJettison(1);
        bomber->SetNight(k.nightBomber);
        for (MyAirUnit *i : {spit, hurri}) {
            i->SetSpecialCapability(k.nightFighters ? AIR_SPECIAL_NIGHT : 0);
            i->SetOrders(MISSION_NONE);
        }
        JettisonEsc = k.jettisonEsc;
        AirCombatHook hook;
        int escorts = -1, force = -1;
        hook.answer = [&](AirCombatDlg *d) {
            escorts = d->GetEscortCount();
            force = d->GetMissionCount();
            return wxID_CANCEL;  // the close box
        };
        map->CmFightAirCombat();
        // The jettison messages name the plane by its short text.
        std::vector<std::string> notes;
        for (const std::string &s : hook.shown)
            if (s.find(" jettisons") != std::string::npos)
                notes.push_back("HXM|Me110" + s.substr(s.find(" jettisons")));
            else if (s.find("NOTE") != std::string::npos || s.find("figters") != std::string::npos)
                notes.push_back(s);
        if (fb) {
            EXPECT_EQ(0u, hook.shown[0].find("HXM|" + Short(fb))) << k.what;
            EXPECT_TRUE(fb->HasJettisoned()) << k.what;
            EXPECT_EQ(k.jettisonEsc ? MISSION_ESCORT : MISSION_AIRFIELD, fb->GetOrders()) << k.what;
            EXPECT_EQ(k.jettisonEsc ? 2 : 1, escorts) << k.what;
            EXPECT_EQ(k.jettisonEsc ? 1 : 2, force) << k.what;
        }
        EXPECT_EQ(k.notes, notes) << k.what;
        EXPECT_EQ(k.fights, Report() != nullptr) << k.what;
        if (MyNote *n = Report()) {
            map->GetSit(CC, CR)->RemoveCounter(n);
            delete n;
        }
        if (fb) {
            Sit()->RemoveCounter(fb);
            delete fb;
        }
    }
}

TEST_F(FightAirCombatTest, WrongSide) {
    hurri->SetSide(SIDE_AXIS);
    AirCombatHook hook;
    map->CmFightAirCombat();
    EXPECT_EQ((std::vector<std::string>{"HXM|Wrong side"}), hook.shown);
}

}  // namespace
