// Save followed by Open gives back every counter of the sample game with
// the values it had, also a unit made in Setup with odd typed values and
// taken through phase changes before the save.
#include "framemapfixture.h"
#include "samplefolder.h"

#include "common/messagelog.h"
#include "dialogs/unitdlg.h"
#include "model/counterio.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/unit.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/ctrlsub.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// What the program shows of each counter of the map, hex by hex: its
// record as written and the movement values the rules read.
std::vector<std::string> CounterValues(MyMap *map) {
    std::vector<std::string> out;
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c)
            for (Counter *k = map->GetSit(c, r)->GetStack(); k; k = k->GetNext()) {
                std::ostringstream text;
                text << c << ',' << r << ": kind " << k->GetKind() << " mp " << k->GetMP() << " ma " << k->GetMA()
                     << " |";
                if (const CounterRecordIO *io = GetCounterRecordIO(k->GetKind()))
                    io->write(text, k);
                out.push_back(text.str());
            }
    return out;
}

TEST_F(FrameMapTest, SaveAndOpenKeepEveryCountersValues) {
    ASSERT_TRUE(wxFileExists("kald.scn")) << "the sample scenario is in the runtime folder";
    ASSERT_EQ(1, frame->OpenScenario("kald.scn"));
    PhasingPlayer = CurrentPlayer;
    int hc = -1, hr = -1;
    for (int r = 0; r < map->height && hc < 0; ++r)
        for (int c = 0; c < map->width && hc < 0; ++c)
            if (map->GetHex(c, r)->GetTerrainType() == TERRAIN_CLEAR && !map->GetSit(c, r)->GetStack()) {
                hc = c;
                hr = r;
            }
    ASSERT_GE(hc, 0);
    cur = wxPoint(hc, hr);

    Send(CM_SETUPMODE);
    ASSERT_EQ(PHASE_SETUP, Phase);
    {
        MessageLog notes;
        wxTEST_DIALOG(Send(CM_NEWUNIT), ExpectDlg<MyUnitDlg>([](MyUnitDlg *d) {
                          d->InitDialog();
                          dynamic_cast<wxControlWithItems *>(d->FindWindow(ID_UD_NATIONALITY))->SetSelection(0);
                          dynamic_cast<wxControlWithItems *>(d->FindWindow(ID_UD_SIZE))->SetSelection(SIZE_DIVISION);
                          Field(d, ID_UD_ATTACK)->SetValue("4");
                          Field(d, ID_UD_DEFENCE)->SetValue("3");
                          Field(d, ID_UD_MOVEMENT)->SetValue("");
                          dynamic_cast<wxTextCtrl *>(d->FindWindow(UnitDlgMPLeftName))->SetValue("18484");
                          dynamic_cast<wxTextCtrl *>(d->FindWindow(UnitDlgIdFieldName))
                              ->SetValue("A forty character name for a new unit...");
                          return wxID_OK;
                      }));
    }
    ASSERT_EQ(1u, Stack(hc, hr).size());
    auto *unit = dynamic_cast<MyUnit *>(Stack(hc, hr)[0]);
    ASSERT_TRUE(unit);
    // The typed points are held at the field's range, the empty allowance
    // is none, and the name is cut to the id's length.
    EXPECT_EQ(255, unit->GetMP());
    EXPECT_EQ(0, unit->GetMA());
    char id[UNIT_ID_LEN + 1];
    unit->GetId(id);
    EXPECT_STREQ("A_forty_ch", id);
    {
        // Out of Setup, then on through the phases and in and out of Setup
        // again; every question is answered Yes.
        MessageLog answers(wxID_YES);
        Send(CM_SETUPMODE);
        for (int i = 0; i < 3; ++i)
            Send(CM_ENDPHASE);
        Send(CM_SETUPMODE);
        Send(CM_SETUPMODE);
        Send(CM_ENDPHASE);
    }
    ASSERT_NE(PHASE_SETUP, Phase);
    EXPECT_EQ(0, unit->GetMP()) << "refilled from the allowance";

    // Saved in play, then saved in Setup mode.
    SampleFolder folder;
    const char *const names[] = {"inplay.scn", "insetup.scn"};
    for (const char *name : names) {
        SCOPED_TRACE(name);
        list->UnselectAll();
        const std::vector<std::string> before = CounterValues(map);
        const std::string path = Bytes(folder.Path(name));
        ASSERT_EQ(1, map->SaveScenario(path.c_str(), 0));
        ASSERT_EQ(1, frame->OpenScenario(path.c_str()));
        const std::vector<std::string> after = CounterValues(map);
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(before[i], after[i]);
        if (name == names[0])
            Send(CM_SETUPMODE);
    }
}

}  // namespace
