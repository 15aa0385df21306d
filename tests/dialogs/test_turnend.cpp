/*
 * Checks the end-of-turn dialog from three sides: its title, text lines and two buttons, with the
 * code each answer returns from ShowModal; the 32×32 picture it carries; and what Escape turns
 * into. Each test builds its own dialog on the fixture's frame. The first test drives ShowModal
 * through wxTEST_DIALOG, whose handler returns the answer that ends the dialog.
 */
#include "dialogs/turnenddlg.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/statbmp.h>

namespace {

using EndOfTurnTest = DialogTest;

TEST_F(EndOfTurnTest, TellsTheTurnIsOverAndOffersBothWays) {
    // Runs once per answer with a fresh dialog, so both wxID_OK and wxID_CANCEL must come back
    // unchanged from ShowModal.
    for (int answer : {wxID_OK, wxID_CANCEL}) {
        EndOfTurnDlg dlg(frame);
        int rc = 0;
        wxTEST_DIALOG(rc = dlg.ShowModal(), ExpectDlg<EndOfTurnDlg>([&](EndOfTurnDlg *d) {
                          d->InitDialog();
                          EXPECT_EQ("End of Turn", Bytes(d->GetTitle()));
                          EXPECT_EQ((std::vector<std::string>{"Your player turn has ended!",
                                                              "You should now save the game and send",
                                                              "it to your opponent"}),
                                    TextsOf(d));
                          wxButton *save = ButtonOf(d, wxID_OK);
                          wxButton *cont = ButtonOf(d, wxID_CANCEL);
                          EXPECT_TRUE(save && Bytes(save->GetLabel()) == "Save and Quit");
                          EXPECT_TRUE(cont && Bytes(cont->GetLabel()) == "Continue Playing");
                          EXPECT_EQ(nullptr, d->GetDefaultItem());
                          return answer;
                      }));
        EXPECT_EQ(answer, rc);
    }
}

TEST_F(EndOfTurnTest, ShowsTheMailboxPicture) {
    EndOfTurnDlg dlg(frame);
    wxStaticBitmap *pic = nullptr;
    // Looks only one level below the dialog's direct children and keeps the last bitmap found; if
    // none sits there the assert below fails.
    for (wxWindow *w : dlg.GetChildren())
        for (wxWindow *c : w->GetChildren())
            if (auto *b = dynamic_cast<wxStaticBitmap *>(c))
                pic = b;
    ASSERT_NE(nullptr, pic);
    const wxBitmap bmp = pic->GetBitmap();
    EXPECT_EQ(32, bmp.GetWidth());
    EXPECT_EQ(32, bmp.GetHeight());
    const wxImage img = bmp.ConvertToImage();
    ASSERT_TRUE(img.HasMask() || img.HasAlpha());
    // The corner is see-through; the flag is red.
    EXPECT_TRUE(img.IsTransparent(0, 0));
    EXPECT_EQ(255, img.GetRed(24, 4));
    EXPECT_EQ(0, img.GetGreen(24, 4));
}

TEST_F(EndOfTurnTest, EscapeMeansContinuePlaying) {
    EndOfTurnDlg dlg(frame);
    int pressed = 0;
    dlg.Bind(wxEVT_BUTTON, [&](wxCommandEvent &e) { pressed = e.GetId(); });
    // Escape is sent as a char-hook event; the handler bound above records which button id the
    // dialog turns it into.
    wxKeyEvent esc(wxEVT_CHAR_HOOK);
    esc.m_keyCode = WXK_ESCAPE;
    dlg.GetEventHandler()->ProcessEvent(esc);
    EXPECT_EQ(wxID_CANCEL, pressed);
}

}  // namespace
