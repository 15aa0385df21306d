/*
 * Tests for the RP dialog that MyRP::Edit opens. Each test runs the modal dialog inside
 * wxTEST_DIALOG. An ExpectDlg hook calls InitDialog, reads or fills the controls and returns the
 * button id, and the test then checks what Edit returned and what the record holds. DialogActive
 * is reset in SetUp, must read 1 while the dialog is up and 0 after it closes. The last test
 * compares the 16 by 16 disc bitmap with a picture of its rows, pixel by pixel.
 */
#include "dialogs/rpdlg.h"
#include "mapview/appstate.h"
#include "model/rp.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

namespace {

class RpDlgTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        // DialogActive is a global, so it is zeroed here; the 1 and 0 checks then don't depend on
        // what an earlier test left.
        DialogActive = 0;
    }
};

TEST_F(RpDlgTest, OpensWithThePointsAndTheDisc) {
    MyRP rp;
    rp.SetPoints(12);
    int result = -1;
    // The hook runs while the modal dialog is shown. InitDialog comes first so the points field is
    // loaded from the record before it is read.
    wxTEST_DIALOG(result = rp.Edit(), ExpectDlg<RpDlg>([](RpDlg *d) {
                      d->InitDialog();
                      EXPECT_EQ("RP Properties", Bytes(d->GetTitle()));
                      EXPECT_EQ(std::vector<std::string>{"Resource points"}, TextsOf(d));
                      EXPECT_EQ("12", Bytes(d->GetPointsField()->GetValue()));
                      EXPECT_EQ(ID_RP_POINTS, d->GetPointsField()->GetId());
                      EXPECT_EQ(ButtonOf(d, wxID_OK), d->GetDefaultItem());
                      EXPECT_EQ(1, DialogActive);
                      wxStaticBitmap *picture = nullptr;
                      // The picture is the last wxStaticBitmap among the dialog's children. Its
                      // width of 16 ties it to the disc checked in DiscPicture.
                      for (wxWindow *w : d->GetChildren())
                          if (auto *p = dynamic_cast<wxStaticBitmap *>(w))
                              picture = p;
                      EXPECT_TRUE(picture && picture->GetBitmap().GetWidth() == 16);
                      return wxID_OK;
                  }));
    // Edit gives 1 for OK and 0 for Cancel, not the wx button id.
    EXPECT_EQ(1, result);
    EXPECT_EQ(12, rp.GetPoints());
    EXPECT_EQ(0, DialogActive);
}

TEST_F(RpDlgTest, TypedPointsAreReadAsDecimalAndHeldInTheCounter) {
    // Leading zeros don't switch to octal ("010" gives 10, "08" gives 8). "0x10" stops at the x
    // and gives 0. Leading spaces are skipped and text after the digits is ignored. A text with no
    // digits, including the empty one, gives 0.
    const struct {
        const char *typed;
        int stored;
    } cases[] = {
        {"7", 7},   {"010", 10}, {"08", 8}, {"0x10", 0}, {"  42 rp", 42}, {"255", 255},
        // Beyond the counter's byte: held at its ends, not wrapped round.
        {"300", 255}, {"99999999999", 255}, {"-5", 0}, {"", 0}, {"many", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        MyRP rp;
        // The start value of 3 is a result no case expects, so a case whose typed text were
        // ignored would fail.
        rp.SetPoints(3);
        int result = 0;
        wxTEST_DIALOG(result = rp.Edit(), ExpectDlg<RpDlg>([&](RpDlg *d) {
                          d->InitDialog();
                          d->GetPointsField()->SetValue(c.typed);
                          return wxID_OK;
                      }));
        EXPECT_EQ(1, result);
        EXPECT_EQ(c.stored, rp.GetPoints());
    }
}

TEST_F(RpDlgTest, CancelKeepsThePointsAndTheRecord) {
    MyRP rp;
    rp.SetPoints(9);
    int result = -1;
    wxTEST_DIALOG(result = rp.Edit(), ExpectDlg<RpDlg>([](RpDlg *d) {
                      d->InitDialog();
                      d->GetPointsField()->SetValue("100");
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(9, rp.GetPoints());
    // RpDlgData.points is the dialog's text copy of the points. After Cancel it still reads "9",
    // so the "100" typed never reached it.
    EXPECT_STREQ("9", RpDlgData.points);
    EXPECT_EQ(0, DialogActive);
}

TEST_F(RpDlgTest, DiscPicture) {
    // Rows of the picture: '.' transparent, 'B' black, 'W' white.
    const char *const rows[16] = {
        "................", ".....BBBB.......", "...BBBBWWBB.....", "..BBBBBWWWWB....",
        ".BBBBBBWWWWWB...", "BBBBBBBWWWWWWB..", "BBBBBBBWWWWWWWB.", "BBBBBBBWWWWWWWB.",
        "BBBBBBBWWWWWWWB.", "BBBBBBBWWWWWWWB.", "BBBBBBBWWWWWWWB.", ".BBBBBBWWWWWWWB.",
        ".BBBBBBWWWWWWB..", "..BBBBBWWWWB....", "...BBBBWWBB.....", ".....BBBB.......",
    };
    const wxBitmap disc = rpdlgbitmap(0);
    ASSERT_TRUE(disc.IsOk());
    ASSERT_EQ(16, disc.GetWidth());
    ASSERT_EQ(16, disc.GetHeight());
    const wxImage img = disc.ConvertToImage();
    for (int y = 0; y < 16; ++y) {
        std::string row;
        for (int x = 0; x < 16; ++x) {
            // A pixel counts as transparent by the mask or by zero alpha, whichever way the bitmap
            // carries transparency.
            if ((img.HasMask() && img.IsTransparent(x, y)) || (img.HasAlpha() && img.GetAlpha(x, y) == 0))
                row += '.';
            else
                row += img.GetRed(x, y) == 0 ? 'B' : img.GetRed(x, y) == 255 ? 'W' : '?';
        }
        EXPECT_EQ(rows[y], row) << "row " << y;
    }
    // Index 1 gives an invalid bitmap; of the two indices tried, only 0 has a picture.
    EXPECT_FALSE(rpdlgbitmap(1).IsOk());
}

}  // namespace
