/*
 * Exercises the air-group editing dialog `MyAddAirUnit`, which `MyAirUnit::Edit` opens and which
 * each test answers through `wxTEST_DIALOG` with an `ExpectDlg` callback. The callback first calls
 * `InitDialog` to fill the controls from the group. It then changes fields, boxes and lists and
 * returns OK or Cancel, and the test reads the group back. The dialog shares global state across
 * opens: `DialogActive`, `NationalityFilter`, the text record `MyAddAirUnitData` and the `Last*`
 * list choices. A new group starts from that record, so the fixture resets it before each test.
 * The tests cover clamping of typed numbers, name cutting, the order of precedence among the
 * special capabilities, the preview that follows the controls and how it is painted.
 */
#include "dialogs/airunitdlg.h"
#include "mapview/appstate.h"
#include "model/gamestate.h"
#include "model/nationalities.h"
#include "model/rulevalues.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include <cctype>

namespace {

class AirUnitDlgTest : public HxmTest {
  protected:
    // Resets every piece of shared dialog state, so no test sees what an earlier one left in the
    // record or the remembered list choices.
    void SetUp() override {
        HxmTest::SetUp();
        // `DialogActive` counts open dialogs; the first test checks it is 1 while the dialog is up
        // and 0 afterwards.
        DialogActive = 0;
        // The default filter; `NationalitiesTheFilterLeavesOut` sets it to 0, so `TearDown`
        // restores it as well.
        NationalityFilter = 0xfff;
        // An empty record makes a new group open with blank fields, as
        // `FirstNewGroupOpensEmptyAndStoresZeros` expects.
        MyAddAirUnitData = MyAddAirUnitRecord();
        // These remembered list choices seed the type, nationality and code lists of a new group;
        // with zeros a new group opens on "F   fighter", "Luftwaffe" and "None".
        LastAirType = LastAirNationality = LastCapabilityCode = 0;
    }
    // Puts the filter back even if a test failed after changing it, so later tests see the full
    // list.
    void TearDown() override {
        NationalityFilter = 0xfff;
        HxmTest::TearDown();
    }

    // A German jet fighter with every field set.
    static void MakeJet(MyAirUnit &a) {
        a.SetSide(SIDE_AXIS);
        // `SetName` stores blanks as underscores, so this reads back as "Me_262".
        a.SetName("Me 262");
        a.SetAttack(6);
        a.SetDefense(7);
        a.SetTacticalBombing(2);
        a.SetStrategicBombing(1);
        // The range is what `GetMA` returns; `AIR_RANGE_NOT_SET` in this slot marks a group as new
        // instead.
        a.SetRange(5);
        a.SetMP(3);
        a.SetAirType(AIR_FIGHTER);
        a.SetCapabilityCode(9);
        // Jet is the stored special capability, so the Jet box opens ticked.
        a.SetSpecialCapability(AIR_SPECIAL_JET);
        a.SetNationality(0);
        // The extra 'L' mark, separate from the capability code; the preview test checks that it
        // reaches the preview.
        a.SetFlag(AF_LOW_ALTITUDE);
    }

    // A British bomber.
    static void MakeBomber(MyAirUnit &a) {
        // `ExistingGroupOpensWithItsValuesAndOKKeepsThem` expects this Allied group to show as
        // "RAF", heavy bomber, "B precision bomber", with Night, Aborted, Inoperative and 'C'
        // ticked.
        a.SetSide(SIDE_ALLIED);
        a.SetName("Lancaster");
        a.SetAttack(1);
        a.SetDefense(2);
        a.SetTacticalBombing(3);
        a.SetStrategicBombing(8);
        a.SetRange(14);
        // An MP of 0 still shows as the text "0" for an existing group, unlike the blank fields of
        // a new one.
        a.SetMP(0);
        a.SetAirType(AIR_HEAVY_BOMBER);
        a.SetCapabilityCode(8);
        a.SetSpecialCapability(AIR_SPECIAL_NIGHT);
        a.SetNationality(5);
        a.SetAborted(1);
        // Not operative is what ticks the Inoperative box.
        a.SetOperative(0);
        a.SetFlag(AF_CARRIER);
    }
};

// Reads a text control's value by control id, converted to a `std::string` for comparison.
std::string FieldText(MyAddAirUnit *d, int id) { return Bytes(d->GetField(id)->GetValue()); }
bool Ticked(MyAddAirUnit *d, int id) { return d->GetBox(id)->GetValue(); }

// The seven text fields, which a new group opens with empty.
const int TextIds[] = {ID_AIR_MODEL,     ID_AIR_ATTACK,   ID_AIR_DEFENCE, ID_AIR_RANGE,
                       ID_AIR_TACTICAL, ID_AIR_STRATEGIC, ID_AIR_MP_LEFT};
// The seven check boxes, which a new group opens with unticked.
const int BoxIds[] = {ID_AIR_CARRIER, ID_AIR_LOW_ALTITUDE, ID_AIR_NIGHT,  ID_AIR_JET,
                      ID_AIR_ROCKET,  ID_AIR_INOPERATIVE,  ID_AIR_ABORTED};

TEST_F(AirUnitDlgTest, FirstNewGroupOpensEmptyAndStoresZeros) {
    MyAirUnit a;
    a.SetSide(SIDE_AXIS);
    int result = 0;
    wxTEST_DIALOG(result = a.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      // The preview stays hidden until `InitDialog` fills the controls and builds
                      // it.
                      EXPECT_FALSE(d->IsPreviewShown());
                      d->InitDialog();
                      EXPECT_TRUE(d->IsPreviewShown());
                      EXPECT_EQ("Air Unit Properties", Bytes(d->GetTitle()));
                      // The static labels, in window order.
                      EXPECT_EQ((std::vector<std::string>{"Preview", "Model", "Air attack", "Air defence", "Range",
                                                          "Tactical bombing", "Strategic bombing", "Type", "Code",
                                                          "MP's left"}),
                                TextsOf(d));
                      // Enter confirms, because OK is the default button.
                      EXPECT_EQ(ButtonOf(d, wxID_OK), d->GetDefaultItem());
                      for (int id : TextIds)
                          EXPECT_EQ("", FieldText(d, id)) << id;
                      for (int id : BoxIds)
                          EXPECT_FALSE(Ticked(d, id)) << id;
                      EXPECT_EQ("F   fighter", ChosenText(d->GetList(ID_AIR_TYPE)));
                      EXPECT_EQ("None", ChosenText(d->GetList(ID_AIR_CODE)));
                      // Nationality 0 from the empty record is listed as "Luftwaffe".
                      EXPECT_EQ("Luftwaffe", ChosenText(d->GetList(ID_AIR_NATIONALITY)));
                      EXPECT_EQ(1, DialogActive);
                      return wxID_OK;
                  }));
    // `Edit` returns 1 for OK and 0 for Cancel; `CancelChangesNeitherGroupNorRecord` checks the 0.
    EXPECT_EQ(1, result);
    EXPECT_EQ(0, DialogActive);
    // Empty text fields are stored as 0.
    EXPECT_EQ(0, a.GetAttack());
    EXPECT_EQ(0, a.GetDefense());
    EXPECT_EQ(0, a.GetTacticalBombing());
    EXPECT_EQ(0, a.GetStrategicBombing());
    EXPECT_EQ(0, a.GetMA());  // no longer a new group
    EXPECT_EQ(0, a.GetMP());
    EXPECT_EQ(0, a.GetNationality());
    // The first type entry is chosen, which stores as `AIR_FIGHTER`.
    EXPECT_EQ(AIR_FIGHTER, a.GetAirType());
    EXPECT_EQ(0, a.GetCapabilityCode());
    EXPECT_EQ(AIR_SPECIAL_NONE, a.GetSpecialCapability());
    EXPECT_STREQ("", a.GetName());
}

TEST_F(AirUnitDlgTest, ListsAndControls) {
    MyAirUnit a;
    MakeJet(a);
    wxTEST_DIALOG(a.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      EXPECT_EQ((std::vector<std::string>{"F   fighter", "HF heavy fighter", "B   bomber",
                                                          "A   attack", "D   dive bomber", "HB heavy bomber",
                                                          "T   transport", "HT heavy transport",
                                                          "GT glider transport", "GHT heavy glider transport"}),
                                EntriesOf(d->GetList(ID_AIR_TYPE)));
                      EXPECT_EQ((std::vector<std::string>{"None", "L low altitude", "T antitank",
                                                          "C carrier capable", "F floatplane", "S anti-ship",
                                                          "M anti-ship missiles", "V torpedo", "B precision bomber",
                                                          "I dedicated interceptor", "X fragile", "Z V-1 carrier"}),
                                EntriesOf(d->GetList(ID_AIR_CODE)));
                      // Labels are looked up by raw control ids, which checks the numbering as
                      // well as the texts.
                      const struct {
                          int id;
                          const char *label;
                      } boxes[] = {{1, "Jet propelled"},     {2, "Night capable"},         {3, "Rocket propelled"},
                                   {13, "Aborted"},          {14, "Inoperative"},          {16, "'C' (Carrier capable)"},
                                   {17, "'L' (Low altitude)"}};
                      for (const auto &b : boxes)
                          EXPECT_EQ(b.label, Bytes(d->GetBox(b.id)->GetLabel()));
                      // The main series' Axis air forces, sorted by name;
                      // the sister series' are left out.
                      const std::vector<std::string> names = EntriesOf(d->GetList(ID_AIR_NATIONALITY));
                      // With 27 names expected, "German", "Austro-Hungarian" and "Imperial
                      // Japanese Army" must all be absent.
                      EXPECT_EQ(27u, names.size());
                      // Stops here on a wrong count, so the `front`/`back` checks below never run
                      // on an empty vector.
                      if (names.size() != 27u)
                          return wxID_CANCEL;
                      EXPECT_EQ("Bulgarian", names.front());
                      EXPECT_EQ("Yugoslav", names.back());
                      // Each name is strictly less than the next, which proves the list is sorted
                      // and holds no duplicates.
                      for (size_t i = 1; i < names.size(); ++i)
                          EXPECT_LT(names[i - 1], names[i]);
                      for (const char *left : {"German", "Austro-Hungarian", "Imperial Japanese Army"})
                          EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), left)) << left;
                      return wxID_CANCEL;
                  }));
}

TEST_F(AirUnitDlgTest, ExistingGroupOpensWithItsValuesAndOKKeepsThem) {
    MyAirUnit a;
    MakeBomber(a);
    // Sets the current player to the bomber's own side.
    CurrentPlayer = SIDE_ALLIED;
    // Taken before the edit, so the test can prove that an untouched OK writes back the same flag
    // bits.
    const int flags = a.GetFlagWord();
    wxTEST_DIALOG(a.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      EXPECT_EQ("Lancaster", FieldText(d, ID_AIR_MODEL));
                      EXPECT_EQ("1", FieldText(d, ID_AIR_ATTACK));
                      EXPECT_EQ("2", FieldText(d, ID_AIR_DEFENCE));
                      EXPECT_EQ("14", FieldText(d, ID_AIR_RANGE));
                      EXPECT_EQ("3", FieldText(d, ID_AIR_TACTICAL));
                      EXPECT_EQ("8", FieldText(d, ID_AIR_STRATEGIC));
                      EXPECT_EQ("0", FieldText(d, ID_AIR_MP_LEFT));
                      EXPECT_EQ("HB heavy bomber", ChosenText(d->GetList(ID_AIR_TYPE)));
                      EXPECT_EQ("B precision bomber", ChosenText(d->GetList(ID_AIR_CODE)));
                      // Nationality 5 is shown as "RAF".
                      EXPECT_EQ("RAF", ChosenText(d->GetList(ID_AIR_NATIONALITY)));
                      EXPECT_TRUE(Ticked(d, ID_AIR_NIGHT));
                      EXPECT_FALSE(Ticked(d, ID_AIR_JET));
                      EXPECT_FALSE(Ticked(d, ID_AIR_ROCKET));
                      EXPECT_TRUE(Ticked(d, ID_AIR_ABORTED));
                      EXPECT_TRUE(Ticked(d, ID_AIR_INOPERATIVE));
                      EXPECT_TRUE(Ticked(d, ID_AIR_CARRIER));
                      EXPECT_FALSE(Ticked(d, ID_AIR_LOW_ALTITUDE));
                      // The preview carries the group as it is.
                      MyAirUnit &p = d->GetPreview();
                      EXPECT_EQ(SIDE_ALLIED, p.GetSide());
                      EXPECT_EQ(5, p.GetNationality());
                      // The preview's MA comes from the Range field, 14 here.
                      EXPECT_EQ(14, p.GetMA());
                      EXPECT_EQ(8, p.GetStrategicBombing());
                      EXPECT_EQ(AIR_SPECIAL_NIGHT, p.GetSpecialCapability());
                      EXPECT_TRUE(p.IsAborted());
                      EXPECT_FALSE(p.IsOperative());
                      EXPECT_STREQ("Lancaster", p.GetName());
                      return wxID_OK;
                  }));
    EXPECT_STREQ("Lancaster", a.GetName());
    EXPECT_EQ(14, a.GetMA());
    EXPECT_EQ(5, a.GetNationality());
    EXPECT_EQ(AIR_HEAVY_BOMBER, a.GetAirType());
    EXPECT_EQ(8, a.GetCapabilityCode());
    EXPECT_EQ(AIR_SPECIAL_NIGHT, a.GetSpecialCapability());
    // All flags survive the round trip through the boxes, so none is lost or gained.
    EXPECT_EQ(flags, a.GetFlagWord());
}

// A type or capability code that no list entry names (a file can hold
// any 4-bit value) shows nothing chosen and stays unless the user picks one.
TEST_F(AirUnitDlgTest, TypeAndCodeOutsideTheListsStay) {
    MyAirUnit a;
    MakeJet(a);
    // Neither 12 nor 14 names an entry of its list, so no entry is chosen.
    a.SetAirType(12);
    a.SetCapabilityCode(14);
    wxTEST_DIALOG(a.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      EXPECT_EQ("", ChosenText(d->GetList(ID_AIR_TYPE)));
                      EXPECT_EQ("", ChosenText(d->GetList(ID_AIR_CODE)));
                      // The preview keeps the unlisted type instead of falling back to an entry.
                      EXPECT_EQ(12, d->GetPreview().GetAirType());
                      return wxID_OK;
                  }));
    EXPECT_EQ(12, a.GetAirType());
    EXPECT_EQ(14, a.GetCapabilityCode());

    wxTEST_DIALOG(a.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      // Picking a type replaces only the type; the code list was left alone, so 14
                      // stays.
                      Pick(d->GetList(ID_AIR_TYPE), AIR_TRANSPORT);
                      return wxID_OK;
                  }));
    EXPECT_EQ(AIR_TRANSPORT, a.GetAirType());
    EXPECT_EQ(14, a.GetCapabilityCode());
}

TEST_F(AirUnitDlgTest, TypedTextsAreStoredWithinTheirFields) {
    // Each case types one text into one field and reads the stored value back through `value`.
    const struct Case {
        int id;
        const char *typed;
        int (*value)(MyAirUnit &);
        int stored;
    } cases[] = {
        {ID_AIR_ATTACK, "12 planes", [](MyAirUnit &a) { return a.GetAttack(); }, 12},
        {ID_AIR_ATTACK, "20", [](MyAirUnit &a) { return a.GetAttack(); }, 15},
        {ID_AIR_ATTACK, "-1", [](MyAirUnit &a) { return a.GetAttack(); }, 0},
        {ID_AIR_DEFENCE, "16", [](MyAirUnit &a) { return a.GetDefense(); }, 15},
        {ID_AIR_TACTICAL, "abc", [](MyAirUnit &a) { return a.GetTacticalBombing(); }, 0},
        {ID_AIR_STRATEGIC, "99", [](MyAirUnit &a) { return a.GetStrategicBombing(); }, 15},
        {ID_AIR_RANGE, "254", [](MyAirUnit &a) { return a.GetMA(); }, 254},
        // 255 would make it a new group again.
        {ID_AIR_RANGE, "255", [](MyAirUnit &a) { return a.GetMA(); }, 254},
        {ID_AIR_RANGE, "-4", [](MyAirUnit &a) { return a.GetMA(); }, 0},
        {ID_AIR_MP_LEFT, "300", [](MyAirUnit &a) { return a.GetMP(); }, 255},
        {ID_AIR_MP_LEFT, "17", [](MyAirUnit &a) { return a.GetMP(); }, 17},
    };
    // Each case uses a fresh jet, so an earlier case's stored value can't pass for the next one's.
    for (const Case &c : cases) {
        // Labels a failure with the field id and the typed text.
        SCOPED_TRACE(testing::Message() << c.id << " " << c.typed);
        MyAirUnit a;
        MakeJet(a);
        // Captures by reference so the callback can reach `c`, the current case.
        wxTEST_DIALOG(a.Edit(), ExpectDlg<MyAddAirUnit>([&](MyAddAirUnit *d) {
                          d->InitDialog();
                          // Typed text is read up to its first non-digit, so "12 planes" stores 12
                          // and "abc" stores 0. Attack, defence and bombing are clamped to 0..15,
                          // range to 0..254 and MP to 0..255.
                          d->GetField(c.id)->SetValue(c.typed);
                          return wxID_OK;
                      }));
        EXPECT_EQ(c.stored, c.value(a));
    }
}

TEST_F(AirUnitDlgTest, ModelNameIsCutAndKeepsItsBlanksAsUnderscores) {
    MyAirUnit a;
    MakeJet(a);
    // `MakeJet`'s "Me 262" is already underscored when stored.
    EXPECT_STREQ("Me_262", a.GetName());
    wxTEST_DIALOG(a.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      EXPECT_EQ("Me_262", FieldText(d, ID_AIR_MODEL));
                      d->GetField(ID_AIR_MODEL)->SetValue("Ju 87 Stuka B");
                      return wxID_OK;
                  }));
    // "Ju 87 Stuka B" becomes "Ju_87_Stuka_B" and is cut to its first ten characters, giving
    // "Ju_87_Stuk".
    EXPECT_STREQ("Ju_87_Stuk", a.GetName());
}

// The stored special capability is the first of night, jet, rocket; the
// preview shows the same.
TEST_F(AirUnitDlgTest, SpecialCapabilityBoxes) {
    // Covers all eight combinations of the three boxes; night outranks jet, and jet outranks
    // rocket.
    const struct Case {
        bool night, jet, rocket;
        int stored;
    } cases[] = {
        {false, false, false, AIR_SPECIAL_NONE}, {true, false, false, AIR_SPECIAL_NIGHT},
        {false, true, false, AIR_SPECIAL_JET},   {false, false, true, AIR_SPECIAL_ROCKET},
        {true, true, false, AIR_SPECIAL_NIGHT},  {false, true, true, AIR_SPECIAL_JET},
        {true, true, true, AIR_SPECIAL_NIGHT},   {true, false, true, AIR_SPECIAL_NIGHT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.night << c.jet << c.rocket);
        MyAirUnit a;
        MakeJet(a);
        wxTEST_DIALOG(a.Edit(), ExpectDlg<MyAddAirUnit>([&](MyAddAirUnit *d) {
                          d->InitDialog();
                          Tick(d->GetBox(ID_AIR_NIGHT), c.night);
                          Tick(d->GetBox(ID_AIR_JET), c.jet);
                          Tick(d->GetBox(ID_AIR_ROCKET), c.rocket);
                          // The preview updates on each tick event, before OK is pressed.
                          EXPECT_EQ(c.stored, d->GetPreview().GetSpecialCapability());
                          return wxID_OK;
                      }));
        EXPECT_EQ(c.stored, a.GetSpecialCapability());
    }
}

// The extra 'C' and 'L' marks: stored as ticked, but the preview leaves out
// the one the capability code already says.
TEST_F(AirUnitDlgTest, ExtraCarrierAndLowAltitudeMarks) {
    // Each case picks a code, ticks 'C' and 'L', and expects the preview's flags to differ from
    // the stored ones only where the code already implies the mark.
    const struct Case {
        int code;
        bool carrier, low;
        bool previewCarrier, previewLow;
    } cases[] = {
        {0, true, true, true, true},      {CAP_CARRIER, true, false, false, false},
        {CAP_CARRIER, true, true, false, true}, {CAP_LOW_ALTITUDE, true, true, true, false},
        {5, false, false, false, false},  {CAP_LOW_ALTITUDE, false, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " C " << c.carrier << " L " << c.low);
        MyAirUnit a;
        MakeJet(a);
        wxTEST_DIALOG(a.Edit(), ExpectDlg<MyAddAirUnit>([&](MyAddAirUnit *d) {
                          d->InitDialog();
                          Pick(d->GetList(ID_AIR_CODE), c.code);
                          Tick(d->GetBox(ID_AIR_CARRIER), c.carrier);
                          Tick(d->GetBox(ID_AIR_LOW_ALTITUDE), c.low);
                          // With `CAP_CARRIER` chosen, the ticked 'C' is left off the preview;
                          // likewise 'L' with `CAP_LOW_ALTITUDE`.
                          EXPECT_EQ(c.previewCarrier, (bool)d->GetPreview().TestFlag(AF_CARRIER));
                          EXPECT_EQ(c.previewLow, (bool)d->GetPreview().TestFlag(AF_LOW_ALTITUDE));
                          EXPECT_EQ(c.code, d->GetPreview().GetCapabilityCode());
                          return wxID_OK;
                      }));
        EXPECT_EQ(c.code, a.GetCapabilityCode());
        // The stored flags follow the boxes exactly, whatever the code is.
        EXPECT_EQ(c.carrier, (bool)a.TestFlag(AF_CARRIER));
        EXPECT_EQ(c.low, (bool)a.TestFlag(AF_LOW_ALTITUDE));
    }
}

TEST_F(AirUnitDlgTest, PreviewFollowsTheControlsAndIsPaintedFromIt) {
    MyAirUnit a;
    MakeJet(a);
    wxTEST_DIALOG(a.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      // Nothing reaches the preview before the fill.
                      d->GetField(ID_AIR_ATTACK)->SetValue("9");
                      // Before `InitDialog`, edits do not reach the preview, which still holds 0.
                      EXPECT_EQ(0, d->GetPreview().GetAttack());
                      d->InitDialog();
                      MyAirUnit &p = d->GetPreview();
                      // After the fill, the preview holds the jet's values: attack 6, jet, low
                      // altitude.
                      EXPECT_EQ(6, p.GetAttack());
                      EXPECT_EQ(AIR_SPECIAL_JET, p.GetSpecialCapability());
                      EXPECT_TRUE(p.TestFlag(AF_LOW_ALTITUDE));
                      d->GetField(ID_AIR_ATTACK)->SetValue("9");
                      d->GetField(ID_AIR_DEFENCE)->SetValue("30");
                      d->GetField(ID_AIR_RANGE)->SetValue("12");
                      d->GetField(ID_AIR_TACTICAL)->SetValue("4");
                      d->GetField(ID_AIR_STRATEGIC)->SetValue("3");
                      d->GetField(ID_AIR_MODEL)->SetValue("Fw 190");
                      Pick(d->GetList(ID_AIR_TYPE), AIR_DIVE_BOMBER);
                      Tick(d->GetBox(ID_AIR_ABORTED), true);
                      Tick(d->GetBox(ID_AIR_INOPERATIVE), true);
                      wxChoice *nations = d->GetList(ID_AIR_NATIONALITY);
                      // Picks the Italian entry by its text, since the list order is by name and
                      // not by nationality number.
                      Pick(nations, (int)nations->FindString("Italian"));
                      EXPECT_EQ(9, p.GetAttack());
                      // "30" is clamped to 15 here, just as it is on store.
                      EXPECT_EQ(15, p.GetDefense());
                      EXPECT_EQ(12, p.GetMA());
                      EXPECT_EQ(4, p.GetTacticalBombing());
                      EXPECT_EQ(3, p.GetStrategicBombing());
                      EXPECT_STREQ("Fw_190", p.GetName());
                      EXPECT_EQ(AIR_DIVE_BOMBER, p.GetAirType());
                      EXPECT_TRUE(p.IsAborted());
                      EXPECT_FALSE(p.IsOperative());
                      // The Italian entry maps to nationality 1.
                      EXPECT_EQ(1, p.GetNationality());

                      // The paint handler shows the preview's own picture.
                      HxCanvas expected(28, 27, HX_WHITE);
                      p.Draw(&expected, 0, 0, 1);
                      wxBitmap shown(28, 27, 24);
                      {
                          wxMemoryDC dc(shown);
                          d->DrawPreview(dc);
                      }
                      HxCanvas painted;
                      painted.FromImage(shown.ConvertToImage());
                      // Counts the pixels that differ, so one check reports how many mismatched.
                      int differ = 0;
                      for (int y = 0; y < 27; ++y)
                          for (int x = 0; x < 28; ++x)
                              differ += !(painted.GetPixel(x, y) == expected.GetPixel(x, y));
                      EXPECT_EQ(0, differ);
                      return wxID_CANCEL;
                  }));
}

// A new group starts from the record and the lists of the last existing
// group opened; confirmed, it copies them.
TEST_F(AirUnitDlgTest, NewGroupAfterAnExistingOne) {
    MyAirUnit bomber;
    MakeBomber(bomber);
    // Opening an existing group and confirming fills the record and the remembered lists from it,
    // with MP 4 typed here.
    wxTEST_DIALOG(bomber.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      d->GetField(ID_AIR_MP_LEFT)->SetValue("4");
                      return wxID_OK;
                  }));
    // A cancelled edit leaves the record alone.
    MyAirUnit jet;
    MakeJet(jet);
    jet.SetSide(SIDE_ALLIED);
    // `AIR_RANGE_NOT_SET` makes this a new group; cancelled, it must not overwrite what the bomber
    // left in the record.
    jet.SetRange(AIR_RANGE_NOT_SET);
    wxTEST_DIALOG(jet.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      d->GetField(ID_AIR_MODEL)->SetValue("Spitfire");
                      return wxID_CANCEL;
                  }));

    MyAirUnit fresh;
    fresh.SetSide(SIDE_ALLIED);
    int result = 0;
    wxTEST_DIALOG(result = fresh.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      EXPECT_EQ("Lancaster", FieldText(d, ID_AIR_MODEL));
                      EXPECT_EQ("14", FieldText(d, ID_AIR_RANGE));
                      // The typed MP of 4 comes back from the record, not the bomber's original 0.
                      EXPECT_EQ("4", FieldText(d, ID_AIR_MP_LEFT));
                      EXPECT_TRUE(Ticked(d, ID_AIR_NIGHT));
                      EXPECT_TRUE(Ticked(d, ID_AIR_CARRIER));
                      EXPECT_EQ("HB heavy bomber", ChosenText(d->GetList(ID_AIR_TYPE)));
                      EXPECT_EQ("B precision bomber", ChosenText(d->GetList(ID_AIR_CODE)));
                      EXPECT_EQ("RAF", ChosenText(d->GetList(ID_AIR_NATIONALITY)));
                      return wxID_OK;
                  }));
    // Confirming a new group copies the record into it, including the flags, aborted state and
    // special capability.
    EXPECT_EQ(1, result);
    EXPECT_STREQ("Lancaster", fresh.GetName());
    EXPECT_EQ(14, fresh.GetMA());
    EXPECT_EQ(4, fresh.GetMP());
    EXPECT_EQ(8, fresh.GetStrategicBombing());
    EXPECT_EQ(5, fresh.GetNationality());
    EXPECT_EQ(AIR_HEAVY_BOMBER, fresh.GetAirType());
    EXPECT_EQ(8, fresh.GetCapabilityCode());
    EXPECT_EQ(AIR_SPECIAL_NIGHT, fresh.GetSpecialCapability());
    EXPECT_TRUE(fresh.IsAborted());
    EXPECT_FALSE(fresh.IsOperative());
    EXPECT_TRUE(fresh.TestFlag(AF_CARRIER));
}

// An existing group keeps a nationality the filter leaves out; a new group
// can't have one: it opens on the first entry listed, and with none listed
// it falls back with the message.
TEST_F(AirUnitDlgTest, NationalitiesTheFilterLeavesOut) {
    MyAirUnit harnwald;
    MakeJet(harnwald);
    // An existing group keeps a nationality the filter leaves out.
    harnwald.SetNationality(26);  // "German", of the Harnwald series
    int result = 0;
    wxTEST_DIALOG(result = harnwald.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      EXPECT_EQ("German", ChosenText(d->GetList(ID_AIR_NATIONALITY)));
                      // The 27 filtered names plus the group's own nationality, which is added to
                      // the list.
                      EXPECT_EQ(28u, d->GetList(ID_AIR_NATIONALITY)->GetCount());
                      return wxID_OK;
                  }));
    EXPECT_EQ(1, result);
    EXPECT_EQ(26, harnwald.GetNationality());

    MyAirUnit fresh;
    fresh.SetSide(SIDE_AXIS);
    wxTEST_DIALOG(fresh.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      EXPECT_EQ("Bulgarian", ChosenText(d->GetList(ID_AIR_NATIONALITY)));
                      return wxID_OK;
                  }));
    // "Bulgarian", the first entry listed, is stored as nationality 8.
    EXPECT_EQ(8, fresh.GetNationality());

    // A zero filter leaves no nationality listed, so confirming a new group shows the message and
    // stores 0.
    NationalityFilter = 0;
    MyAirUnit none;
    none.SetSide(SIDE_AXIS);
    wxTEST_DIALOG(none.Edit(),
                  ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      EXPECT_EQ(0u, d->GetList(ID_AIR_NATIONALITY)->GetCount());
                      return wxID_OK;
                  }),
                  ExpectMessage("No nationality selected, using default!", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(0, none.GetNationality());
}

TEST_F(AirUnitDlgTest, CancelChangesNeitherGroupNorRecord) {
    MyAirUnit a;
    MakeJet(a);
    const int flags = a.GetFlagWord();
    int result = -1;
    // The dialog is changed in all three kinds of control before it is cancelled.
    wxTEST_DIALOG(result = a.Edit(), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      d->GetField(ID_AIR_ATTACK)->SetValue("1");
                      Tick(d->GetBox(ID_AIR_ABORTED), true);
                      Pick(d->GetList(ID_AIR_TYPE), 3);
                      return wxID_CANCEL;
                  }));
    // Cancel returns 0 and still brings `DialogActive` back down.
    EXPECT_EQ(0, result);
    EXPECT_EQ(0, DialogActive);
    EXPECT_EQ(6, a.GetAttack());
    EXPECT_EQ(AIR_FIGHTER, a.GetAirType());
    EXPECT_EQ(flags, a.GetFlagWord());
    // The record holds the jet's values as text from when it was opened; the typed "1" and the
    // Aborted tick never reach it.
    EXPECT_STREQ("6", MyAddAirUnitData.attack);
    EXPECT_EQ(0, MyAddAirUnitData.aborted);
}

}  // namespace
