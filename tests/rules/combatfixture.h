// The small query map with real ground units for the combat tests: the
// attacker stands in the centre hex and attacks its eastern neighbour.
#pragma once

#include "mapfixture.h"

#include "model/gamestate.h"
#include "model/unit.h"

class CombatMapTest : public QueryMapTest {
  protected:
    void SetUp() override {
        QueryMapTest::SetUp();
        for (int z = 0; z < WEATHER_ZONES; ++z) {
            Weather[z] = WEATHER_CLEAR;
            Ice[z] = 0;
        }
    }

    // A supported, supplied Axis division unless told otherwise.
    static MyUnit *MakeUnit(int type, int attack, int defence = 1, int size = SIZE_DIVISION, int side = SIDE_AXIS) {
        auto *u = new MyUnit;
        u->SetType(type);
        u->SetAttack(attack);
        u->SetDefense(defence);
        u->SetSize(size);
        u->SetSide(side);
        u->SetMA(6);
        return u;
    }
    MyUnit *PutUnit(int c, int r, MyUnit *u) { return static_cast<MyUnit *>(Put(c, r, u)); }

    // Target of the attacks: east of the centre.
    static const int TC = CC + 1, TR = CR;
};

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <string>
#include <vector>

// Answers every message box (questions with `answer`, notes with OK) and
// keeps "caption|text" of each in order.
class MessageLog : public wxModalDialogHook {
  public:
    explicit MessageLog(int answer = wxID_YES) : answer(answer) { Register(); }
    ~MessageLog() override { Unregister(); }
    std::vector<std::string> shown;
    int answer;

  protected:
    int Enter(wxDialog *dlg) override {
        auto *m = dynamic_cast<wxMessageDialog *>(dlg);
        if (!m)
            return wxID_NONE;
        shown.push_back(Bytes(m->GetCaption()) + "|" + Bytes(m->GetMessage()));
        return m->GetMessageDialogStyle() & wxYES_NO ? answer : wxID_OK;
    }
    void Exit(wxDialog *) override {}
};
