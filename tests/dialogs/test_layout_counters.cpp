// Every counter, map and options dialog laid out as a player first sees it,
// once with everyday values and once with the longest values its fields and
// lists take: no shown control may cut its text, cover another control or
// lie outside the dialog. The run prints each dialog it opened.
//
// With HXM_LAYOUT_SHOTS set to a folder, each checked dialog is also saved
// there as a PNG taken from the screen, to judge the fit by eye.
#include "common/layoutcheck.h"
#include "dialogs/aboutdlg.h"
#include "dialogs/airunitdlg.h"
#include "dialogs/fleetdlg.h"
#include "dialogs/hexdlg.h"
#include "dialogs/insertdlg.h"
#include "dialogs/miscdlg.h"
#include "dialogs/newgamedlg.h"
#include "dialogs/notedlg.h"
#include "dialogs/ptsdlg.h"
#include "dialogs/rpdlg.h"
#include "dialogs/settingsdlg.h"
#include "dialogs/shipdlg.h"
#include "dialogs/weatherdlg.h"
#include "model/nationalities.h"
#include "model/pts.h"
#include "model/ship.h"
#include "tests/dialogs/layoutexpect.h"
#include "tests/dialogs/unitdlgfixture.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// What a dialog's fields and lists hold: everyday values, or the longest
// each one takes.
enum class ShownValues { Typical, Longest };

// Gives the label printed in the run's log line and in each failure message, so a fault names
// which of the two fills produced it.
const char *ShownValuesName(ShownValues v) { return v == ShownValues::Typical ? "typical values" : "longest values"; }

// A name of the longest length its table keeps (31 characters).
const char *const LayoutLongTypeName = "Heavy Motorized Antitank Bttn.X";
const char *const LayoutLongNationalityName = "Royal Netherlands East Indies A";

// The same text into several number fields of a record (all char[255]).
const std::size_t LayoutRecordText = 255;
// Each field gets the same text through snprintf bounded by 255 bytes, so a text of 255 characters
// or more is cut to 254 and still ends in a nul; a field shorter than 255 bytes would be overrun.
void PutLayoutTexts(std::initializer_list<char *> fields, const char *text) {
    for (char *f : fields)
        std::snprintf(f, LayoutRecordText, "%s", text);
}

// Builds the dialog under the frame and fills its record and presets, as
// its opener does before showing it.
using OpenCounterDialog = std::function<std::unique_ptr<wxDialog>(wxWindow *parent, ShownValues values)>;

// The longest fill first writes 31-character names into the shared ground type and nationality
// tables, which this fixture's base puts back afterwards; the record is then reset to its
// value-initialised state so no text from the other fill or an earlier case stays behind. Type 20
// and the Wehrmacht nationality are used both for the names and for the unit choices, so all of
// them describe one unit.
std::unique_ptr<wxDialog> OpenLayoutUnitDlg(wxWindow *parent, ShownValues v) {
    const bool longest = v == ShownValues::Longest;
    if (longest) {
        // Written before the dialog is built, so the names it is given below are already the long
        // ones.
        PutLayoutText(UnitTypes[20].name, LayoutLongTypeName);
        PutLayoutText(SubTypes[SIDE_AXIS][N_WEHRMACHT].longName, LayoutLongNationalityName);
    }
    MyUnitDlgRecord &r = MyUnitDlgData;
    // Every field not set below is left empty rather than holding a previous case's text.
    r = MyUnitDlgRecord{};
    const char *strength = longest ? "255" : "7";
    PutLayoutTexts({r.attack, r.defence, r.movement, r.mpLeft, r.oosTurn}, strength);
    PutLayoutText(r.aa, longest ? "15" : "1");
    PutLayoutText(r.cadreAttack, longest ? "15" : "3");
    PutLayoutText(r.cadreDefence, longest ? "15" : "2");
    PutLayoutText(r.cadreMovement, longest ? "15" : "4");
    PutLayoutText(r.cadreAA, longest ? "7" : "0");
    PutLayoutText(r.id, longest ? "Pz.Lehr/90" : "12 Inf");
    r.hasCadre = 1;
    r.regularSupply = 1;
    r.size = SIZE_DIVISION;
    // The dialog is built only after the record is filled, as its opener does, so whatever it
    // reads from the record at init time is already in place.
    auto d = std::make_unique<MyUnitDlg>(parent);
    d->SetTypeName(UnitTypes[20].name);
    d->SetNationalityName(SubTypes[SIDE_AXIS][N_WEHRMACHT].longName);
    d->SetUnitChoices(20, N_WEHRMACHT, SIZE_DIVISION);
    // 14 is the two-digit value for the longest fill, against 2 for the typical one.
    d->SetRE2(longest ? 14 : 2);
    return d;
}

// Index 0 of the Axis air nationalities is the entry overwritten here and the one passed to
// SetNationality, so the long name is the one shown; keptAirNationalities puts the table back.
std::unique_ptr<wxDialog> OpenLayoutAirUnitDlg(wxWindow *parent, ShownValues v) {
    const bool longest = v == ShownValues::Longest;
    if (longest)
        PutLayoutText(AirSubTypes[SIDE_AXIS][0].name, LayoutLongNationalityName);
    MyAddAirUnitRecord &r = MyAddAirUnitData;
    r = MyAddAirUnitRecord{};
    // A model name with a slash and suffix stands for the widest model text; the four combat
    // values share one two-digit text.
    PutLayoutText(r.model, longest ? "Me410B-2/U" : "Ju88");
    PutLayoutTexts({r.attack, r.defence, r.strategic, r.tactical}, longest ? "15" : "4");
    PutLayoutText(r.range, longest ? "254" : "8");
    PutLayoutText(r.mpLeft, longest ? "255" : "20");
    auto d = std::make_unique<MyAddAirUnit>(parent);
    d->SetSide(SIDE_AXIS);
    d->SetNationality(0);
    d->SetAirType(longest ? 9 : 2);
    d->SetCapabilityCode(longest ? 6 : 0);
    return d;
}

// The 29-character ship name and three-digit numbers fill every text field; the long nationality
// is again written to index 0, the one SetNationality picks.
std::unique_ptr<wxDialog> OpenLayoutShipDlg(wxWindow *parent, ShownValues v) {
    const bool longest = v == ShownValues::Longest;
    if (longest)
        PutLayoutText(ShipSubTypes[SIDE_AXIS][0].name, LayoutLongNationalityName);
    ShipDlgRecord &r = ShipDlgData;
    r = ShipDlgRecord{};
    PutLayoutText(r.name, longest ? "Generalfeldmarschall von Molt" : "Admiral Hipper");
    PutLayoutTexts({r.primary, r.secondary, r.third, r.aa, r.maxHits, r.hitsLeft, r.speed, r.torpedoStrength,
                    r.torpedoReloads}, longest ? "255" : "12");
    PutLayoutText(r.protection, longest ? "AA/B" : "A/B");
    auto d = std::make_unique<ShipDlg>(parent);
    d->SetClassName(ShipClassName(longest ? 9 : 3));
    d->SetNationality(0);
    return d;
}

// mpLeft gets "-155", a signed value four characters wide; the fleet type is the last one,
// FLEET_TYPES - 1, in the longest fill.
std::unique_ptr<wxDialog> OpenLayoutFleetDlg(wxWindow *parent, ShownValues v) {
    const bool longest = v == ShownValues::Longest;
    if (longest)
        PutLayoutText(ShipSubTypes[SIDE_AXIS][0].name, LayoutLongNationalityName);
    FleetDlgRecord &r = FleetDlgData;
    r = FleetDlgRecord{};
    PutLayoutText(r.name, longest ? "Generalfeldmarschall von Molt" : "Force H");
    PutLayoutText(r.mpLeft, longest ? "-155" : "5");
    PutLayoutTexts({r.maxMP, r.strength, r.hits, r.aa}, longest ? "255" : "12");
    auto d = std::make_unique<FleetDlg>(parent);
    d->SetFleetType(longest ? FLEET_TYPES - 1 : 2);
    d->SetNationality(0);
    return d;
}

// Exactly one flag is set after the reset: the conditional yields a reference to permAF3 for the
// longest fill or to fort otherwise, and that member gets 1.
std::unique_ptr<wxDialog> OpenLayoutMiscDlg(wxWindow *parent, ShownValues v) {
    MiscDlgData = MiscChoices{};
    (v == ShownValues::Longest ? MiscDlgData.permAF3 : MiscDlgData.fort) = 1;
    return std::make_unique<MiscDlg>(parent);
}

std::unique_ptr<wxDialog> OpenLayoutRpDlg(wxWindow *parent, ShownValues v) {
    PutLayoutText(RpDlgData.points, v == ShownValues::Longest ? "255" : "12");
    return std::make_unique<RpDlg>(parent);
}

// "-32768" is the widest a signed 16-bit number prints, six characters with its sign; the caption
// and kind change with the fill too.
std::unique_ptr<wxDialog> OpenLayoutPtsDlg(wxWindow *parent, ShownValues v) {
    const bool longest = v == ShownValues::Longest;
    PutLayoutText(PtsDlgData.caption, longest ? "Coastal Defence Pts" : "Fort");
    PutLayoutText(PtsDlgData.points, longest ? "-32768" : "2");
    auto d = std::make_unique<PtsDlg>(parent);
    d->SetKind(longest ? PTS_COASTAL : PTS_DEFENCE);
    return d;
}

// The longest note text is one sentence of over a hundred characters, to test how the text field
// holds a long line.
std::unique_ptr<wxDialog> OpenLayoutNoteDlg(wxWindow *parent, ShownValues v) {
    const bool longest = v == ShownValues::Longest;
    PutLayoutText(NoteDlgData.caption, longest ? "Reinforcements arrive at Tessik on turn 12 (Axis)" : "Turn 3");
    PutLayoutText(NoteDlgData.text, longest ? "The 7th Panzer Division enters at any hex of the eastern map edge "
                                        "north of the river, with its full strength and supply."
                                      : "Bridge blown.");
    return std::make_unique<NoteDlg>(parent);
}

// Every field starts as "-", so a field neither fill sets shows a dash; the typical fill sets the
// first four, and the longest overwrites those and sets fields 4 to 7 and 9, leaving field 8 a
// dash. Fields 4 and 7 carry a newline, giving text of more than one line.
std::unique_ptr<wxDialog> OpenLayoutHexDlg(wxWindow *parent, ShownValues v) {
    HexInfoRecord &r = HexInfoTexts;
    r = HexInfoRecord{};
    for (auto &f : r.fields)
        f = "-";
    r.fields[0] = "1A:1234 (10,20)";
    r.fields[1] = "Wooded rough";
    r.fields[2] = "Axis";
    r.fields[3] = "Clear, no ice [WZ D]";
    if (v == ShownValues::Longest) {
        r.fields[0] = "12AB:3456 (299,299)";
        r.fields[1] = "Heavily wooded mountain";
        r.fields[2] = "Neutral";
        r.fields[3] = "Winter, no ice [WZ Zanth 12]";
        r.fields[4] = "Narrow, broken!!\n";
        r.fields[5] = "+2 MP's";
        r.fields[6] = "12 hits, capacity: 12 (0 left)";
        r.fields[7] = "Strong Natural  Standard Port\n12 hits, capacity: 12 (0 left)";
        r.fields[9] = "- Point city: Tessik\n- Improved Fortress: pelvo";
    }
    return std::make_unique<HexDlg>(parent);
}

// The values go straight into the dialog's controls; ChangeValue sets them without sending a
// text-change event.
std::unique_ptr<wxDialog> OpenLayoutInsertDlg(wxWindow *parent, ShownValues v) {
    const bool longest = v == ShownValues::Longest;
    auto d = std::make_unique<InsertDlg>(parent);
    d->GetFileField()->ChangeValue(longest ? "/home/player/valdra/scenarios/kald43.scn" : "kald.scn");
    d->GetXField()->ChangeValue(longest ? "-32768" : "10");
    d->GetYField()->ChangeValue(longest ? "-32768" : "20");
    return d;
}

// The longest fill puts one long file name into all three file fields, found by their ids.
std::unique_ptr<wxDialog> OpenLayoutNewGameDlg(wxWindow *parent, ShownValues v) {
    auto d = std::make_unique<NewGameDlg>(parent);
    if (v == ShownValues::Longest)
        for (int id : {ID_NEWGAME_MAP, ID_NEWGAME_CRT, ID_NEWGAME_TEC})
            Field(d.get(), id)->ChangeValue("valdra_east_front_1943_campaign_long.map");
    return d;
}

// tileSet switches between 0 and 1 with the fill; axisAttack and alliedDefence are set to 1 in
// both fills.
std::unique_ptr<wxDialog> OpenLayoutSettingsDlg(wxWindow *parent, ShownValues v) {
    DisplayOptionsDlgData = DisplayOptionsDlgRecord{};
    DisplayOptionsDlgData.tileSet = v == ShownValues::Longest ? 1 : 0;
    DisplayOptionsDlgData.axisAttack = DisplayOptionsDlgData.alliedDefence = 1;
    return std::make_unique<DisplayOptionsDlg>(parent);
}

// In every zone exactly one choice is marked: the last one, WEATHER_DLG_CHOICES - 1, for the
// longest fill and the first otherwise.
std::unique_ptr<wxDialog> OpenLayoutWeatherDlg(wxWindow *parent, ShownValues v) {
    WeatherDlgData = WeatherDlgRecord{};
    for (int z = 0; z < WEATHER_DLG_ZONES; ++z)
        WeatherDlgData.weather[z][v == ShownValues::Longest ? WEATHER_DLG_CHOICES - 1 : 0] = 1;
    return std::make_unique<WeatherDlg>(parent);
}

// The about dialog takes no values, so both fills open the same dialog.
std::unique_ptr<wxDialog> OpenLayoutAboutDlg(wxWindow *parent, ShownValues) { return std::make_unique<AboutDlg>(parent); }

// Each name must equal the opened dialog's title, as the test checks, and also forms the
// screenshot's file name, so renaming a dialog means renaming its row.
const struct CounterLayoutCase {
    const char *name;
    OpenCounterDialog open;
} CounterLayoutCases[] = {
    {"Unit Properties", OpenLayoutUnitDlg},
    {"Air Unit Properties", OpenLayoutAirUnitDlg},
    {"Ship Properties", OpenLayoutShipDlg},
    {"Fleet Properties", OpenLayoutFleetDlg},
    {"Construct Properties", OpenLayoutMiscDlg},
    {"RP Properties", OpenLayoutRpDlg},
    {"Status Marker Properties", OpenLayoutPtsDlg},
    {"Note", OpenLayoutNoteDlg},
    {"Hex Info", OpenLayoutHexDlg},
    {"Insert Map", OpenLayoutInsertDlg},
    {"New Game", OpenLayoutNewGameDlg},
    {"Settings", OpenLayoutSettingsDlg},
    {"Weather", OpenLayoutWeatherDlg},
    {"About HXM", OpenLayoutAboutDlg},
};

// Lets the toolkit map and lay out the shown dialog; a screenshot also
// waits for the X server to show the painted dialog.
void SettleCounterDialog(wxDialog *d, bool forShot) {
    // Each round repaints what is pending, lets the toolkit handle queued events and sleeps 10 ms:
    // 10 rounds (about 100 ms of sleep) for a plain check, 50 (about 500 ms) before a screenshot.
    for (int i = 0; i < (forShot ? 50 : 10); ++i) {
        d->Update();
        wxYield();
        wxMilliSleep(10);
    }
}

// Takes the dialog's area of the X screen with ImageMagick's import, which
// reads what the X server shows rather than what the toolkit drew last.
void SaveCounterDialogShot(wxDialog *d, const std::string &file) {
    // A dialog 300x200 at screen position (40,60) gives the geometry "300x200+40+60", the form
    // import's -crop takes.
    const wxRect area = d->GetScreenRect();
    const std::string crop = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                             std::to_string(area.x) + "+" + std::to_string(area.y);
    // The argument list ends in nullptr as wxExecute's char** form needs; wxEXEC_SYNC waits for
    // import to finish, so the shot is taken before the dialog is hidden.
    const char *const args[] = {"import", "-window", "root", "-crop", crop.c_str(), file.c_str(), nullptr};
    wxExecute(const_cast<char **>(args), wxEXEC_SYNC);
}

// Puts a global table or record back as it was when the keeper goes.
template <class T> class KeptGlobal {
  public:
    // The saved copy is taken when the keeper is built and written back in its destructor; T must
    // be default-constructible because saved is built empty first.
    explicit KeptGlobal(T &global) : global(global) { CopyKept(saved, global); }
    ~KeptGlobal() { CopyKept(global, saved); }
    // Copying is removed so a table is never put back twice, once by each copy.
    KeptGlobal(const KeptGlobal &) = delete;
    KeptGlobal &operator=(const KeptGlobal &) = delete;

  private:
    // Built-in arrays, including arrays of arrays such as the nationality tables, cannot be
    // assigned with =, so they are copied byte for byte over their whole sizeof; other types use
    // their own assignment.
    static void CopyKept(T &to, const T &from) {
        if constexpr (std::is_array_v<T>)
            std::memcpy(&to, &from, sizeof(T));
        else
            to = from;
    }
    T &global;
    T saved;
};

// The unit dialog's fixture, which also puts back the ground unit types
// and nationalities; the air and ship nationalities and the dialogs'
// records the cases fill are put back here.
class CounterLayoutTest : public UnitDlgTest {
    // These keepers are members, so they save the state when the fixture is built, before the test
    // body runs, and put it back in reverse order when the fixture is torn down.
    KeptGlobal<decltype(AirSubTypes)> keptAirNationalities{AirSubTypes};
    KeptGlobal<decltype(ShipSubTypes)> keptShipNationalities{ShipSubTypes};
    KeptGlobal<MyAddAirUnitRecord> keptAirRecord{MyAddAirUnitData};
    KeptGlobal<ShipDlgRecord> keptShipRecord{ShipDlgData};
    KeptGlobal<FleetDlgRecord> keptFleetRecord{FleetDlgData};
    KeptGlobal<MiscChoices> keptMisc{MiscDlgData};
    KeptGlobal<RpDlgRecord> keptRp{RpDlgData};
    KeptGlobal<PtsDlgRecord> keptPts{PtsDlgData};
    KeptGlobal<NoteDlgRecord> keptNote{NoteDlgData};
    KeptGlobal<HexInfoRecord> keptHex{HexInfoTexts};
    KeptGlobal<DisplayOptionsDlgRecord> keptSettings{DisplayOptionsDlgData};
    KeptGlobal<WeatherDlgRecord> keptWeather{WeatherDlgData};
};

// The frame is only a parent and is never shown; each case is opened with both fills, and its
// dialog is deleted by the unique_ptr at the end of its loop round.
TEST_F(CounterLayoutTest, EveryDialogShowsItsTextsWhole) {
    const char *shots = std::getenv("HXM_LAYOUT_SHOTS");
    auto *frame = new wxFrame(nullptr, wxID_ANY, "HXM");
    for (const CounterLayoutCase &c : CounterLayoutCases) {
        for (ShownValues v : {ShownValues::Typical, ShownValues::Longest}) {
            std::unique_ptr<wxDialog> d = c.open(frame, v);
            // Showing runs the init handler, which fills the controls, as
            // the modal showing of the program does.
            d->Show();
            // The longer settling applies only when screenshots were asked for.
            SettleCounterDialog(d.get(), shots != nullptr);
            std::cout << "Layout checked: " << c.name << " (" << ShownValuesName(v) << ")" << std::endl;
            // A dialog whose title differs from its table name fails here but is still checked for
            // faults.
            EXPECT_EQ(Bytes(d->GetTitle()), c.name);
            // Each fault is reported as a separate failure without stopping the loop, so one run
            // lists the faults of every dialog.
            for (const std::string &fault : LayoutFaults(d.get()))
                ADD_FAILURE() << c.name << " with " << ShownValuesName(v) << ": " << fault;
            if (shots) {
                // With HXM_LAYOUT_SHOTS set to shots, the case Note with typical values is saved
                // as "shots/Note typical.png".
                std::string file = std::string(shots) + "/" + c.name +
                                   (v == ShownValues::Typical ? " typical.png" : " longest.png");
                SaveCounterDialogShot(d.get(), file);
            }
            // Hidden before the unique_ptr deletes it at the end of this round.
            d->Hide();
        }
    }
    frame->Destroy();
}

// The checker on hand-placed controls, one kind of fault a row: what it
// must report (empty: nothing) when the controls stand as placed.
TEST_F(CounterLayoutTest, LayoutFaultsNamesEachKindOfFault) {
    // Each row places controls, then gives the start of the one fault the checker must report, or
    // an empty text for none; the button past the edge reaches x 450 in a dialog 400 wide.
    const struct {
        const char *what;
        std::function<void(wxDialog *)> place;
        const char *fault;
    } cases[] = {
        {"field too narrow for its number",
         [](wxDialog *d) { new wxTextCtrl(d, 7, "-32768", wxPoint(10, 10), wxSize(30, -1)); },
         "wxTextCtrl id 7 \"-32768\": 30x"},
        {"field wide enough", [](wxDialog *d) { new wxTextCtrl(d, 7, "-32768", wxPoint(10, 10), wxSize(150, -1)); },
         ""},
        {"cut field hidden",
         [](wxDialog *d) { (new wxTextCtrl(d, 7, "-32768", wxPoint(10, 10), wxSize(30, -1)))->Hide(); }, ""},
        {"buttons on each other",
         [](wxDialog *d) {
             // OK spans x 10 to 110 and y 10 to 50, Cancel x 60 to 160 and y 20 to 60: they share
             // the area from (60,20) to (110,50), reported once as OK overlapping Cancel.
             new wxButton(d, 1, "OK", wxPoint(10, 10), wxSize(100, 40));
             new wxButton(d, 2, "Cancel", wxPoint(60, 20), wxSize(100, 40));
         },
         "wxButton id 1 \"OK\" overlaps wxButton id 2 \"Cancel\""},
        {"button past the edge", [](wxDialog *d) { new wxButton(d, 1, "OK", wxPoint(350, 10), wxSize(100, 40)); },
         "wxButton id 1 \"OK\": lies outside"},
        {"box narrower than its heading",
         [](wxDialog *d) { new wxStaticBox(d, 3, "Special capabilities", wxPoint(10, 10), wxSize(40, 80)); },
         "wxStaticBox id 3 \"Special capabilities\": 40x80 is smaller"},
        {"box round its controls",
         [](wxDialog *d) {
             // The text field is placed inside the box in the box's own coordinates, taking x 10
             // to 90 of its 200, so no fault is expected.
             auto *box = new wxStaticBox(d, 3, "Hits", wxPoint(10, 10), wxSize(200, 120));
             new wxTextCtrl(box, 7, "12", wxPoint(10, 10), wxSize(80, -1));
         },
         ""},
        {"list whose rows lie under its header",
         [](wxDialog *d) {
             // A report list with a header and one row: no fault is expected from the row lying
             // within the list's header area.
             auto *list = new wxListCtrl(d, 4, wxPoint(10, 10), wxSize(200, 200), wxLC_REPORT);
             list->AppendColumn("Zone");
             list->InsertItem(0, "Zone 1");
         },
         ""},
    };
    auto *frame = new wxFrame(nullptr, wxID_ANY, "HXM");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh 400x300 dialog on the stack for each row, destroyed when the round ends, so no
        // control carries over to the next row.
        wxDialog d(frame, wxID_ANY, "Layout", wxDefaultPosition, wxSize(400, 300));
        c.place(&d);
        // A dialog stretches a lone child over its whole area: a second
        // control, out of everyone's way, keeps the placing as it is.
        new wxStaticText(&d, wxID_ANY, "x", wxPoint(360, 250));
        d.Show();
        // Screenshots are never taken here, so the short settling is used.
        SettleCounterDialog(&d, false);
        const std::vector<std::string> faults = LayoutFaults(&d);
        // An empty fault text means the row expects no fault; the first fault is printed only if
        // the check fails.
        if (!*c.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            // A wrong fault count stops the whole test, since the fault text below would not match
            // anything useful.
            ASSERT_EQ(1u, faults.size());
            // Position 0 means the fault starts with the expected text, so "wxTextCtrl id 7
            // \"-32768\": 30x" matches whatever height and wording follow.
            EXPECT_EQ(0u, faults[0].find(c.fault)) << faults[0];
        }
        d.Hide();
    }
    frame->Destroy();
}

}  // namespace
