// A small map in a real map window for the air commands: planes of the
// side at the controls selected over the centre hex, which is theirs.
#pragma once

#include "common/mapwindow.h"
#include "common/messagelog.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

#include "dialogs/takeoffdlg.h"
#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/misc.h"
#include "model/missions.h"
#include "model/rulevalues.h"
#include "model/sit.h"

#include <initializer_list>

// Answers the Takeoff dialog with the task (a control id, 0 for none) and
// the flags ticked, beside a MessageLog for the message boxes.
class TakeoffAnswer : public wxModalDialogHook {
  public:
    TakeoffAnswer(int task, bool extended, bool night) : task(task), extended(extended), night(night) { Register(); }
    ~TakeoffAnswer() override { Unregister(); }
    static void Answer(TakeOffDlg *d, int task, bool extended, bool night) {
        d->InitDialog();
        if (task)
            Choose(dynamic_cast<wxRadioButton *>(d->FindWindow(task)));
        Tick(dynamic_cast<wxCheckBox *>(d->FindWindow(ID_TAKEOFF_EXTENDED_RANGE)), extended);
        Tick(dynamic_cast<wxCheckBox *>(d->FindWindow(ID_TAKEOFF_NIGHT)), night);
    }
    int shown = 0;

  protected:
    int Enter(wxDialog *dlg) override {
        auto *d = dynamic_cast<TakeOffDlg *>(dlg);
        if (!d)
            return wxID_NONE;
        ++shown;
        Answer(d, task, extended, night);
        return wxID_OK;
    }
    void Exit(wxDialog *) override {}

  private:
    int task;
    bool extended, night;
};

class AirOpsTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        ResizeMap(5, 5);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                map->GetHex(c, r)->SetTerrainType(1);
        Phase = PHASE_MOVEMENT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        OnDemandAirMissions = 1;
        NewAFCapacitySystem = 1;  // no airfield capacity asked for
        StageRange = 300;
        for (int z = 0; z < WEATHER_ZONES; ++z)
            Weather[z] = WEATHER_CLEAR;
        Sit()->SetOwner(SIDE_AXIS);
    }
    void TearDown() override {
        DropSelection();
        MapWindowTest::TearDown();
    }

  public:
    // Public for the setups of case tables.
    MySit *Sit(int c = CC, int r = CR) { return map->GetSit(c, r); }

    // A landed, operative plane with its range as movement points.
    static MyAirUnit *Plane(int type = AIR_BOMBER, int range = 10, int side = SIDE_AXIS) {
        auto *a = new MyAirUnit;
        a->SetAirType(type);
        a->SetMA(range);
        a->SetMP(range);
        a->SetSide(side);
        a->SetName("Ju88");
        return a;
    }
    static MyAirUnit *Flying(MyAirUnit *a, int mission) {
        a->SetFlying(1);
        a->SetOrders(mission);
        return a;
    }
    // The counters become the selection over the centre hex.
    void Select(std::initializer_list<Counter *> counters) {
        DropSelection();
        Counter *last = nullptr;
        for (Counter *c : counters) {
            c->SetNext(nullptr);
            if (last)
                last->SetNext(c);
            else
                LineSelected = c;
            last = c;
        }
        cur = wxPoint(CC, CR);
    }
    void DropSelection() {
        while (Counter *c = LineSelected) {
            LineSelected = c->GetNext();
            delete c;
        }
        cur = wxPoint(-1, -1);
    }
    // An airfield of the capacity (3, 6, 9 or 12) in the hex.
    void Airfield(int capacity, int c = CC, int r = CR) {
        map->GetSit(c, r)->InsertCounter(new MyMisc(MISC_PERM_AF3 + capacity / 3 - 1));
    }

    // The Takeoff dialog answered with the task (a control id, 0 for none)
    // and the flags ticked.
    static ExpectDlg<TakeOffDlg> Takeoff(int task, bool extended = false, bool night = false) {
        return ExpectDlg<TakeOffDlg>([=](TakeOffDlg *d) {
            TakeoffAnswer::Answer(d, task, extended, night);
            return wxID_OK;
        });
    }

    static const int CC = 2, CR = 2;
};
