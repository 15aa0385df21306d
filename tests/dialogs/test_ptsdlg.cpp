/*
 * Drives the status marker and note editors through wxTEST_DIALOG: each test calls Edit on a model
 * object, and a handler stands in for the user on the modal dialog that opens, checking and
 * setting its controls and returning the button pressed. MyPts and MyNote come back with the
 * values on OK and unchanged on Cancel, and Edit returns 1 or 0 to match. The global DialogActive
 * is read while the dialog is open and again after Edit returns, and the shared record PtsDlgData
 * is read after a cancel. Notes that are reports never open a dialog and are shown as a plain
 * message instead.
 */
#include "dialogs/notedlg.h"
#include "dialogs/ptsdlg.h"
#include "mapview/appstate.h"
#include "model/note.h"
#include "model/pts.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <climits>

namespace {

// SetUp zeroes DialogActive so each test reads the counter from the same start: 1 while a dialog
// with text fields is open, 0 after it closes.
class MarkerDlgTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        DialogActive = 0;
    }
};

// The kind whose button is on; -1 for none.
int KindShown(PtsDlg *d) {
    // Returns the highest kind whose button is on and does not check that just one is on.
    int shown = -1;
    for (int k = 0; k < PTS_KINDS; ++k)
        if (d->GetKindButton(k)->GetValue())
            shown = k;
    return shown;
}

TEST_F(MarkerDlgTest, StatusMarkerOpensWithItsValues) {
    MyPts marker(PTS_DEFENCE);
    marker.SetPoints(3);
    marker.SetCaption("Bridgehead");
    wxTEST_DIALOG(marker.Edit(), ExpectDlg<PtsDlg>([](PtsDlg *d) {
                      d->InitDialog();
                      EXPECT_EQ("Status Marker Properties", Bytes(d->GetTitle()));
                      // Only the two field labels are static texts; the kind buttons are checked
                      // separately below.
                      EXPECT_EQ((std::vector<std::string>{"Caption:", "Points:"}), TextsOf(d));
                      EXPECT_EQ(ID_PTS_CAPTION, d->GetCaptionField()->GetId());
                      EXPECT_EQ(ID_PTS_POINTS, d->GetPointsField()->GetId());
                      EXPECT_EQ("Bridgehead", Bytes(d->GetCaptionField()->GetValue()));
                      EXPECT_EQ("3", Bytes(d->GetPointsField()->GetValue()));
                      // Row k holds kind k's button. The window ids do not follow kind order: kind
                      // 0 has id 6 and kind 3 has id 3.
                      const struct {
                          const char *label;
                          int id;
                      } kinds[PTS_KINDS] = {{"Don't include points to any calculations.", 6},
                                            {"Add to attack strength.", 4},
                                            {"Add to defence strength.", 5},
                                            {"Add to AA strength.", 3},
                                            {"Add to coastal defence strength.", 7},
                                            {"Add to combat die roll modifier.", 8}};
                      for (int k = 0; k < PTS_KINDS; ++k) {
                          EXPECT_EQ(kinds[k].label, Bytes(d->GetKindButton(k)->GetLabel()));
                          EXPECT_EQ(kinds[k].id, d->GetKindButton(k)->GetId());
                      }
                      // The button at index PTS_DEFENCE is on because the kind is used directly as
                      // the button index.
                      EXPECT_EQ(PTS_DEFENCE, KindShown(d));
                      EXPECT_EQ(nullptr, d->GetDefaultItem());
                      EXPECT_EQ(1, DialogActive);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(0, DialogActive);
}

// Each case gives the kind the marker starts with, the button expected on at open, the button
// clicked, and the kind stored after OK.
TEST_F(MarkerDlgTest, KindOfPointsFollowsTheButtonChosen) {
    const struct Case {
        int kind;
        int shown;   // -1: no button on
        int choose;  // -1: none chosen
        int stored;
    } cases[] = {
        {PTS_COASTAL, PTS_COASTAL, PTS_AA, PTS_AA},
        {PTS_NONE, PTS_NONE, PTS_DIE_MODIFIER, PTS_DIE_MODIFIER},
        {PTS_ATTACK, PTS_ATTACK, PTS_DEFENCE, PTS_DEFENCE},
        {PTS_DIE_MODIFIER, PTS_DIE_MODIFIER, PTS_NONE, PTS_NONE},
        {PTS_AA, PTS_AA, PTS_ATTACK, PTS_ATTACK},
        {PTS_DEFENCE, PTS_DEFENCE, PTS_COASTAL, PTS_COASTAL},
        {PTS_DEFENCE, PTS_DEFENCE, -1, PTS_DEFENCE},
        // A kind outside the six shows no button and stays without a choice.
        {9, -1, -1, 9},
        {9, -1, PTS_ATTACK, PTS_ATTACK},
    };
    // SCOPED_TRACE labels a failure with its case, because every case runs in the same test.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " choose " << c.choose);
        MyPts marker(c.kind);
        int result = 0;
        // Capturing by reference lets the handler read the case and lets result take Edit's return
        // value.
        wxTEST_DIALOG(result = marker.Edit(), ExpectDlg<PtsDlg>([&](PtsDlg *d) {
                          d->InitDialog();
                          EXPECT_EQ(c.shown, KindShown(d));
                          if (c.choose >= 0)
                              Choose(d->GetKindButton(c.choose));
                          return wxID_OK;
                      }));
        EXPECT_EQ(1, result);
        EXPECT_EQ(c.stored, marker.GetType());
    }
}

// The points text is read as a leading integer. "12 pts" becomes 12, "none" becomes 0, and values
// outside int are held at INT_MAX or INT_MIN. The caption keeps its first 19 characters, so "A
// caption of thirty characters" becomes "A caption of thirty".
TEST_F(MarkerDlgTest, TypedPointsAndCaption) {
    const struct Case {
        const char *points;
        const char *caption;
        int storedPoints;
        const char *storedCaption;
    } cases[] = {
        {"-2", "AA guns", -2, "AA guns"},
        {"12 pts", "", 12, ""},
        {"none", "x", 0, "x"},
        // Points beyond an int are held at its ends.
        {"99999999999", "x", INT_MAX, "x"},
        {"-99999999999", "x", INT_MIN, "x"},
        {"5", "A caption of thirty characters", 5, "A caption of thirty"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.points);
        MyPts marker;
        int result = 0;
        wxTEST_DIALOG(result = marker.Edit(), ExpectDlg<PtsDlg>([&](PtsDlg *d) {
                          d->InitDialog();
                          // The fields are set without events, so the dialog must read them when
                          // OK is pressed.
                          d->GetPointsField()->SetValue(c.points);
                          d->GetCaptionField()->SetValue(c.caption);
                          return wxID_OK;
                      }));
        EXPECT_EQ(1, result);
        EXPECT_EQ(c.storedPoints, marker.GetPoints());
        EXPECT_STREQ(c.storedCaption, marker.GetCaption());
    }
}

// The new points, "8", and the attack kind are both entered and then cancelled.
TEST_F(MarkerDlgTest, StatusMarkerCancelChangesNothing) {
    MyPts marker(PTS_AA);
    marker.SetPoints(4);
    marker.SetCaption("Flak");
    int result = -1;
    wxTEST_DIALOG(result = marker.Edit(), ExpectDlg<PtsDlg>([](PtsDlg *d) {
                      d->InitDialog();
                      d->GetPointsField()->SetValue("8");
                      Choose(d->GetKindButton(PTS_ATTACK));
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(4, marker.GetPoints());
    EXPECT_EQ(PTS_AA, marker.GetType());
    EXPECT_STREQ("Flak", marker.GetCaption());
    // PtsDlgData still holds "4", the points text the opener wrote, so a cancel does not copy the
    // fields back into the record.
    EXPECT_STREQ("4", PtsDlgData.points);
}

// The note editor opens with the title in a single-line caption field and the text in a multi-line
// field. On OK it stores both back on the note.
TEST_F(MarkerDlgTest, NoteOpensWithItsTextsAndStoresTheEdit) {
    MyNote note;
    note.SetTitle("Plan");
    note.SetText("Hold the bridge\nuntil turn 3");
    int result = 0;
    wxTEST_DIALOG(result = note.Edit(), ExpectDlg<NoteDlg>([](NoteDlg *d) {
                      d->InitDialog();
                      EXPECT_EQ("Note", Bytes(d->GetTitle()));
                      EXPECT_EQ(std::vector<std::string>{"Caption"}, TextsOf(d));
                      EXPECT_EQ(ID_NOTE_CAPTION, d->GetCaptionField()->GetId());
                      EXPECT_EQ(ID_NOTE_TEXT, d->GetTextField()->GetId());
                      EXPECT_TRUE(d->GetTextField()->IsMultiLine());
                      EXPECT_EQ(nullptr, d->GetDefaultItem());
                      EXPECT_EQ("Plan", Bytes(d->GetCaptionField()->GetValue()));
                      EXPECT_EQ("Hold the bridge\nuntil turn 3", Bytes(d->GetTextField()->GetValue()));
                      EXPECT_EQ(1, DialogActive);
                      d->GetCaptionField()->SetValue(wxString("K\xf6ln", wxConvISO8859_1));
                      d->GetTextField()->SetValue("Line one\nLine two");
                      return wxID_OK;
                  }));
    EXPECT_EQ(1, result);
    EXPECT_EQ(0, DialogActive);
    EXPECT_STREQ("K\xf6ln", note.GetTitle());
    EXPECT_STREQ("Line one\nLine two", note.GetText());
}

// The caption and text are longer than the note can hold, so OK cuts them to NOTE_TITLE_LEN and
// NOTE_TEXT_LEN characters.
TEST_F(MarkerDlgTest, NoteTextsAreCutToTheirFields) {
    MyNote note;
    wxTEST_DIALOG(note.Edit(), ExpectDlg<NoteDlg>([](NoteDlg *d) {
                      d->InitDialog();
                      d->GetCaptionField()->SetValue(std::string(60, 'c'));
                      d->GetTextField()->SetValue(std::string(600, 't'));
                      return wxID_OK;
                  }));
    EXPECT_EQ(std::string(NOTE_TITLE_LEN, 'c'), note.GetTitle());
    EXPECT_EQ(std::string(NOTE_TEXT_LEN, 't'), note.GetText());

    // A cancelled second edit must leave the title that was set directly in place.
    note.SetTitle("Kept");
    int result = -1;
    wxTEST_DIALOG(result = note.Edit(), ExpectDlg<NoteDlg>([](NoteDlg *d) {
                      d->InitDialog();
                      d->GetCaptionField()->SetValue("Changed");
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(0, result);
    EXPECT_STREQ("Kept", note.GetTitle());
}

// A report is shown, not edited: its text under its title, and no dialog
// (one would fail the test).
TEST_F(MarkerDlgTest, ReportsAreShownNotEdited) {
    // The titles include an empty one and single-byte ISO-8859-1 text. The message uses them as
    // they are.
    const struct {
        int type;
        const char *title, *text;
    } cases[] = {
        {NOTE_COMBAT_REPORT, "Combat report", "Attack 12 : 4\nDie 5, result DE"},
        {NOTE_AIR_COMBAT_REPORT, "Aircombat rep", "2 fighters lost"},
        {NOTE_BOMBING_REPORT, "Angriff auf K\xF6ln", "Stra\xDF" "e zerst\xF6rt"},
        {NOTE_NAVAL_COMBAT_REPORT, "", "Hood sunk"},
    };
    for (const auto &c : cases) {
        MyNote report(c.type);
        report.SetTitle(c.title);
        report.SetText(c.text);
        int result = 0;
        // Edit shows the text as a message captioned with the title and still returns 1. The text
        // is unchanged, and DialogActive stays 0.
        wxTEST_DIALOG(result = report.Edit(), ExpectMessage(c.text, c.title, wxOK, wxID_OK));
        EXPECT_EQ(1, result);
        EXPECT_STREQ(c.text, report.GetText());
        EXPECT_EQ(0, DialogActive);
    }
}

}  // namespace
