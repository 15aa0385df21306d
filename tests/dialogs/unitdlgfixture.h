// The unit dialog's tests: type and nationality tables of their own (some
// types and nationalities offered, some left out by the series, one beyond
// the Axis range, a name in lower case and a name two Allied entries share),
// plain emblems of the two sides, and the way the tests drive the controls
// and describe what they show.
#pragma once

#include "art/counterart.h"
#include "art/glyphfont.h"
#include "dialogs/unitdlg.h"
#include "mapview/appstate.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"
#include "tests/dialogs/dlgexpect.h"
#include "tests/model/unitfixture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The controls without an id of their own, for the tests' tables.
enum { T_IDFIELD = -100, T_MPLEFT, T_HASZOC, T_ISCADRE };

// Nationalities the fixture gives the sides.
enum { N_WEHRMACHT = 0, N_SS = 1, N_HUNGARIAN = 3, N_FINNISH = 4, N_ITALIAN = 5, N_BEYOND = 80 };
enum { N_SOVIET = 0, N_US = 4, N_FRENCH = 6, N_BRITISH = 8, N_REPUBLICAN = 50, N_COLONIAL = 72, N_COLONIAL2 = 85 };

// Expected looks of controls by id: see UnitDlgTest::Show.
using Looks = std::vector<std::pair<int, std::string>>;

// A counter's size and drawing change nothing of it, though they aren't
// const operations; the dialog hands its previews out read-only.
inline MyUnit &Mutable(const MyUnit &u) { return const_cast<MyUnit &>(u); }

const HxColour AXIS_EMBLEM(200, 0, 0);
const HxColour ALLIED_EMBLEM(0, 0, 200);

class UnitDlgTest : public UnitTest {
  protected:
    void SetUp() override {
        UnitTest::SetUp();
        savedFilter = NationalityFilter;
        savedRecord = MyUnitDlgData;
        MyUnitDlgData = MyUnitDlgRecord{};
        savedType = LastUnitTypeName;
        savedNat = LastUnitNationalityName;
        LastUnitTypeName[0] = LastUnitNationalityName[0] = 0;
        for (int side : {SYM_AXIS, SYM_ALLIED}) {
            savedEmblems.push_back(SymbolBitmaps[side]);
            SymbolBitmaps[side] = new HxCanvas(10, 10, side == SYM_AXIS ? AXIS_EMBLEM : ALLIED_EMBLEM);
        }

        SetType(13, "construction", "Cons", UTF_CONSTRUCTION);
        SetType(UT_HIGH_MOUNTAIN, "High Mountain", "HMtn");
        SetType(UT_POS_HEAVY_AA, "Positional Heavy AA", "PHAA");
        SetType(UT_POS_LIGHT_AA, "Positional Light AA", "PLAA");
        SetType(UT_RESERVE, "Reserve", "Res");
        SetType(UT_TRAINING, "Training", "Trng");
        SetType(UT_TRUCK, "Truck", "Trk");
        SetType(UT_FORTIFIED_AREA, "Fortified Area", "FA");
        SetType(UT_TRANSPORT2, "Transport II", "Trans2");
        SetType(UT_TRANSPORT3, "Transport III", "Trans3");
        for (auto &t : UnitTypes)
            if (t.name[0])
                t.flags |= UTF_MAIN_SERIES;
        // Offered only in the Harnwald series.
        UnitTypes[UT_FLAME_TANK].flags = UTF_MOTORIZED | UTF_HARNWALD;

        SetNat(0, N_HUNGARIAN, "Hun", "hungarian");
        SetNat(0, N_BEYOND, "Bey", "Beyond");
        SetNat(1, N_COLONIAL, "SpC", "Spanish Colonial");
        SetNat(1, N_COLONIAL2, "SpC", "Spanish Colonial");
        for (auto &side : SubTypes)
            for (auto &n : side)
                if (n.longName[0])
                    n.groupMask = 1;
        SubTypes[0][N_FINNISH].groupMask = 2;
        SubTypes[0][N_ITALIAN].groupMask = GROUP_HARNWALD;
        SubTypes[1][N_REPUBLICAN].groupMask = GROUP_ZANTH;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        // The strengths of the previews are drawn in the glyph font, which
        // the map window makes.
        if (!GetGlyph(0)) {
            CreateGlyphFont();
            madeGlyphs = true;
        }
    }

    void TearDown() override {
        if (madeGlyphs)
            FreeGlyphFont();
        for (int side : {SYM_AXIS, SYM_ALLIED}) {
            delete SymbolBitmaps[side];
            SymbolBitmaps[side] = savedEmblems[side == SYM_AXIS ? 0 : 1];
        }
        MyUnitDlgData = savedRecord;
        NationalityFilter = savedFilter;
        std::snprintf(LastUnitTypeName, sizeof LastUnitTypeName, "%s", savedType.c_str());
        std::snprintf(LastUnitNationalityName, sizeof LastUnitNationalityName, "%s", savedNat.c_str());
        UnitTest::TearDown();
    }

    // ---- the fixture's units ----

    // A Wehrmacht infantry division 7-6-5, AA 1, with a 3-2-4 cadre of AA 0,
    // 4 MP left, id "12 Inf".
    static void Division(MyUnit &u) {
        Make(u, SIDE_AXIS, 20, N_WEHRMACHT, SIZE_DIVISION, 7, 6, 5);
        u.SetAA(1);
        u.SetMP(4);
        u.SetCadreAttack(3);
        u.SetCadreDefense(2);
        u.SetCadreMA(4);
        u.SetFlag(UF_HAS_CADRE);
        u.SetId("12 Inf");
    }

    // ---- controls ----

    static wxWindow *Win(wxWindow *d, int id) {
        switch (id) {
        case T_IDFIELD: return d->FindWindow(UnitDlgIdFieldName);
        case T_MPLEFT: return d->FindWindow(UnitDlgMPLeftName);
        case T_HASZOC: return d->FindWindow(UnitDlgHasZOCName);
        case T_ISCADRE: return d->FindWindow(UnitDlgIsCadreName);
        default: return d->FindWindow(id);
        }
    }
    template <class T> static T *Ctrl(wxWindow *d, int id) { return dynamic_cast<T *>(Win(d, id)); }

    // What a control shows: a text as 'text', a box as [x] or [ ], a radio
    // button as (*) or ( ), a list as its selected text or "-" for none;
    // " off" when it is disabled.
    static std::string Show(wxWindow *d, int id) {
        wxWindow *w = Win(d, id);
        if (!w)
            return "missing";
        std::string s;
        if (auto *t = dynamic_cast<wxTextCtrl *>(w))
            s = "'" + Bytes(t->GetValue()) + "'";
        else if (auto *b = dynamic_cast<wxCheckBox *>(w))
            s = b->GetValue() ? "[x]" : "[ ]";
        else if (auto *r = dynamic_cast<wxRadioButton *>(w))
            s = r->GetValue() ? "(*)" : "( )";
        else if (auto *c = dynamic_cast<wxChoice *>(w))
            s = c->GetSelection() == wxNOT_FOUND ? "-" : Bytes(c->GetStringSelection());
        else if (auto *l = dynamic_cast<wxListBox *>(w))
            s = l->GetSelection() == wxNOT_FOUND ? "-" : Bytes(l->GetStringSelection());
        return w->IsEnabled() ? s : s + " off";
    }

    // Each mismatch names its control.
    static void ExpectLooks(wxWindow *d, const Looks &looks, const std::string &where) {
        for (const auto &l : looks)
            EXPECT_EQ(l.second, Show(d, l.first)) << where << ", control " << l.first;
    }

    // ---- the user's actions; boxes, radio buttons and lists send their
    // event by hand, a text field sends its own ----

    static void Send(wxWindow *w, wxEventType type, int value) {
        wxCommandEvent ev(type, w->GetId());
        ev.SetEventObject(w);
        ev.SetInt(value);
        w->GetEventHandler()->ProcessEvent(ev);
    }
    static void Tick(wxWindow *d, int id, bool on) {
        auto *b = Ctrl<wxCheckBox>(d, id);
        ASSERT_TRUE(b) << id;
        b->SetValue(on);
        Send(b, wxEVT_CHECKBOX, on);
    }
    static void Press(wxWindow *d, int id) {
        auto *r = Ctrl<wxRadioButton>(d, id);
        ASSERT_TRUE(r) << id;
        r->SetValue(true);
        Send(r, wxEVT_RADIOBUTTON, 1);
    }
    static void Choose(wxWindow *d, int id, const std::string &text) {
        auto *c = Ctrl<wxChoice>(d, id);
        ASSERT_TRUE(c) << id;
        const int pos = c->FindString(wxString(text.c_str(), wxConvISO8859_1), true);
        ASSERT_NE(wxNOT_FOUND, pos) << text;
        c->SetSelection(pos);
        Send(c, wxEVT_CHOICE, pos);
    }
    static void ChooseSize(wxWindow *d, int size) {
        auto *l = Ctrl<wxListBox>(d, ID_UD_SIZE);
        l->SetSelection(size);
        Send(l, wxEVT_LISTBOX, size);
    }
    static void Type(wxWindow *d, int id, const std::string &text) {
        auto *t = Ctrl<wxTextCtrl>(d, id);
        ASSERT_TRUE(t) << id;
        t->SetValue(wxString(text.c_str(), wxConvISO8859_1));
    }

    // Opens the unit's dialog through its Edit, runs the user's part on the
    // initialised dialog and answers with `answer`; the notes the opener
    // shows afterwards are expected in order. Gives Edit's result.
    static int EditUnit(MyUnit &u, const std::function<void(MyUnitDlg *)> &user, int answer,
                        const std::vector<std::string> &notes = {}) {
        std::deque<std::unique_ptr<wxModalExpectation>> expect;
        expect.emplace_back(new ExpectDlg<MyUnitDlg>([&](MyUnitDlg *d) {
            d->InitDialog();
            user(d);
            return answer;
        }));
        for (const std::string &n : notes)
            expect.emplace_back(new ExpectMessage(n, "HXM", wxOK, wxID_OK));
        int result = -1;
        HxmTestingModalHook hook(__FILE__, __LINE__, __func__);
        for (auto &e : expect)
            hook.AddExpectation(*e);
        result = u.Edit();
        hook.CheckUnmetExpectations();
        return result;
    }

  private:
    int savedFilter = 0;
    bool madeGlyphs = false;
    MyUnitDlgRecord savedRecord;
    std::string savedType, savedNat;
    std::vector<HxCanvas *> savedEmblems;
};
