// A map window of its own (no frame, no unit list) holding a 4 x 4 map of
// clear hexes in the Axis movement phase, and a hook that answers the
// questions and prompts of the map commands from a script.
#pragma once

#include "common/mapwindow.h"
#include "mapview/appstate.h"
#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/unit.h"
#include "model/unittypes.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/msgdlg.h>
#include <wx/modalhook.h>
#include <wx/textdlg.h>

#include <deque>
#include <string>
#include <vector>

// Typed into a prompt, stands for its Cancel button.
const char *const CANCEL_PROMPT = "\x01";

// Answers every message box and text prompt and keeps, in order, what each
// showed: "caption|text" of a message box; "caption|text|default" of a text
// prompt, with " [masked]" for a password prompt and " [keys pass]" when
// DialogActive was not set while it was open. Questions take the next
// answer (No once they run out), prompts the next typed text ("" once they
// run out).
class PromptScript : public wxModalDialogHook {
  public:
    explicit PromptScript(std::deque<std::string> typed = {}, std::deque<int> answers = {})
        : typed(std::move(typed)), answers(std::move(answers)) {
        Register();
    }
    ~PromptScript() override { Unregister(); }
    std::vector<std::string> shown;
    std::deque<std::string> typed;
    std::deque<int> answers;

  protected:
    int Enter(wxDialog *dlg) override {
        if (auto *m = dynamic_cast<wxMessageDialog *>(dlg)) {
            shown.push_back(Bytes(m->GetCaption()) + "|" + Bytes(m->GetMessage()));
            if (!(m->GetMessageDialogStyle() & wxYES_NO))
                return wxID_OK;
            const int answer = answers.empty() ? wxID_NO : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        }
        if (auto *t = dynamic_cast<wxTextEntryDialog *>(dlg)) {
            // The message shows as static texts, a line each.
            std::string message;
            for (const std::string &line : TextsOf(t))
                message += (message.empty() ? "" : "\n") + line;
            std::string entry = Bytes(t->GetTitle()) + "|" + message + "|" + Bytes(t->GetValue());
            if (dynamic_cast<wxPasswordEntryDialog *>(dlg))
                entry += " [masked]";
            if (!DialogActive)
                entry += " [keys pass]";
            shown.push_back(entry);
            const std::string text = typed.empty() ? "" : typed.front();
            if (!typed.empty())
                typed.pop_front();
            if (text == CANCEL_PROMPT)
                return wxID_CANCEL;
            t->SetValue(wxString(text.c_str(), wxConvISO8859_1));
            return wxID_OK;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog *) override {}
};

// A map command as a plain function, for the case tables: a call through a
// member pointer of the map window stops the sanitizer build (its dynamic
// type check reads a wrong address for that class).
using MapCommand = void (*)(MyMap *);
template <void (MyMap::*F)()> void Command(MyMap *map) { (map->*F)(); }

// A ground unit of the type with movement points left.
inline MyUnit *Unit(int type, int mp) {
    auto *u = new MyUnit();
    u->SetType(type);
    u->SetMP(mp);
    return u;
}

class ScriptedMapTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        FreshMap();
        Phase = PHASE_MOVEMENT;
        PhasingPlayer = CurrentPlayer = SIDE_AXIS;
        DialogActive = 0;
    }

    void TearDown() override {
        DropSelection();
        cur = wxPoint(-1, -1);
        DialogActive = 0;
        MapWindowTest::TearDown();
    }

    // Selected counters belong to no stack: they go with the test.
    static void DropSelection() {
        while (Counter *k = LineSelected) {
            LineSelected = k->GetNext();
            delete k;
        }
    }

    // A new 4 x 4 map of clear hexes with hex (1, 1) selected, unmodified.
    void FreshMap() {
        DropSelection();
        ResizeMap(4, 4);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                map->GetHex(c, r)->SetTerrainType(1);
        cur = wxPoint(1, 1);
        map->modified = 0;
    }

    MySit *Sit() { return map->GetSit(cur.x, cur.y); }

    template <typename T> T *Put(T *k, int side = SIDE_AXIS) {
        k->SetSide(side);
        k->SetPosition(cur.x, cur.y);
        Sit()->InsertCounter(k);
        return k;
    }

    // Selects a counter that lies in no stack; the newest is the head.
    template <typename T> T *Select(T *k, int side = SIDE_AXIS) {
        k->SetSide(side);
        k->SetNext(LineSelected);
        LineSelected = k;
        return k;
    }

    // A type that can build, other than the railroad engineer.
    static int ConstructionType() {
        for (int t = 0; t <= 100; ++t)
            if (t != 51 && (GetUnitType(t).flags & UTF_CONSTRUCTION))
                return t;
        return -1;
    }
};
