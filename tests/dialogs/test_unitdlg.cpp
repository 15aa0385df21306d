// The unit properties dialog on its own: its controls and layout, its lists,
// what each control does to the others and to the two previews, and the
// preview canvas.
#include "tests/dialogs/unitdlgfixture.h"

#include "model/texttoken.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <cstring>

namespace {

// The record of the fixture's division, as its Edit fills it.
void DivisionRecord() {
    MyUnitDlgRecord &r = MyUnitDlgData;
    // Assigning a value-initialised record first clears every string and flag a previous case left
    // in this shared global, so only the fields set below differ from zero.
    r = MyUnitDlgRecord{};
    // The record holds its numbers as text, copied in with strcpy. Full attack 7 with cadre attack
    // 3 is the pair full2cadre gives for 7 in the last test.
    std::strcpy(r.attack, "7");
    std::strcpy(r.defence, "6");
    std::strcpy(r.aa, "1");
    std::strcpy(r.movement, "5");
    std::strcpy(r.mpLeft, "4");
    std::strcpy(r.id, "12 Inf");
    std::strcpy(r.oosTurn, "0");
    std::strcpy(r.cadreAttack, "3");
    std::strcpy(r.cadreDefence, "2");
    std::strcpy(r.cadreAA, "0");
    std::strcpy(r.cadreMovement, "4");
    // The handler cases start from these three ticks: the cadre side enabled, the unit self
    // supported and the regular supply button selected.
    r.hasCadre = 1;
    r.selfSupported = 1;
    r.regularSupply = 1;
    // Both previews read this size back as SIZE_DIVISION once the dialog opens.
    r.size = SIZE_DIVISION;
}

// A dialog opened on the division's record with its names preset.
struct OpenUnitDialog {
    // The names and RE2 are set before InitDialog. The RE test shows the preset choice is the
    // entry that counts re2 in half steps, so the default 6 shows "3.0", as most handler cases
    // expect.
    explicit OpenUnitDialog(int re2 = 6) : dlg(nullptr) {
        dlg.SetTypeName("Infantry");
        dlg.SetNationalityName("Wehrmacht");
        dlg.SetRE2(re2);
        dlg.InitDialog();
    }
    // Built with no parent, the dialog lives as long as the OpenUnitDialog holding it, which is
    // one loop pass or one test.
    MyUnitDlg dlg;
};

// Gives the entries of a wxChoice or a wxListBox in list order, each passed through Bytes. Any
// other kind of window, or a null one, gives an empty vector.
std::vector<std::string> ListEntries(wxWindow *w) {
    std::vector<std::string> out;
    if (auto *c = dynamic_cast<wxChoice *>(w))
        for (unsigned i = 0; i < c->GetCount(); ++i)
            out.push_back(Bytes(c->GetString(i)));
    if (auto *l = dynamic_cast<wxListBox *>(w))
        for (unsigned i = 0; i < l->GetCount(); ++i)
            out.push_back(Bytes(l->GetString(i)));
    return out;
}

// Every window below w, depth first, in creation order.
void AllWindowsBelow(wxWindow *w, std::vector<wxWindow *> &out) {
    // Each child is pushed before its own children, so the vector is a pre-order walk. An index in
    // it can be compared to test tab order across nested boxes.
    for (wxWindow *c : w->GetChildren()) {
        out.push_back(c);
        AllWindowsBelow(c, out);
    }
}

// Row and column of a window in the grid sizer that holds it.
std::pair<int, int> GridCellOf(wxWindow *w) {
    // Only a window whose containing sizer is a wxFlexGridSizer has a cell. Any other sizer, or
    // none, gives {-1, -1}.
    auto *grid = dynamic_cast<wxFlexGridSizer *>(w->GetContainingSizer());
    if (!grid)
        return {-1, -1};
    // The index counts every sizer item, not just windows, so empty cells still take up a place.
    // With 4 columns, item 9 is row 2, column 1.
    int i = 0;
    for (wxSizerItem *item : grid->GetChildren()) {
        if (item->GetWindow() == w)
            return {i / grid->GetCols(), i % grid->GetCols()};
        ++i;
    }
    return {-1, -1};
}

// Returns the first wxStaticText below d whose label matches text exactly, searching depth first.
// Returns nullptr when there is none, which the grid test's ASSERT_TRUE reports.
wxWindow *LabelNamed(wxWindow *d, const char *text) {
    std::vector<wxWindow *> all;
    AllWindowsBelow(d, all);
    for (wxWindow *w : all)
        if (dynamic_cast<wxStaticText *>(w) && Bytes(w->GetLabel()) == text)
            return w;
    return nullptr;
}

using UnitDlgLayout = UnitDlgTest;

TEST_F(UnitDlgLayout, ControlsInReadingOrderWithTheirKindsGroupsAndWidths) {
    // The dialog is built without InitDialog, so this test sees only the controls and layout, not
    // values filled from the record.
    MyUnitDlg d(nullptr);
    EXPECT_EQ("Unit Properties", Bytes(d.GetTitle()));
    // kind names the class the control must be. An empty label is not checked. group is the label
    // of a wxStaticBox parent, and "" means the direct parent is no static box.
    struct Control {
        int id;
        const char *kind;
        const char *label;
        const char *group;
        // The widest text a field shows whole ("": not stated; the lists
        // are as wide as their entries).
        const char *widest;
    };
    // The rows are listed in the expected tab order, which the loop checks against creation order.
    const Control controls[] = {
        {ID_UD_TYPE, "choice", "", "", ""},
        {ID_UD_NATIONALITY, "choice", "", "", ""},
        {T_IDFIELD, "text", "", "", "Pz.Lehr/90"},
        {ID_UD_ATTACK, "text", "", "Stats", "255"},
        {ID_UD_CADREATTACK, "text", "", "Stats", "15"},
        {ID_UD_DEFENCE, "text", "", "Stats", "255"},
        {ID_UD_CADREDEFENCE, "text", "", "Stats", "15"},
        {ID_UD_MOVEMENT, "text", "", "Stats", "255"},
        {ID_UD_CADREMOVEMENT, "text", "", "Stats", "15"},
        {T_MPLEFT, "text", "", "Stats", "255"},
        {ID_UD_AA, "text", "", "Stats", "15"},
        {ID_UD_CADREAA, "text", "", "Stats", "7"},
        {ID_UD_SIZE, "list", "", "Size", ""},
        {ID_UD_RE, "choice", "", "Size", ""},
        {ID_UD_MOTORIZED, "box", "Motorized", "Attributes", ""},
        {ID_UD_SELFSUPPORTED, "box", "Self supported", "Attributes", ""},
        {ID_UD_UNSUPPORTED, "box", "Unsupported", "Attributes", ""},
        {T_HASZOC, "box", "Has ZOC", "Attributes", ""},
        {ID_UD_HASCADRE, "box", "Has cadre", "Attributes", ""},
        {T_ISCADRE, "box", "Is cadre", "Attributes", ""},
        {ID_UD_CADREUNSUPPORTED, "box", "Cadre unsupported", "Attributes", ""},
        {ID_UD_RAILONLY, "box", "Rail only", "Attributes", ""},
        {ID_UD_MOUNTAIN, "box", "Mountain", "Attributes", ""},
        {ID_UD_TRAINING, "box", "Training", "Attributes", ""},
        {ID_UD_REPLRESERVE, "box", "Repl/Reserve", "Attributes", ""},
        {ID_UD_REGULARSUPPLY, "radio", "In regular supply", "Supply status", ""},
        {ID_UD_SPECIALSUPPLY, "radio", "In special supply", "Supply status", ""},
        {ID_UD_OUTOFSUPPLY, "radio", "Out of supply", "Supply status", ""},
        {ID_UD_ISOLATED, "box", "Isolated", "Supply status", ""},
        {ID_UD_OOSTURN, "text", "", "Supply status", "255"},
        {wxID_OK, "button", "OK", "", ""},
        {wxID_CANCEL, "button", "Cancel", "", ""},
    };
    std::vector<wxWindow *> order;
    AllWindowsBelow(&d, order);
    // last holds one past the index of the previous control found. Starting at 0 lets the first
    // control sit anywhere.
    size_t last = 0;
    for (const Control &c : controls) {
        SCOPED_TRACE(c.id);
        wxWindow *w = Win(&d, c.id);
        ASSERT_TRUE(w);
        // The casts are tried in this order, and the first one that succeeds names the kind. A
        // window matching none gives "?", which no row expects.
        const std::string kind = dynamic_cast<wxChoice *>(w)       ? "choice"
                                 : dynamic_cast<wxTextCtrl *>(w)    ? "text"
                                 : dynamic_cast<wxListBox *>(w)     ? "list"
                                 : dynamic_cast<wxCheckBox *>(w)    ? "box"
                                 : dynamic_cast<wxRadioButton *>(w) ? "radio"
                                 : dynamic_cast<wxButton *>(w)      ? "button"
                                                                    : "?";
        EXPECT_EQ(c.kind, kind);
        if (*c.label) {
            EXPECT_EQ(c.label, Bytes(w->GetLabel()));
        }
        // Only the direct parent is checked, so a control placed one window deeper inside a box
        // would read as having no group.
        auto *box = dynamic_cast<wxStaticBox *>(w->GetParent());
        EXPECT_EQ(c.group, box ? Bytes(box->GetLabel()) : "");
        // The width is measured in the control's own font. Full stat fields must fit "255", cadre
        // fields "15" and the cadre AA field "7", the same limits the handler cases clamp to.
        if (*c.widest) {
            EXPECT_GE(w->GetMinSize().GetWidth(), w->GetTextExtent(c.widest).x);
        }
        // Tab follows creation: each control after the one before it.
        const size_t at = std::find(order.begin(), order.end(), w) - order.begin();
        // at + 1 > last means at is strictly after the previous control's index. For example, a
        // previous control at 4 sets last to 5, so the next one must be at 5 or later.
        EXPECT_GT(at + 1, last);
        last = at + 1;
    }
    // The list gets the height the toolkit asks for it.
    EXPECT_GE(Win(&d, ID_UD_SIZE)->GetSize().GetHeight(), Win(&d, ID_UD_SIZE)->GetBestSize().GetHeight());
    // Only the first radio button carries wxRB_GROUP, which makes the three supply buttons one
    // exclusive set.
    EXPECT_TRUE(Ctrl<wxRadioButton>(&d, ID_UD_REGULARSUPPLY)->HasFlag(wxRB_GROUP));
    // The OK button is the dialog's default item, so Enter activates it.
    EXPECT_EQ(Win(&d, wxID_OK), d.GetDefaultItem());
    // The static texts, as TextsOf gives them, must be exactly these ten and in this order.
    EXPECT_EQ((std::vector<std::string>{"Id:", "Full", "Cadre", "Attack strength", "Defense strength", "MP left",
                                        "Movement Pts", "AntiAircraft", "RE's", "Out of supply turn:"}),
              TextsOf(&d));
    // The size list holds fifteen entries, the same count as the sizes size2re2 gives values for
    // in the last test.
    EXPECT_EQ((std::vector<std::string>{"No size", "Divsion HQ", "Corps HQ", "Army HQ", "Company",
                                        "Battalion grouping", "Battalion", "Regimental grouping", "Regiment",
                                        "Brigade grouping", "Brigade", "Divisional grouping", "Division", "Corps",
                                        "Army"}),
              ListEntries(Win(&d, ID_UD_SIZE)));
}

TEST_F(UnitDlgLayout, StatsGridCells) {
    MyUnitDlg d(nullptr);
    // Each expected cell is given as row and column in the stats grid. Labels are found by their
    // text, since they have no ids to look up.
    const struct {
        wxWindow *w;
        int row, col;
    } cells[] = {
        {LabelNamed(&d, "Full"), 0, 1},
        {LabelNamed(&d, "Cadre"), 0, 2},
        {LabelNamed(&d, "Attack strength"), 1, 0},
        {Win(&d, ID_UD_ATTACK), 1, 1},
        {Win(&d, ID_UD_CADREATTACK), 1, 2},
        {LabelNamed(&d, "Defense strength"), 2, 0},
        {Win(&d, ID_UD_DEFENCE), 2, 1},
        {Win(&d, ID_UD_CADREDEFENCE), 2, 2},
        {LabelNamed(&d, "MP left"), 2, 3},
        {LabelNamed(&d, "Movement Pts"), 3, 0},
        {Win(&d, ID_UD_MOVEMENT), 3, 1},
        {Win(&d, ID_UD_CADREMOVEMENT), 3, 2},
        {Win(&d, T_MPLEFT), 3, 3},
        {LabelNamed(&d, "AntiAircraft"), 4, 0},
        {Win(&d, ID_UD_AA), 4, 1},
        {Win(&d, ID_UD_CADREAA), 4, 2},
    };
    // A label missing from the dialog stops the test here instead of reading through a null
    // pointer.
    for (const auto &c : cells) {
        ASSERT_TRUE(c.w);
        // The label and id printed with a failure show which cell was wrong.
        EXPECT_EQ(std::make_pair(c.row, c.col), GridCellOf(c.w)) << Bytes(c.w->GetLabel()) << " " << c.w->GetId();
    }
    auto *grid = dynamic_cast<wxFlexGridSizer *>(Win(&d, ID_UD_ATTACK)->GetContainingSizer());
    ASSERT_TRUE(grid);
    // Four columns over twenty items gives five rows. The sixteen windows above take all but four
    // cells, which by the expected positions are (0,0), (0,3), (1,3) and (4,3).
    EXPECT_EQ(4, grid->GetCols());
    EXPECT_EQ(20u, grid->GetChildren().GetCount());
}

TEST_F(UnitDlgLayout, PreviewsSitRightOfTheIdFieldLevelWithIt) {
    MyUnitDlg d(nullptr);
    const wxRect id = Win(&d, T_IDFIELD)->GetRect();
    // The preview has no window of its own; the dialog reports where it paints it.
    const wxRect preview = d.GetPreviewRect();
    // The preview starts no further left than the id field's right edge and shares the id field's
    // top.
    EXPECT_GE(preview.x, id.GetRight());
    EXPECT_EQ(id.y, preview.y);
    // Nothing else covers it.
    std::vector<wxWindow *> all;
    AllWindowsBelow(&d, all);
    for (wxWindow *w : all) {
        // GetRect is relative to each window's parent, so only windows whose parent is the dialog
        // are compared with the preview rect.
        if (w->GetParent() == &d) {
            EXPECT_FALSE(w->GetRect().Intersects(preview)) << w->GetId() << " " << Bytes(w->GetLabel());
        }
    }
}

// ---- the lists ----

using UnitDlgLists = UnitDlgTest;

TEST_F(UnitDlgLists, TypesAndNationalitiesByFilterSortedIgnoringCase) {
    // The order is alphabetic ignoring case: lowercase "construction" sits between "Assault Gun"
    // and "Fortified Area", and "Transport" comes before "Transport II".
    const std::vector<std::string> mainTypes = {
        "Antitank", "Armored/Panzer", "Artillery", "Assault Gun", "construction", "Fortified Area", "High Mountain",
        "Infantry", "Light Armor", "Light infantry/Jager", "Mechanized", "Mountain/Alpine", "Parachute Infantry",
        "Partisan", "Positional Heavy AA", "Positional Light AA", "Reconnaissance", "Reserve", "Training",
        "Transport", "Transport II", "Transport III", "Truck"};
    // Each case sets these four globals before the dialog is built. The "Allied" case expects
    // "Spanish Colonial" twice, so equal names are not merged.
    const struct {
        const char *name;
        int side, gameUnits, typeFlags, filter;
        std::vector<std::string> types, nationalities;
    } cases[] = {
        {"Axis, main series", SIDE_AXIS, 1, 512, 0xfff, mainTypes, {"Finnish", "hungarian", "Waffen-SS", "Wehrmacht"}},
        {"Axis, main series of group 1", SIDE_AXIS, 1, 512, 1, mainTypes, {"hungarian", "Waffen-SS", "Wehrmacht"}},
        {"Axis, Harnwald", SIDE_AXIS, 2, 1024, 0xfff, {"Flamethrower Tank"}, {"Italian"}},
        {"Axis, Zanth", SIDE_AXIS, 4, 512, 0xfff, mainTypes, {}},
        {"Allied, main and Zanth", SIDE_ALLIED, 5, 512, 0xfff, mainTypes,
         {"British", "French", "Republican", "Soviet", "Spanish Colonial", "Spanish Colonial", "US Army"}},
        {"nothing offered", SIDE_ALLIED, 0, 0, 0xfff, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every global is written on each pass, since the values of one case would otherwise carry
        // into the next.
        CurrentPlayer = c.side;
        GameUnits = c.gameUnits;
        UnitTypeFlags = c.typeFlags;
        NationalityFilter = c.filter;
        // A fresh dialog for each case, so the lists are rebuilt from that case's globals by
        // InitDialog.
        MyUnitDlg d(nullptr);
        d.InitDialog();
        EXPECT_EQ(c.types, ListEntries(Win(&d, ID_UD_TYPE)));
        EXPECT_EQ(c.nationalities, ListEntries(Win(&d, ID_UD_NATIONALITY)));
        // Nothing preset: the first entry of each list.
        EXPECT_EQ(c.types.empty() ? "-" : c.types[0], Show(&d, ID_UD_TYPE));
        EXPECT_EQ(c.nationalities.empty() ? "-" : c.nationalities[0], Show(&d, ID_UD_NATIONALITY));
    }
}

TEST_F(UnitDlgLists, REsListAndItsPresetChoice) {
    const struct {
        int re2;
        const char *shown;
    } cases[] = {{0, "0.0"}, {5, "2.5"}, {14, "7.0"}, {15, "-"}, {-1, "-"}};
    for (const auto &c : cases) {
        // The record is reset on each pass because OpenUnitDialog fills from this shared global.
        DivisionRecord();
        OpenUnitDialog open(c.re2);
        EXPECT_EQ((std::vector<std::string>{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5",
                                            "5.0", "5.5", "6.0", "6.5", "7.0"}),
                  ListEntries(Win(&open.dlg, ID_UD_RE)));
        // The " off" suffix marks a disabled control, so the RE choice opens disabled for an
        // infantry division. Only the transport and custom-RE cases show it enabled.
        EXPECT_EQ(std::string(c.shown) + " off", Show(&open.dlg, ID_UD_RE)) << c.re2;
    }
}

// ---- what the controls do ----

struct UnitHandlerCase {
    // before runs after the default rules and the division record are set, so it only changes what
    // its case needs.
    const char *name;
    std::function<void()> before;  // rules and record before the dialog opens
    std::function<void(MyUnitDlg *)> user;
    // Each look pairs a control id with its expected shown text: quoted for text fields, "[x]" or
    // "[ ]" for boxes, "(*)" or "( )" for radio buttons, and " off" added when disabled.
    Looks looks;
    std::function<void(const MyUnit &full, const MyUnit &cadre)> previews;
};

using UnitDlgHandlers = UnitDlgTest;

TEST_F(UnitDlgHandlers, EachControlMovesTheOthersAndThePreviews) {
    // Do-nothing callbacks for cases that change no rule or record, or that check no preview.
    auto none = [] {};
    auto nothing = [](const MyUnit &, const MyUnit &) {};
    const UnitHandlerCase cases[] = {
        {"attack 7 suggests 3", none, [](MyUnitDlg *d) { Type(d, ID_UD_ATTACK, "7"); },
         {{ID_UD_CADREATTACK, "'3'"}},
         [](const MyUnit &f, const MyUnit &c) {
             // Typing 7 sets the full preview's attack, and the cadre preview takes the suggested
             // 3, the same value full2cadre(7) gives below.
             EXPECT_EQ(7, f.GetFullAttack());
             EXPECT_EQ(3, c.GetCadreAttack());
         }},
        {"attack 0 suggests 0", none, [](MyUnitDlg *d) { Type(d, ID_UD_ATTACK, "0"); },
         {{ID_UD_CADREATTACK, "'0'"}}, nothing},
        {"attack 21 suggests 10", none, [](MyUnitDlg *d) { Type(d, ID_UD_ATTACK, "21"); },
         {{ID_UD_CADREATTACK, "'10'"}}, nothing},
        {"attack 40 suggests 15, the cadre's most", none, [](MyUnitDlg *d) { Type(d, ID_UD_ATTACK, "40"); },
         {{ID_UD_CADREATTACK, "'15'"}},
         [](const MyUnit &f, const MyUnit &c) {
             // full2cadre(40) is 19, but the field and cadre preview get 15, so the suggestion is
             // held to the cadre's range. Likewise 300 stays as typed in the field but reaches the
             // full preview as 255.
             EXPECT_EQ(40, f.GetFullAttack());
             EXPECT_EQ(15, c.GetCadreAttack());
         }},
        {"attack 300 is held at 255", none, [](MyUnitDlg *d) { Type(d, ID_UD_ATTACK, "300"); },
         {{ID_UD_ATTACK, "'300'"}, {ID_UD_CADREATTACK, "'15'"}},
         [](const MyUnit &f, const MyUnit &) { EXPECT_EQ(255, f.GetFullAttack()); }},
        {"attack 12abc reads 12", none, [](MyUnitDlg *d) { Type(d, ID_UD_ATTACK, "12abc"); },
         {{ID_UD_CADREATTACK, "'5'"}}, [](const MyUnit &f, const MyUnit &) { EXPECT_EQ(12, f.GetFullAttack()); }},
        {"defence 9 suggests 4", none, [](MyUnitDlg *d) { Type(d, ID_UD_DEFENCE, "9"); },
         {{ID_UD_CADREDEFENCE, "'4'"}},
         [](const MyUnit &f, const MyUnit &c) {
             // Defence gets the same suggestion as attack: 9 gives a cadre defence of 4 in the
             // field and in the cadre preview.
             EXPECT_EQ(9, f.GetFullDefense());
             EXPECT_EQ(4, c.GetCadreDefense());
         }},
        {"AA 9 suggests 4", none, [](MyUnitDlg *d) { Type(d, ID_UD_AA, "9"); }, {{ID_UD_CADREAA, "'4'"}},
         [](const MyUnit &f, const MyUnit &c) {
             EXPECT_EQ(9, f.GetFullAA());
             EXPECT_EQ(4, c.GetCadreAA());
         }},
        {"AA 30 is held at 15, cadre AA at 7", none, [](MyUnitDlg *d) { Type(d, ID_UD_AA, "30"); },
         {{ID_UD_CADREAA, "'7'"}},
         [](const MyUnit &f, const MyUnit &c) {
             // A full AA of 30 reaches the preview as 15 and its suggested cadre AA as 7. These
             // are the widest texts the layout test sizes those two fields for.
             EXPECT_EQ(15, f.GetFullAA());
             EXPECT_EQ(7, c.GetCadreAA());
         }},
        {"movement 10 gives the cadre 8", none, [](MyUnitDlg *d) { Type(d, ID_UD_MOVEMENT, "10"); },
         {{ID_UD_CADREMOVEMENT, "'8'"}},
         [](const MyUnit &f, const MyUnit &c) {
             // The cadre movement is not halved. By these three cases, 9 stays 9, 10 gives 8 and
             // 20 gives 15.
             EXPECT_EQ(10, f.GetFullMA());
             EXPECT_EQ(8, c.GetCadreMA());
         }},
        {"movement 9 gives 9", none, [](MyUnitDlg *d) { Type(d, ID_UD_MOVEMENT, "9"); },
         {{ID_UD_CADREMOVEMENT, "'9'"}}, nothing},
        {"movement 20 gives 15", none, [](MyUnitDlg *d) { Type(d, ID_UD_MOVEMENT, "20"); },
         {{ID_UD_CADREMOVEMENT, "'15'"}}, nothing},
        {"cadre fields reach the cadre preview only", none,
         [](MyUnitDlg *d) {
             // Typing into the cadre fields makes no suggestion back: the full attack field keeps
             // its '7', and the cadre AA field keeps the '9' as typed.
             Type(d, ID_UD_CADREATTACK, "5");
             Type(d, ID_UD_CADREDEFENCE, "6");
             Type(d, ID_UD_CADREAA, "9");
             Type(d, ID_UD_CADREMOVEMENT, "7");
         },
         {{ID_UD_ATTACK, "'7'"}, {ID_UD_CADREAA, "'9'"}},
         [](const MyUnit &f, const MyUnit &c) {
             // The typed 9 reaches the cadre preview as 7, held like the AA suggestion. The full
             // preview's cadre attack stays 0, so cadre values go only to the cadre preview.
             EXPECT_EQ(5, c.GetCadreAttack());
             EXPECT_EQ(6, c.GetCadreDefense());
             EXPECT_EQ(7, c.GetCadreAA());
             EXPECT_EQ(7, c.GetCadreMA());
             EXPECT_EQ(0, f.GetCadreAttack());
         }},
        {"out-of-supply turn -2 becomes 0", none, [](MyUnitDlg *d) { Type(d, ID_UD_OOSTURN, "-2"); },
         {{ID_UD_OOSTURN, "'0'"}},
         [](const MyUnit &f, const MyUnit &c) {
             // A negative turn is written back into the field as '0', and both previews count 0.
             EXPECT_EQ(0, f.GetOutOfSupplyCount());
             EXPECT_EQ(0, c.GetOutOfSupplyCount());
         }},
        {"out-of-supply turn 5", none, [](MyUnitDlg *d) { Type(d, ID_UD_OOSTURN, "5"); }, {{ID_UD_OOSTURN, "'5'"}},
         [](const MyUnit &f, const MyUnit &c) {
             EXPECT_EQ(5, f.GetOutOfSupplyCount());
             EXPECT_EQ(5, c.GetOutOfSupplyCount());
         }},
        {"out of supply with 0 turns makes it 1", none, [](MyUnitDlg *d) { Press(d, ID_UD_OUTOFSUPPLY); },
         {{ID_UD_OOSTURN, "'1'"}, {ID_UD_OUTOFSUPPLY, "(*)"}, {ID_UD_REGULARSUPPLY, "( )"}},
         [](const MyUnit &f, const MyUnit &c) {
             // Pressing out of supply while the turn is 0 raises it to 1. The radio group moves
             // the selection off regular supply.
             EXPECT_EQ(SUPPLY_OUT, f.GetSupply());
             EXPECT_EQ(SUPPLY_OUT, c.GetSupply());
             EXPECT_EQ(1, c.GetOutOfSupplyCount());
         }},
        {"out of supply with an empty field makes it 1", none,
         [](MyUnitDlg *d) {
             // An empty turn field is treated like 0 and also becomes '1'.
             Type(d, ID_UD_OOSTURN, "");
             Press(d, ID_UD_OUTOFSUPPLY);
         },
         {{ID_UD_OOSTURN, "'1'"}}, nothing},
        {"out of supply keeps 3 turns", none,
         [](MyUnitDlg *d) {
             // A turn count already above zero is kept as it is when out of supply is pressed.
             Type(d, ID_UD_OOSTURN, "3");
             Press(d, ID_UD_OUTOFSUPPLY);
         },
         {{ID_UD_OOSTURN, "'3'"}}, [](const MyUnit &f, const MyUnit &) { EXPECT_EQ(3, f.GetOutOfSupplyCount()); }},
        {"special supply", none, [](MyUnitDlg *d) { Press(d, ID_UD_SPECIALSUPPLY); }, {{ID_UD_OOSTURN, "'0'"}},
         [](const MyUnit &f, const MyUnit &c) {
             // Special supply leaves the turn at '0'; only out of supply raises it.
             EXPECT_EQ(SUPPLY_SPECIAL, f.GetSupply());
             EXPECT_EQ(SUPPLY_SPECIAL, c.GetSupply());
         }},
        {"back to regular supply", none,
         [](MyUnitDlg *d) {
             // The 1 set by out of supply stays in the field after returning to regular supply.
             Press(d, ID_UD_OUTOFSUPPLY);
             Press(d, ID_UD_REGULARSUPPLY);
         },
         {{ID_UD_OOSTURN, "'1'"}}, [](const MyUnit &f, const MyUnit &) { EXPECT_EQ(SUPPLY_REGULAR, f.GetSupply()); }},
        {"isolated", none, [](MyUnitDlg *d) { Tick(d, ID_UD_ISOLATED, true); }, {},
         [](const MyUnit &f, const MyUnit &c) {
             // Isolated changes no other control, so the case lists no looks and checks only that
             // both previews carry it.
             EXPECT_TRUE(f.IsIsolated());
             EXPECT_TRUE(c.IsIsolated());
         }},
        {"plain attribute boxes", none,
         [](MyUnitDlg *d) {
             // Each of these five boxes sets only its own flag.
             for (int id : {ID_UD_MOTORIZED, ID_UD_RAILONLY, ID_UD_MOUNTAIN, ID_UD_REPLRESERVE, ID_UD_TRAINING})
                 Tick(d, id, true);
         },
         {},
         [](const MyUnit &f, const MyUnit &c) {
             // The mask hides flags the record already sets, such as self supported, so only these
             // five bits are compared.
             const uint32_t bits = UF_MOTORIZED | UF_RAIL_ONLY | UF_MOUNTAIN | UF_RESERVE | UF_TRAINING;
             EXPECT_EQ(bits, f.GetFlagWord() & bits);
             EXPECT_EQ(bits, c.GetFlagWord() & bits);
         }},
        {"a plain box unticked clears its flag", [] { MyUnitDlgData.mountain = 1; },
         [](MyUnitDlg *d) { Tick(d, ID_UD_MOUNTAIN, false); }, {},
         [](const MyUnit &f, const MyUnit &c) {
             // before ticks mountain in the record, so the box opens ticked and unticking it
             // clears the flag on both previews.
             EXPECT_FALSE(f.TestFlag(UF_MOUNTAIN));
             EXPECT_FALSE(c.TestFlag(UF_MOUNTAIN));
         }},
        {"unsupported unticks self supported and cadre unsupported", [] { MyUnitDlgData.cadreUnsupported = 1; },
         [](MyUnitDlg *d) { Tick(d, ID_UD_UNSUPPORTED, true); },
         {{ID_UD_SELFSUPPORTED, "[ ]"}, {ID_UD_CADREUNSUPPORTED, "[ ]"}},
         [](const MyUnit &f, const MyUnit &c) {
             // Ticking unsupported unticks both other boxes, yet the cadre preview still carries
             // UF_CADRE_UNSUPPORTED while unsupported is set.
             EXPECT_FALSE(f.TestFlag(UF_SELF_SUPPORTED));
             EXPECT_TRUE(f.TestFlag(UF_UNSUPPORTED));
             EXPECT_TRUE(c.TestFlag(UF_CADRE_UNSUPPORTED));
         }},
        {"unsupported unticked", [] { MyUnitDlgData.unsupported = 1; },
         [](MyUnitDlg *d) { Tick(d, ID_UD_UNSUPPORTED, false); }, {},
         [](const MyUnit &f, const MyUnit &c) {
             // Unticking unsupported clears both the full flag and the cadre one.
             EXPECT_FALSE(f.TestFlag(UF_UNSUPPORTED));
             EXPECT_FALSE(c.TestFlag(UF_CADRE_UNSUPPORTED));
         }},
        {"self supported unticks unsupported and cadre unsupported",
         [] {
             // Self supported must be cleared here because DivisionRecord sets it, and the case
             // needs the box to open unticked.
             MyUnitDlgData.selfSupported = 0;
             MyUnitDlgData.unsupported = 1;
             MyUnitDlgData.cadreUnsupported = 1;
         },
         [](MyUnitDlg *d) { Tick(d, ID_UD_SELFSUPPORTED, true); },
         {{ID_UD_UNSUPPORTED, "[ ]"}, {ID_UD_CADREUNSUPPORTED, "[ ]"}},
         [](const MyUnit &f, const MyUnit &c) {
             // Self supported wins over the other two, both in the boxes and in the previews'
             // flags.
             EXPECT_TRUE(f.TestFlag(UF_SELF_SUPPORTED));
             EXPECT_FALSE(f.TestFlag(UF_UNSUPPORTED));
             EXPECT_FALSE(c.TestFlag(UF_CADRE_UNSUPPORTED));
         }},
        {"self supported unticked unticks cadre unsupported", [] { MyUnitDlgData.cadreUnsupported = 1; },
         [](MyUnitDlg *d) { Tick(d, ID_UD_SELFSUPPORTED, false); }, {{ID_UD_CADREUNSUPPORTED, "[ ]"}},
         [](const MyUnit &f, const MyUnit &c) {
             // Unticking self supported also unticks cadre unsupported, clearing it on the cadre
             // preview.
             EXPECT_FALSE(f.TestFlag(UF_SELF_SUPPORTED));
             EXPECT_FALSE(c.TestFlag(UF_CADRE_UNSUPPORTED));
         }},
        {"cadre unsupported unticked stays while unsupported is ticked",
         [] {
             // With unsupported ticked, unticking the cadre box leaves UF_CADRE_UNSUPPORTED set on
             // the cadre preview.
             MyUnitDlgData.unsupported = 1;
             MyUnitDlgData.cadreUnsupported = 1;
         },
         [](MyUnitDlg *d) { Tick(d, ID_UD_CADREUNSUPPORTED, false); }, {},
         [](const MyUnit &, const MyUnit &c) { EXPECT_TRUE(c.TestFlag(UF_CADRE_UNSUPPORTED)); }},
        {"cadre unsupported unticked", [] { MyUnitDlgData.cadreUnsupported = 1; },
         [](MyUnitDlg *d) { Tick(d, ID_UD_CADREUNSUPPORTED, false); }, {},
         [](const MyUnit &, const MyUnit &c) { EXPECT_FALSE(c.TestFlag(UF_CADRE_UNSUPPORTED)); }},
        {"has cadre unticked disables the cadre side", none, [](MyUnitDlg *d) { Tick(d, ID_UD_HASCADRE, false); },
         {{T_ISCADRE, "[ ] off"},
          {ID_UD_CADREATTACK, "'3' off"},
          {ID_UD_CADREDEFENCE, "'2' off"},
          {ID_UD_CADREMOVEMENT, "'4' off"},
          {ID_UD_CADREAA, "'0' off"},
          {ID_UD_CADREUNSUPPORTED, "[ ] off"}},
         [](const MyUnit &f, const MyUnit &) { EXPECT_FALSE(f.TestFlag(UF_HAS_CADRE)); }},
        {"has cadre ticked enables it", [] { MyUnitDlgData.hasCadre = 0; },
         [](MyUnitDlg *d) { Tick(d, ID_UD_HASCADRE, true); },
         {{T_ISCADRE, "[ ]"}, {ID_UD_CADREATTACK, "'3'"}, {ID_UD_CADREAA, "'0'"}, {ID_UD_CADREUNSUPPORTED, "[ ]"}},
         [](const MyUnit &f, const MyUnit &) { EXPECT_TRUE(f.TestFlag(UF_HAS_CADRE)); }},
        {"battalion: own ZOC possible, never unsupported", [] { MyUnitDlgData.hasZOC = 1; },
         [](MyUnitDlg *d) {
             // The unsupported tick comes first, so choosing battalion is what disables and
             // unticks it. The RE choice follows the size and shows 0.5.
             Tick(d, ID_UD_UNSUPPORTED, true);
             ChooseSize(d, SIZE_BATTALION);
         },
         {{ID_UD_RE, "0.5 off"},
          {T_HASZOC, "[ ]"},
          {ID_UD_UNSUPPORTED, "[ ] off"},
          {ID_UD_CADREUNSUPPORTED, "[ ] off"},
          {ID_UD_HASCADRE, "[x]"},
          {T_ISCADRE, "[ ]"}},
         [](const MyUnit &f, const MyUnit &c) {
             // The chosen size reaches both previews.
             EXPECT_EQ(SIZE_BATTALION, Mutable(f).GetSize());
             EXPECT_EQ(SIZE_BATTALION, Mutable(c).GetSize());
             // The box went off without its handler: the flag stays.
             EXPECT_TRUE(f.TestFlag(UF_UNSUPPORTED));
         }},
        {"battalion grouping with BattalionRE2 2", [] { BattalionRE2 = 2; },
         [](MyUnitDlg *d) { ChooseSize(d, SIZE_BATTALION_GRP); }, {{ID_UD_RE, "1.0 off"}}, nothing},
        {"army with ArmyRE2 12 keeps the ZOC tick", [] { MyUnitDlgData.hasZOC = 1; },
         [](MyUnitDlg *d) {
             // ArmyRE2 12 counts half-REs, so the army shows 6.0. The ZOC tick made while a
             // battalion survives the change to army, though the box is disabled.
             ChooseSize(d, SIZE_BATTALION);
             Tick(d, T_HASZOC, true);
             ChooseSize(d, SIZE_ARMY);
         },
         {{ID_UD_RE, "6.0 off"}, {T_HASZOC, "[x] off"}, {ID_UD_UNSUPPORTED, "[ ]"}, {ID_UD_CADREUNSUPPORTED, "[ ]"}},
         nothing},
        {"a size without cadre leaves the cadre side off", [] { MyUnitDlgData.hasCadre = 0; },
         [](MyUnitDlg *d) { ChooseSize(d, SIZE_CORPS); },
         {{T_ISCADRE, "[ ] off"}, {ID_UD_CADREATTACK, "'3' off"}, {ID_UD_CADREUNSUPPORTED, "[ ] off"},
          {ID_UD_RE, "3.0 off"}},
         nothing},
        {"an HQ with HQRE2 15 shows no RE", [] { HQRE2 = 15; }, [](MyUnitDlg *d) { ChooseSize(d, SIZE_CORPS_HQ); },
         {{ID_UD_RE, "- off"}}, nothing},
        {"a transport may choose its RE", none, [](MyUnitDlg *d) { Choose(d, ID_UD_TYPE, "Transport"); },
         {{ID_UD_RE, "3.0"}},
         [](const MyUnit &f, const MyUnit &c) {
             // A transport type enables the RE choice, which keeps 3.0, and sets the type on both
             // previews.
             EXPECT_EQ(UT_TRANSPORT, f.GetType());
             EXPECT_EQ(UT_TRANSPORT, c.GetType());
         }},
        {"and the other transports", none, [](MyUnitDlg *d) { Choose(d, ID_UD_TYPE, "Transport III"); },
         {{ID_UD_RE, "3.0"}}, nothing},
        {"back to infantry", none,
         [](MyUnitDlg *d) {
             // Leaving a transport type disables the RE choice again but keeps its 3.0. The
             // infantry type reads back as 20.
             Choose(d, ID_UD_TYPE, "Transport II");
             Choose(d, ID_UD_TYPE, "Infantry");
         },
         {{ID_UD_RE, "3.0 off"}}, [](const MyUnit &f, const MyUnit &) { EXPECT_EQ(20, f.GetType()); }},
        {"with custom REs every type chooses", [] { AllowCustomREs = 1; },
         [](MyUnitDlg *d) { Choose(d, ID_UD_TYPE, "Artillery"); }, {{ID_UD_RE, "3.0"}}, nothing},
        {"an RE chosen", [] { AllowCustomREs = 1; }, [](MyUnitDlg *d) { Choose(d, ID_UD_RE, "2.0"); },
         {{ID_UD_RE, "2.0"}},
         [](const MyUnit &f, const MyUnit &c) {
             // The RE "2.0" is stored as two half-REs per RE, so 2.0 × 2 gives a custom RE2 of 4
             // on both previews.
             EXPECT_EQ(4, f.GetCustomRE2());
             EXPECT_EQ(4, c.GetCustomRE2());
         }},
        {"a nationality chosen", none, [](MyUnitDlg *d) { Choose(d, ID_UD_NATIONALITY, "Finnish"); }, {},
         [](const MyUnit &f, const MyUnit &c) {
             // The nationality chosen in the list reaches both previews.
             EXPECT_EQ(N_FINNISH, f.GetNationality());
             EXPECT_EQ(N_FINNISH, c.GetNationality());
         }},
    };
    for (const UnitHandlerCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The rules are cleared and reset for each case, so a before such as AllowCustomREs = 1 or
        // HQRE2 = 15 does not carry into later cases.
        ClearRuleValues();
        SetDefaultRuleValues();
        // The record is reset after the rules and before the case's before, so before edits a
        // known division.
        DivisionRecord();
        c.before();
        // The dialog is opened only after before, so its changes to rules and record reach the
        // fill.
        OpenUnitDialog open;
        MyUnitDlg *d = &open.dlg;
        c.user(d);
        // Only the controls a case lists are checked, and the case name labels any failure.
        ExpectLooks(d, c.looks, c.name);
        // The previews are read after all user actions, so they show the final state.
        c.previews(d->GetFullPreview(), d->GetCadrePreview());
    }
}

TEST_F(UnitDlgHandlers, OpeningBuildsThePreviewsFromTheRecord) {
    DivisionRecord();
    MyUnitDlgRecord &r = MyUnitDlgData;
    // The record's "-4" turn opens as '0'. The cadre attack of "40" opens in the field as typed,
    // but the cadre preview holds it to 15.
    std::strcpy(r.oosTurn, "-4");
    std::strcpy(r.cadreAttack, "40");
    // Regular supply is cleared here because DivisionRecord sets it, leaving out of supply as the
    // only supply set.
    r.regularSupply = 0;
    r.outOfSupply = 1;
    r.isolated = 1;
    r.motorized = 1;
    r.cadreUnsupported = 1;
    r.hasZOC = 1;
    r.isCadre = 1;
    // The previews take their side from CurrentPlayer at open.
    CurrentPlayer = SIDE_ALLIED;
    MyUnitDlg d(nullptr);
    d.SetTypeName("Armored/Panzer");
    d.SetPreviewNationality(33);
    d.InitDialog();
    // The fill runs no suggestion: the cadre fields show the record.
    ExpectLooks(&d,
                {{ID_UD_CADREATTACK, "'40'"}, {ID_UD_CADREDEFENCE, "'2'"}, {ID_UD_CADREMOVEMENT, "'4'"},
                 {ID_UD_OOSTURN, "'0'"}, {ID_UD_OUTOFSUPPLY, "(*)"}, {ID_UD_NATIONALITY, "British"}},
                "open");
    // Both previews must agree on everything the record gives them both.
    for (const MyUnit *p : {&d.GetFullPreview(), &d.GetCadrePreview()}) {
        EXPECT_EQ(UT_ARMOR, p->GetType());
        // The list names a nationality, which the previews take.
        EXPECT_EQ(N_BRITISH, p->GetNationality());
        EXPECT_EQ(SIDE_ALLIED, p->GetSide());
        EXPECT_EQ(SIZE_DIVISION, Mutable(*p).GetSize());
        EXPECT_EQ(5, p->GetFullMA());
        EXPECT_EQ(SUPPLY_OUT, p->GetSupply());
        // Unlike pressing the out-of-supply button, opening with out of supply keeps the turn
        // count at 0.
        EXPECT_EQ(0, p->GetOutOfSupplyCount());
        EXPECT_TRUE(p->IsIsolated());
        // With UF_HAS_CADRE and UF_REDUCED masked off, only these three flags may remain. The
        // hasZOC and isCadre set in the record must add none of the other bits.
        EXPECT_EQ(UF_MOTORIZED | UF_SELF_SUPPORTED | UF_CADRE_UNSUPPORTED,
                  p->GetFlagWord() & ~(UF_HAS_CADRE | UF_REDUCED));
    }
    const MyUnit &f = d.GetFullPreview(), &c = d.GetCadrePreview();
    EXPECT_EQ(7, f.GetFullAttack());
    EXPECT_EQ(6, f.GetFullDefense());
    EXPECT_EQ(1, f.GetFullAA());
    // The cadre preview gets 15 from the record's 40, though the field shows 40.
    EXPECT_EQ(15, c.GetCadreAttack());
    EXPECT_EQ(2, c.GetCadreDefense());
    EXPECT_EQ(4, c.GetCadreMA());
}

// ---- the preview canvas ----

// Pixels of the canvas that differ from its background within x0..x1.
int InkPixels(const HxCanvas &c, int x0, int x1, HxColour bg) {
    // Counts every row, but only columns from x0 up to x1 - 1, clipped at the canvas width.
    int n = 0;
    for (int y = 0; y < c.GetHeight(); ++y)
        for (int x = x0; x < x1 && x < c.GetWidth(); ++x)
            n += c.GetPixel(x, y) != bg;
    return n;
}

// Compares rows 0 to h - 1 and columns x0 to x0 + w - 1. The caller keeps that block within both
// canvases.
bool SamePixels(const HxCanvas &a, const HxCanvas &b, int x0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                return false;
    return true;
}

using UnitDlgPreview = UnitDlgTest;

TEST_F(UnitDlgPreview, EmblemOfTheSideAtTheControlsThenTheFullAndTheCadreCounter) {
    for (int side : {SIDE_AXIS, SIDE_ALLIED}) {
        CurrentPlayer = side;
        DivisionRecord();
        OpenUnitDialog open;
        const HxCanvas &canvas = open.dlg.GetPreviewCanvas();
        ASSERT_TRUE(canvas.IsOk());
        // The emblem of the side at the controls is read at pixel (5, 5) and must match that
        // side's colour.
        EXPECT_EQ(side == SIDE_AXIS ? AXIS_EMBLEM : ALLIED_EMBLEM, canvas.GetPixel(5, 5));

        // Each counter as its own drawing paints it.
        HxCanvas expected(MyUnitDlg::PREVIEW_WIDTH, MyUnitDlg::PREVIEW_HEIGHT, canvas.GetPixel(40, 29));
        Mutable(open.dlg.GetFullPreview()).Draw(&expected, MyUnitDlg::PREVIEW_FULL_X, 0, 1);
        Mutable(open.dlg.GetCadrePreview()).Draw(&expected, MyUnitDlg::PREVIEW_CADRE_X, 0, 1);
        // The 28 by 27 block from the top of each counter's x must match what the unit's own Draw
        // paints.
        EXPECT_TRUE(SamePixels(expected, canvas, MyUnitDlg::PREVIEW_FULL_X, 28, 27));
        EXPECT_TRUE(SamePixels(expected, canvas, MyUnitDlg::PREVIEW_CADRE_X, 28, 27));
        // The cadre counter is drawn from a preview that reports itself as a cadre.
        EXPECT_TRUE(open.dlg.GetCadrePreview().IsCadre());
    }
}

TEST_F(UnitDlgPreview, UntickingHasCadreWipesTheCadreCounterAndTickingDrawsItAgain) {
    DivisionRecord();
    OpenUnitDialog open;
    const HxCanvas &canvas = open.dlg.GetPreviewCanvas();
    // The background is read at the bottom-right corner of the canvas.
    const HxColour bg = canvas.GetPixel(MyUnitDlg::PREVIEW_WIDTH - 1, MyUnitDlg::PREVIEW_HEIGHT - 1);
    const int cadreX = MyUnitDlg::PREVIEW_CADRE_X;
    // The cadre counter has ink at open, since the division record has a cadre.
    EXPECT_GT(InkPixels(canvas, cadreX, cadreX + 28, bg), 0);
    Tick(&open.dlg, ID_UD_HASCADRE, false);
    // After unticking, nothing from the cadre x to the right edge differs from the background,
    // while the full counter below is untouched.
    EXPECT_EQ(0, InkPixels(canvas, cadreX, MyUnitDlg::PREVIEW_WIDTH, bg));
    EXPECT_GT(InkPixels(canvas, MyUnitDlg::PREVIEW_FULL_X, MyUnitDlg::PREVIEW_FULL_X + 28, bg), 0);
    Tick(&open.dlg, ID_UD_HASCADRE, true);
    // Ticking again draws the cadre counter without reopening the dialog.
    EXPECT_GT(InkPixels(canvas, cadreX, cadreX + 28, bg), 0);
}

TEST_F(UnitDlgPreview, ChangesReachTheCanvasAtOnce) {
    DivisionRecord();
    OpenUnitDialog open;
    // Taken before typing, so the full counter's area can be compared after it.
    const HxCanvas before = open.dlg.GetPreviewCanvas();
    Type(&open.dlg, ID_UD_ATTACK, "9");
    // Typing alone redraws the full counter; no other call is needed.
    EXPECT_FALSE(SamePixels(before, open.dlg.GetPreviewCanvas(), MyUnitDlg::PREVIEW_FULL_X, 28, 27));
}

TEST_F(UnitDlgPreview, BeforeTheFillOnlyTheEmblem) {
    MyUnitDlg d(nullptr);
    // Without InitDialog there is no record to draw from, so only the emblem is painted.
    d.UpdatePreview();
    const HxCanvas &canvas = d.GetPreviewCanvas();
    // No side was set in this test, and the Axis emblem is expected.
    EXPECT_EQ(AXIS_EMBLEM, canvas.GetPixel(0, 0));
    // From column 10 onward, nothing differs from the pixel at (20, 20), so no counter is drawn.
    EXPECT_EQ(0, InkPixels(canvas, 10, MyUnitDlg::PREVIEW_WIDTH, canvas.GetPixel(20, 20)));
}

TEST_F(UnitDlgPreview, APartisanShowsItsRealStrengthsWhilePartisansStayHidden) {
    // The test starts with partisans hidden and checks the dialog leaves that setting as it found
    // it.
    ASSERT_EQ(1, HidePartisans);
    DivisionRecord();
    OpenUnitDialog open;
    Choose(&open.dlg, ID_UD_TYPE, "Partisan");
    EXPECT_EQ(1, HidePartisans);
    HxCanvas expected(MyUnitDlg::PREVIEW_WIDTH, MyUnitDlg::PREVIEW_HEIGHT);
    MyUnit &full = Mutable(open.dlg.GetFullPreview());
    // The expected drawing is made with hiding turned off, then the global is restored to 1 so
    // later tests see it unchanged.
    HidePartisans = 0;
    full.Draw(&expected, MyUnitDlg::PREVIEW_FULL_X, 0, 1);
    HidePartisans = 1;
    // The dialog's counter matches the unhidden drawing, so it shows the partisan's real
    // strengths.
    EXPECT_TRUE(SamePixels(expected, open.dlg.GetPreviewCanvas(), MyUnitDlg::PREVIEW_FULL_X, 28, 27));
    HxCanvas hidden(MyUnitDlg::PREVIEW_WIDTH, MyUnitDlg::PREVIEW_HEIGHT);
    full.Draw(&hidden, MyUnitDlg::PREVIEW_FULL_X, 0, 1);
    // A drawing made with hiding on differs, so the dialog did not draw the hidden form.
    EXPECT_FALSE(SamePixels(hidden, open.dlg.GetPreviewCanvas(), MyUnitDlg::PREVIEW_FULL_X, 28, 27));
}

// ---- free functions ----

using UnitDlgValues = HxmTest;

TEST_F(UnitDlgValues, CadreSuggestionAndStandardRE) {
    // Each pair is a full value and its suggested cadre. Negative input is not clamped, for
    // example -10 gives -4, and 255 gives 124.
    const std::pair<int, int> cadre[] = {{0, 0},  {1, 0},   {2, 0},   {3, 1},   {4, 1},   {7, 3},
                                         {19, 9}, {20, 9},  {21, 10}, {40, 19}, {-1, 0},  {-10, -4},
                                         {100, 49}, {255, 124}};
    for (const auto &c : cadre)
        EXPECT_EQ(c.second, full2cadre(c.first)) << c.first;
    // These are the standard RE2 values, in half-REs, for each of the fifteen sizes the size list
    // shows.
    const int expected[] = {0, 2, 2, 2, 1, 1, 1, 2, 2, 2, 2, 6, 6, 6, 12};
    for (int size = 0; size < 15; ++size)
        EXPECT_EQ(expected[size], size2re2(size)) << size;
    // A size outside 0 to 14 gives 0 on either side.
    EXPECT_EQ(0, size2re2(15));
    EXPECT_EQ(0, size2re2(-1));
}

}  // namespace
