// The Hex Info dialog shows the fields of the last Hex Info report and a
// picture of the reported terrain.
#include "dialogs/hexdlg.h"

#include "gfx/canvas.h"
#include "model/hextype.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The note on harassment; the tests expect it shown only when the harassment field is not "-".
const char *const NOTE = "Harassment is not included in\nMP's show left.";

class HexDlgTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The dialog reads the global HexInfoTexts and the terrain tile table, so both are saved,
        // and the clear tiles of terrain 0 and swamp are replaced by local canvases so the picture
        // can be checked by address.
        saved = HexInfoTexts;
        for (int t : {0, TERRAIN_SWAMP})
            savedTiles[t == 0 ? 0 : 1] = HexTypes[t].tiles[TILE_CLEAR];
        HexTypes[0].tiles[TILE_CLEAR] = &none;
        HexTypes[TERRAIN_SWAMP].tiles[TILE_CLEAR] = &swamp;
    }
    void TearDown() override {
        HexTypes[0].tiles[TILE_CLEAR] = savedTiles[0];
        HexTypes[TERRAIN_SWAMP].tiles[TILE_CLEAR] = savedTiles[1];
        HexInfoTexts = saved;
        DialogTest::TearDown();
    }

    // Depth-first search of the child windows for a static text with that label; null when none
    // has it.
    static wxStaticText *FindText(wxWindow *w, const std::string &label) {
        for (wxWindow *c : w->GetChildren()) {
            if (auto *t = dynamic_cast<wxStaticText *>(c))
                if (Bytes(t->GetLabelText()) == label)
                    return t;
            if (wxStaticText *t = FindText(c, label))
                return t;
        }
        return nullptr;
    }

    HexInfoRecord saved;
    HxCanvas *savedTiles[2] = {};
    HxCanvas none{32, 32}, swamp{32, 32};
};

TEST_F(HexDlgTest, ShowsTheFieldsOfTheLastReport) {
    const struct {
        const char *harassment;
        bool note;
    } cases[] = {{"-", false}, {"+1 MP", true}, {"+2 MP's", true}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.harassment);
        HexInfoTexts = HexInfoRecord{};
        // The record holds HEX_INFO_FIELDS texts; only the harassment text at index 5 changes from
        // case to case.
        const std::string fields[HEX_INFO_FIELDS] = {
            " (3, 4)", "Swamp", "Axis", "Mud, no ice [WZ B]", "Narrow, broken!!\n", k.harassment,
            "1 hits, capacity: 2 (1 left)", "Artifical Major Portmulberry\n2 hits, capacity: 16 (11 left)",
            "EIGHT", "Full hex city: Kaldberg\nPoint city: Malm\xf6\nFortress: Ostwacht"};
        std::copy(std::begin(fields), std::end(fields), HexInfoTexts.fields);
        HexInfoTexts.terrain = TERRAIN_SWAMP;

        HexDlg dlg(frame);
        EXPECT_EQ("Hex Info", Bytes(dlg.GetTitle()));
        dlg.InitDialog();
        const std::vector<std::string> texts = TextsOf(&dlg);
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9})
            EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), fields[i])) << "field " << i;
        // Field 8 has no place in the dialog, so its marker text must appear nowhere.
        EXPECT_EQ(texts.end(), std::find(texts.begin(), texts.end(), "EIGHT"));
        // The fixed texts stay as they are.
        for (const char *fixed : {"2 points (net 2, 0 hits)", "- No AEC\n- Attacker halved", "(Hex: -1, Fort: -1)",
                                  "Weather", "Stuff in hex:"})
            EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), fixed)) << fixed;
        wxStaticText *note = FindText(&dlg, NOTE);
        ASSERT_NE(nullptr, note);
        // The note is shown only for the cases that have harassment.
        EXPECT_EQ(k.note, note->IsShown());
        // The picture is the clear tile of the reported terrain.
        EXPECT_EQ(&swamp, dlg.GetPicture());
    }
}

TEST_F(HexDlgTest, BeforeAnyReportTheFieldsAreEmpty) {
    // A fresh record gives terrain 0, so the picture is that terrain's clear tile and the note
    // stays hidden.
    HexInfoTexts = HexInfoRecord{};
    HexDlg dlg(frame);
    dlg.InitDialog();
    EXPECT_EQ(&none, dlg.GetPicture());
    EXPECT_FALSE(FindText(&dlg, NOTE)->IsShown());
}

TEST_F(HexDlgTest, CloseEndsWithOK) {
    HexDlg dlg(frame);
    dlg.InitDialog();
    // Close carries wxID_OK, whose value in wxWidgets is 5100.
    wxButton *close = ButtonOf(&dlg, wxID_OK);
    ASSERT_NE(nullptr, close);
    EXPECT_EQ("Close", Bytes(close->GetLabel()));
    // The toolkit ends a modal run with the affirmative id when it is pressed.
    EXPECT_EQ(5100, dlg.GetAffirmativeId());
}

}  // namespace
