// Fire AA: the dialog on its own, and the command on a hex with three
// target planes, the dialog answered shot by shot.
#include "airfixture.h"

#include "dialogs/aadlg.h"
#include "model/replpool.h"
#include "rules/combat.h"
#include "model/unit.h"
#include "rules/airops.h"

#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// Radio gives null when the window with that id is not a radio button; Text reads a text field's
// value as bytes.
wxRadioButton *Radio(wxWindow *d, int id) { return dynamic_cast<wxRadioButton *>(d->FindWindow(id)); }
std::string Text(wxWindow *d, int id) { return Bytes(Field(d, id)->GetValue()); }

// The dialog record and the kept manual-roll flag are globals the dialog reads when it opens, so
// they are cleared before and after each test to keep one test's typed dice out of the next.
void ResetAADialog() {
    memset(&AADlgData, 0, sizeof AADlgData);
    AAManualDieRoll = 0;
}

// One answer of the Fire AA dialog: empty texts keep what is offered; null
// dice choose the computer's roll.
struct AAAnswer {
    // A null die1 selects the computer roll; die2 is typed only together with die1.
    const char *die1 = nullptr, *die2 = nullptr;
    const char *points = "", *modifier = "";
    // Cancel ends the dialog before any control is changed.
    bool cancel = false;
};

// Answers the Fire AA dialogs in turn and every message box; keeps what
// each dialog offered ("description|strength|modifier|die1|die2|manual")
// and "caption|text" of each message box.
class AAHook : public wxModalDialogHook {
  public:
    // Registering in the constructor routes every modal dialog shown while the hook lives through
    // Enter; the destructor unregisters it so later dialogs run normally.
    explicit AAHook(std::deque<AAAnswer> answers, int question = wxID_YES)
        : answers(std::move(answers)), question(question) {
        Register();
    }
    ~AAHook() override { Unregister(); }
    // Both are filled in the order the dialogs appear.
    std::vector<std::string> offered, shown;

  protected:
    int Enter(wxDialog *dlg) override {
        if (auto *m = dynamic_cast<wxMessageDialog *>(dlg)) {
            shown.push_back(Bytes(m->GetCaption()) + "|" + Bytes(m->GetMessage()));
            // Yes/no questions get the answer given at construction, wxID_YES by default; other
            // message boxes get OK.
            return m->GetMessageDialogStyle() & wxYES_NO ? question : wxID_OK;
        }
        auto *d = dynamic_cast<AADlg *>(dlg);
        // A dialog of another kind, or one more Fire AA dialog than there are answers, fails the
        // test and is cancelled.
        if (!d || answers.empty()) {
            ADD_FAILURE() << "unexpected dialog";
            return wxID_CANCEL;
        }
        // InitDialog fills the controls from the record before they are read, as showing the
        // dialog would.
        d->InitDialog();
        offered.push_back(
            Bytes(dynamic_cast<wxStaticText *>(d->FindWindow(ID_AA_DESCRIPTION))->GetLabelText()) + "|" +
            Text(d, ID_AA_STRENGTH) + "|" + Text(d, ID_AA_DIE_MODIFIER) + "|" + Text(d, ID_AA_FIRST_DIE) + "|" +
            Text(d, ID_AA_SECOND_DIE) + "|" + (Radio(d, ID_AA_MANUAL)->GetValue() ? "manual" : "computer"));
        // Answers are taken front first, one for each Fire AA dialog.
        const AAAnswer a = answers.front();
        answers.pop_front();
        if (a.cancel)
            return wxID_CANCEL;
        if (*a.points)
            Field(d, ID_AA_STRENGTH)->SetValue(a.points);
        if (*a.modifier)
            Field(d, ID_AA_DIE_MODIFIER)->SetValue(a.modifier);
        // The manual radio is chosen before typing, since the dice fields are enabled only while
        // it is selected.
        if (a.die1) {
            Choose(Radio(d, ID_AA_MANUAL));
            Field(d, ID_AA_FIRST_DIE)->SetValue(a.die1);
            Field(d, ID_AA_SECOND_DIE)->SetValue(a.die2);
        } else {
            Choose(Radio(d, ID_AA_COMPUTER));
        }
        return wxID_OK;
    }
    void Exit(wxDialog *) override {}

  private:
    std::deque<AAAnswer> answers;
    int question;
};

// Resets the shared dialog record around each test that builds the dialog directly.
class AADlgTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        ResetAADialog();
    }
    void TearDown() override {
        ResetAADialog();
        DialogTest::TearDown();
    }
};

TEST_F(AADlgTest, ControlsAndNote) {
    AADlg d(frame);
    EXPECT_EQ("Fire AA", Bytes(d.GetTitle()));
    const std::vector<std::string> texts = TextsOf(&d);
    // The note must match exactly, its line breaks included.
    for (const char *label : {"AA strength", "Die modifier", "1st die roll", "2nd die roll",
                              "NOTE: HXM doest NOT include AA strength\nof any naval units to precalculated "
                              "strength.\nYou must add them manually (just edit the\n'AA strength' field)."})
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), label)) << label;
    EXPECT_EQ("Computer die roll", Bytes(Radio(&d, ID_AA_COMPUTER)->GetLabel()));
    EXPECT_EQ("Manual die roll", Bytes(Radio(&d, ID_AA_MANUAL)->GetLabel()));
    EXPECT_EQ("OK", Bytes(ButtonOf(&d, wxID_OK)->GetLabel()));
    EXPECT_EQ("Cancel", Bytes(ButtonOf(&d, wxID_CANCEL)->GetLabel()));
}

TEST_F(AADlgTest, RecordInAndOutAndTheKeptChoice) {
    strcpy(AADlgData.aaStrength, "7");
    strcpy(AADlgData.dieModifier, "-1");
    strcpy(AADlgData.targetDescription, "Ju88 bomber");
    {
        AADlg d(frame);
        d.InitDialog();
        EXPECT_EQ("7", Text(&d, ID_AA_STRENGTH));
        EXPECT_EQ("-1", Text(&d, ID_AA_DIE_MODIFIER));
        EXPECT_TRUE(Radio(&d, ID_AA_COMPUTER)->GetValue());
        // With the computer roll chosen, the dice fields and their labels are disabled.
        for (int id : {ID_AA_FIRST_DIE, ID_AA_SECOND_DIE, ID_AA_FIRST_LABEL, ID_AA_SECOND_LABEL})
            EXPECT_FALSE(d.FindWindow(id)->IsEnabled()) << id;
        Choose(Radio(&d, ID_AA_MANUAL));
        for (int id : {ID_AA_FIRST_DIE, ID_AA_SECOND_DIE, ID_AA_FIRST_LABEL, ID_AA_SECOND_LABEL})
            EXPECT_TRUE(d.FindWindow(id)->IsEnabled()) << id;
        Field(&d, ID_AA_FIRST_DIE)->SetValue("4");
        Field(&d, ID_AA_SECOND_DIE)->SetValue("2");
        Field(&d, ID_AA_STRENGTH)->SetValue("9");
        // StoreValues writes the controls back to AADlgData and the manual choice to
        // AAManualDieRoll, which both outlive the dialog.
        d.StoreValues();
    }
    EXPECT_STREQ("9", AADlgData.aaStrength);
    EXPECT_STREQ("4", AADlgData.firstDie);
    EXPECT_STREQ("2", AADlgData.secondDie);
    EXPECT_EQ(1, AADlgData.manualDieRoll);
    EXPECT_EQ(0, AADlgData.computerDieRoll);
    EXPECT_EQ(1, AAManualDieRoll);
    // The next dialog opens with the manual roll and the dice typed last.
    AADlg next(frame);
    next.InitDialog();
    EXPECT_TRUE(Radio(&next, ID_AA_MANUAL)->GetValue());
    EXPECT_EQ("4", Text(&next, ID_AA_FIRST_DIE));
    EXPECT_TRUE(next.FindWindow(ID_AA_SECOND_DIE)->IsEnabled());
    // Picking the computer roll clears the kept flag at once, without StoreValues.
    Choose(Radio(&next, ID_AA_COMPUTER));
    EXPECT_EQ(0, AAManualDieRoll);
}

// The Allied hex (2, 2) with light and heavy AA (7 points, 2 heavy) under
// three Axis planes: a bomber on the airfield, a heavy bomber and a dive
// bomber on ground support.
class FireAATest : public AirOpsTest {
  protected:
    // The hex is Allied and marked as an air target, which FireAA needs (see Refusals); its two
    // guns give 5 + 2 = 7 AA points, of which the heavy bomber is later offered only 2.
    void SetUp() override {
        AirOpsTest::SetUp();
        ResetAADialog();
        Phase = PHASE_COMBAT;
        Sit()->SetOwner(SIDE_ALLIED);
        Sit()->SetAirTarget(1);
        Gun(22, 5);
        Gun(19, 2);
        bomber = Target(AIR_BOMBER, MISSION_AIRFIELD, "Ju88");
        heavy = Target(AIR_HEAVY_BOMBER, MISSION_STRAT_RAIL, "He177");
        stuka = Target(AIR_DIVE_BOMBER, MISSION_GROUND_SUPPORT, "Ju87");
        cur = wxPoint(CC, CR);
    }
    void TearDown() override {
        ResetAADialog();
        AirOpsTest::TearDown();
    }
    // Each gun is an Allied ground unit with the given type and AA points, placed in the hex.
    void Gun(int type, int aa) {
        auto *u = new MyUnit;
        u->SetType(type);
        u->SetAA(aa);
        u->SetSide(SIDE_ALLIED);
        Sit()->InsertCounter(u);
    }
    // MP is set to 3 so that a reset to 12 after a return or abort shows in GetMP.
    MyAirUnit *Target(int type, int mission, const char *name) {
        MyAirUnit *a = Flying(Plane(type, 12), mission);
        a->SetName(name);
        a->SetMP(3);
        Sit()->InsertCounter(a);
        return a;
    }
    // Walks the hex's linked stack to tell whether the counter is still in the hex.
    bool InStack(Counter *c) {
        for (Counter *k = Sit()->GetStack(); k; k = k->GetNext())
            if (k == c)
                return true;
        return false;
    }
    MyAirUnit *bomber, *heavy, *stuka;
};

TEST_F(FireAATest, ThreeTargetsReturnAbortKill) {
    // Taken before firing: the abort changes the bomber's text, so the pool message is compared
    // with its text as read afterwards.
    const std::string bomberText = CombatText(bomber), heavyText = CombatText(heavy), stukaText = CombatText(stuka);
    AAAnswer abort, ret, kill;
    abort.die1 = "1";  // 1 + 1 + 1 = 3 at 7 points
    abort.die2 = "1";
    ret.die1 = "2";  // 2 + 1 + 1 = 4 at 2 heavy points
    ret.die2 = "1";
    kill.die1 = "";  // empty reads 1: 1 + 1 - 1 = 1 at 12 points
    // "x" reads 1 as well, as the result line "1+1" shows.
    kill.die2 = "x";
    kill.points = "12";
    kill.modifier = "-1";
    AAHook hook({abort, ret, kill});
    map->FireAA();

    ASSERT_EQ(3u, hook.offered.size());
    // The first dialog offers the computer roll with empty dice; each later one keeps the manual
    // roll and the dice typed in the one before, and the dive bomber on ground support gets
    // modifier 0.
    EXPECT_EQ(bomberText + "|7|1|||computer", hook.offered[0]);
    EXPECT_EQ(heavyText + "|2|1|1|1|manual", hook.offered[1]);
    EXPECT_EQ(stukaText + "|7|0|2|1|manual", hook.offered[2]);
    // In Combat the loss is also reported as a destroyed unit.
    ASSERT_EQ(7u, hook.shown.size());
    // The report that follows the abort result is checked by its start only, then removed so the
    // other six can be compared whole.
    EXPECT_EQ(0u, hook.shown[1].find("HXM|Unit destroyed:\n"));
    hook.shown.erase(hook.shown.begin() + 1);
    const std::vector<std::string> expected = {
        "HXM|Firing 7 pts AA (die modifier +1) against:\n" + bomberText + "\n\nResult: 1+1 = 2 --> abort",
        "HXM|Aborted plane was removed to air replacement pool:\n" + CombatText(bomber),
        "HXM|Firing 2 pts AA (die modifier +1) against:\n" + heavyText + "\n\nResult: 2+1 = 3 --> return",
        "HXM|Firing 12 pts AA (die modifier -1) against:\n" + stukaText + "\n\nResult: 1+1 = 2 --> kill",
        "HXM|The following plane was shot down:\n" + stukaText,
        "HXM|Unit destroyed:\n" + stukaText,
    };
    EXPECT_EQ(expected, hook.shown);
    EXPECT_FALSE(InStack(bomber));
    EXPECT_TRUE(bomber->IsAborted());
    // Two planes reached the Axis pool: the aborted bomber and the dive bomber shot down.
    EXPECT_EQ(2, AirReplPools[SIDE_AXIS].GetCount());
    EXPECT_TRUE(InStack(heavy));
    // The returned heavy bomber stays in the hex with its mission cleared and 12 MP.
    EXPECT_EQ(MISSION_NONE, heavy->GetOrders());
    EXPECT_EQ(12, heavy->GetMP());
    EXPECT_FALSE(InStack(stuka));
    // The hex is marked as having fired AA once, for all three shots.
    EXPECT_EQ(1, Sit()->GetAAFired());
}

// A full air pool refuses the plane shot down: it stays in the hex.
TEST_F(FireAATest, FullPoolKeepsTheKilledPlane) {
    // With the Axis pool at REPL_POOL_SIZE, the shot-down bomber cannot be added and stays in its
    // hex.
    for (int k = 0; k < REPL_POOL_SIZE; ++k)
        AirReplPools[SIDE_AXIS].Add(Plane());
    AAAnswer kill, cancel;
    kill.die1 = "1";
    kill.die2 = "1";
    kill.points = "20";
    kill.modifier = "-2";
    cancel.cancel = true;
    // The second answer cancels at the heavy bomber, so only the bomber's three messages appear.
    AAHook hook({kill, cancel});
    map->FireAA();
    EXPECT_TRUE(InStack(bomber));
    EXPECT_EQ(REPL_POOL_SIZE, AirReplPools[SIDE_AXIS].GetCount());
    ASSERT_EQ(3u, hook.shown.size());
    EXPECT_NE(std::string::npos, hook.shown[1].find("The following plane was shot down:"));
    EXPECT_NE(std::string::npos, hook.shown[2].find("Replacement pool is full, the counter stays in its hex:"));
}

TEST_F(FireAATest, AbortWithoutPoolAndMissesWithComputerDice) {
    // With aborted planes not sent to the pool, the aborted bomber stays in the hex with its
    // mission cleared and 12 MP.
    AbortedPlanesToPool = 0;
    AAAnswer abort, none;
    abort.die1 = "1";
    abort.die2 = "1";
    none.points = "0";  // every roll misses at 0 points
    AAHook hook({abort, none, none});
    // Seeds the computer's dice; at 0 points the rolls miss whatever they are.
    srand(1);
    map->FireAA();
    EXPECT_TRUE(InStack(bomber));
    EXPECT_TRUE(bomber->IsAborted());
    EXPECT_EQ(MISSION_NONE, bomber->GetOrders());
    EXPECT_EQ(12, bomber->GetMP());
    EXPECT_EQ(0, AirReplPools[SIDE_AXIS].GetCount());
    EXPECT_EQ(MISSION_STRAT_RAIL, heavy->GetOrders());
    EXPECT_EQ(MISSION_GROUND_SUPPORT, stuka->GetOrders());
    // One result message for each of the three targets, the last a miss.
    ASSERT_EQ(3u, hook.shown.size());
    EXPECT_NE(std::string::npos, hook.shown[2].find("--> miss"));
    EXPECT_EQ(1, Sit()->GetAAFired());
}

TEST_F(FireAATest, CancelAtTheSecondKeepsTheFirstAndMarks) {
    AAAnswer miss, cancel;
    miss.die1 = "6";
    miss.die2 = "6";
    miss.points = "1";
    cancel.cancel = true;
    AAHook hook({miss, cancel});
    map->FireAA();
    // The first result stands and marks the hex; the dive bomber is never offered.
    EXPECT_EQ(2u, hook.offered.size());
    EXPECT_EQ(1u, hook.shown.size());
    EXPECT_EQ(MISSION_AIRFIELD, bomber->GetOrders());  // 6 + 6 + 1 misses
    EXPECT_EQ(1, Sit()->GetAAFired());
    EXPECT_EQ(MISSION_GROUND_SUPPORT, stuka->GetOrders());
}

TEST_F(FireAATest, CancelAtTheFirstChangesNothing) {
    AAAnswer cancel;
    cancel.cancel = true;
    AAHook hook({cancel});
    // Cancelling the first dialog fires nothing and leaves the hex unmarked.
    map->FireAA();
    EXPECT_TRUE(hook.shown.empty());
    EXPECT_EQ(0, Sit()->GetAAFired());
    EXPECT_EQ(MISSION_AIRFIELD, bomber->GetOrders());
}

TEST_F(FireAATest, Refusals) {
    // The lambdas capture nothing, so they convert to the setup function pointer; cur can still be
    // set from inside them.
    struct Case {
        const char *what;
        void (*setup)(FireAATest *);
        const char *message;
    } cases[] = {
        {"no hex", [](FireAATest *) { cur = wxPoint(-1, -1); }, "Select hex first!"},
        {"no air target", [](FireAATest *t) { t->Sit()->SetAirTarget(0); },
         "There are no attacking planes here!\n\nNote that you must assign missions to\nplanes before you can fire AA "
         "against\nthem (mission affects die modifier)."},
        {"no guns",
         [](FireAATest *t) {
             // Zeroing AA on every counter leaves no gun; this case comes last because the loop
             // does not restore AA.
             for (Counter *k = t->Sit()->GetStack(); k; k = k->GetNext())
                 k->SetAA(0);
         },
         "There are no antiaircraft guns to fire!"},
    };
    // Each case spoils one thing of the set-up, the earlier ones mended.
    for (const Case &k : cases) {
        cur = wxPoint(CC, CR);
        Sit()->SetAirTarget(1);
        k.setup(this);
        // With no answers, any Fire AA dialog fails the test, since each refusal must come before
        // one opens.
        AAHook hook({});
        map->FireAA();
        ASSERT_EQ(1u, hook.shown.size()) << k.what;
        EXPECT_NE(std::string::npos, hook.shown[0].find(k.message)) << k.what;
        EXPECT_EQ(0, Sit()->GetAAFired()) << k.what;
    }
}

// Ground units east of the hex attack it; the hex's own planes fly DAS. The
// attackers fire at the DAS planes only, and the heavy bomber flying DAS
// meets the hex's heavy AA.
TEST_F(FireAATest, DefensiveAirSupportFiredAtByAttackers) {
    // The Axis is phasing here, so the Allied hex is the one attacked.
    Phase = PHASE_COMBAT;
    CurrentPlayer = PhasingPlayer = SIDE_AXIS;
    int ec = 0, er = 0;
    map->GetAdjacentHex(DIR_E, CC, CR, &ec, &er);
    // Two Axis units east of the hex, facing west, bring 3 + 2 = 5 AA points against the DAS
    // planes.
    for (int aa : {3, 2}) {
        auto *u = new MyUnit;
        u->SetType(20);
        u->SetAA(aa);
        u->SetSide(SIDE_AXIS);
        u->SetAttackDir(DIR_W);
        map->GetSit(ec, er)->InsertCounter(u);
    }
    MyAirUnit *das = Target(AIR_FIGHTER, MISSION_DAS, "Yak9");
    // Target leaves the side as the plane was made; these planes are made Allied to fly DAS for
    // the hex.
    das->SetSide(SIDE_ALLIED);
    MyAirUnit *heavyDas = Target(AIR_HEAVY_BOMBER, MISSION_DAS, "Lanc");
    heavyDas->SetSide(SIDE_ALLIED);
    AAAnswer one, two;
    one.die1 = two.die1 = "6";
    one.die2 = two.die2 = "6";
    // The yes/no question about DAS gets the hook's default answer, wxID_YES.
    AAHook hook({one, two});
    map->FireAA();
    ASSERT_FALSE(hook.shown.empty());
    EXPECT_EQ("HXM|Fire AA against planes flying DAS?\n\nNote: AA against DAS is fired by attacking units,\nAA "
              "against any other mission is fired by defending units.",
              hook.shown[0]);
    ASSERT_EQ(2u, hook.offered.size());
    // The fighter gets the attackers' 5 points; the heavy bomber gets 2 points and modifier 1,
    // with the dice typed for the fighter.
    EXPECT_EQ(CombatText(das) + "|5|0|||computer", hook.offered[0]);
    EXPECT_EQ(CombatText(heavyDas) + "|2|1|6|6|manual", hook.offered[1]);
}

}  // namespace
