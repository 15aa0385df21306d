// A clear map for the movement tests, in the movement phase of the Axis,
// with ground units put into hexes or selected in the selected hex, and a
// hook that answers the questions of a move in turn.
#pragma once

#include "mapfixture.h"

#include "common/messagelog.h"

#include "mapview/paintsettings.h"
#include "model/gamestate.h"
#include "model/hextype.h"
#include "model/unit.h"

#include <deque>
#include <initializer_list>

// Answers yes/no questions from `answers` in turn (yes once they run out),
// notes with OK, and keeps "caption|text" of every box.
class ScriptedMessages : public MessageLog {
  public:
    std::deque<int> answers;

  protected:
    int Enter(wxDialog *dlg) override {
        if (auto *m = dynamic_cast<wxMessageDialog *>(dlg))
            if ((m->GetMessageDialogStyle() & wxYES_NO) && !answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
        const int rc = MessageLog::Enter(dlg);
        answer = wxID_YES;
        return rc;
    }
};

class MoveMapTest : public QueryMapTest {
  protected:
    void SetUp() override {
        QueryMapTest::SetUp();
        MakeClearMap(9, 9);
        Phase = PHASE_MOVEMENT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        GrayHexes = 1;
        ClickToMove = 1;
    }
    void TearDown() override {
        ReleaseSelection();
        QueryMapTest::TearDown();
    }

    // Clear terrain in weather zone B, clear weather, every hex Axis owned.
    void MakeClearMap(int w, int h) {
        ReleaseSelection();
        ResizeMap(w, h);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                Hex(c, r)->SetTerrainType(TERRAIN_CLEAR);
                Hex(c, r)->SetWeatherZone(1);
                Sit(c, r)->SetOwner(SIDE_AXIS);
            }
        for (int z = 0; z < WEATHER_ZONES; ++z) {
            Weather[z] = WEATHER_CLEAR;
            Ice[z] = 0;
        }
    }

    // An infantry division with allowance 6, at home in (c, r).
    static MyUnit *Inf(int mp, int c, int r, int side = SIDE_AXIS, int attack = 4, int defence = 4) {
        auto *u = new MyUnit;
        u->SetType(20);
        u->SetSize(SIZE_DIVISION);
        u->SetSide(side);
        u->SetMA(6);
        u->SetMP(mp);
        u->SetAttack(attack);
        u->SetDefense(defence);
        u->SetPosition(c, r);
        return u;
    }

    // The counters become the selection of the selected hex (c, r), in this
    // order.
    void Select(int c, int r, std::initializer_list<Counter *> counters) {
        ReleaseSelection();
        cur = wxPoint(c, r);
        Counter *last = nullptr;
        for (Counter *cnt : counters) {
            cnt->SetNext(nullptr);
            if (last)
                last->SetNext(cnt);
            else
                LineSelected = cnt;
            last = cnt;
        }
    }
    // The selection back into the stack of `cur`, which then owns it.
    void ReleaseSelection() {
        while (Counter *c = LineSelected) {
            LineSelected = c->GetNext();
            c->SetNext(nullptr);
            if (map->IsCurHexValid())
                Sit(cur.x, cur.y)->AppendCounter(c);
            else
                delete c;
        }
    }
    int Word(int c, int r) { return Sit(c, r)->GetMoveCost(); }
    int Cost(int c, int r) { return Word(c, r) & REACH_COST; }
    bool Grey(int c, int r) { return Sit(c, r)->IsGrayed() != 0; }
};
