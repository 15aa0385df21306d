/*
 * Runs the Insert Map dialog modally under wxTEST_DIALOG, each expectation acting in place of the
 * user. The dialog opens with empty fields and no default button. Its offsets are parsed as C
 * integers with the base taken from the prefix and held to between -1000 and 1000. Browse puts the
 * chosen file's full path in the file field only when the selector ends with OK.
 */
#include "dialogs/insertdlg.h"
#include "common/tempfiles.h"
#include "tests/dialogs/dlgexpect.h"
#include "tests/dialogs/fileselector.h"

#include <wx/filedlg.h>
#include <wx/textctrl.h>

namespace {

using InsertDlgTest = DialogTest;

TEST_F(InsertDlgTest, StartsEmptyWithItsNotes) {
    InsertDlg dlg(frame);
    int rc = 0;
    // The lambda runs in place of the modal loop, and its return value ends ShowModal.
    wxTEST_DIALOG(rc = dlg.ShowModal(), ExpectDlg<InsertDlg>([](InsertDlg *d) {
                      d->InitDialog();
                      EXPECT_EQ("Insert Map", Bytes(d->GetTitle()));
                      EXPECT_EQ("", Bytes(d->GetFileField()->GetValue()));
                      EXPECT_EQ("", Bytes(d->GetXField()->GetValue()));
                      EXPECT_EQ("", Bytes(d->GetYField()->GetValue()));
                      const std::vector<std::string> texts = TextsOf(d);
                      EXPECT_EQ("Scenario file", texts.at(0));
                      EXPECT_EQ("X-offset", texts.at(1));
                      EXPECT_EQ("Y-offset", texts.at(2));
                      EXPECT_EQ(0u, texts.at(3).find("Offset is location in the _existing_ scenario where\n"));
                      EXPECT_NE(std::string::npos, texts.at(4).find("are show after Valdra hex number."));
                      EXPECT_TRUE(ButtonOf(d, wxID_OK) && ButtonOf(d, wxID_CANCEL));
                      EXPECT_TRUE(ButtonOf(d, ID_INSERT_BROWSE));
                      EXPECT_EQ(nullptr, d->GetDefaultItem());
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(wxID_CANCEL, rc);
}

TEST_F(InsertDlgTest, OffsetsAreCIntegersHeldToTheLargestMapSide) {
    // "0x1A" and "010" read as hexadecimal 26 and octal 8; values past 1000 either way, even ones
    // too large for int, are held to plus or minus 1000.
    const struct {
        const char *text;
        int value;
    } cases[] = {{"", 0},       {"12", 12},      {"-3", -3},    {"  7 rows", 7},    {"0x1A", 26},
                 {"010", 8},     {"abc", 0},      {"1000", 1000}, {"-1000", -1000},  {"1001", 1000},
                 {"-0x7fffffff", -1000}, {"99999999999", 1000}};
    // A new dialog for each case; both offset fields get the same text.
    for (const auto &c : cases) {
        InsertDlg dlg(frame);
        int rc = 0;
        wxTEST_DIALOG(rc = dlg.ShowModal(), ExpectDlg<InsertDlg>([&](InsertDlg *d) {
                          d->InitDialog();
                          d->GetFileField()->SetValue("/games/east front.scn");
                          d->GetXField()->SetValue(c.text);
                          d->GetYField()->SetValue(c.text);
                          return wxID_OK;
                      }));
        ASSERT_EQ(wxID_OK, rc);
        EXPECT_EQ(c.value, dlg.GetXOffset()) << c.text;
        EXPECT_EQ(c.value, dlg.GetYOffset()) << c.text;
        EXPECT_EQ("/games/east front.scn", dlg.GetFileName());
    }
}

TEST_F(InsertDlgTest, BrowseFillsTheFullPathAndCancelKeepsTheField) {
    TempFiles files;
    const std::string picked = files.Write("k.scn", "HXM/SCN:09.00\n");
    InsertDlg dlg(frame);
    dlg.GetFileField()->SetValue("typed.scn");
    // The Browse press is sent to the dialog's handler directly, without showing the dialog.
    wxCommandEvent press(wxEVT_BUTTON, ID_INSERT_BROWSE);
    const char *filter = "HXM Scenario (*.scn)|*.scn|All files (*.*)|*.*";

    // The selector is checked for its caption, filter, empty default and open style; cancelling it
    // leaves the typed name.
    wxTEST_DIALOG(dlg.GetEventHandler()->ProcessEvent(press),
                  ExpectFileSelector("Open scenario", filter, "", wxFD_OPEN, picked, wxID_CANCEL));
    EXPECT_EQ("typed.scn", dlg.GetFileName());

    wxTEST_DIALOG(dlg.GetEventHandler()->ProcessEvent(press),
                  ExpectFileSelector("Open scenario", filter, "", wxFD_OPEN, picked, wxID_OK));
    EXPECT_EQ(picked, dlg.GetFileName());
}

}  // namespace
