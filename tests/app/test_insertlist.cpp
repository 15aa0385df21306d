// File > Insert... in the real frame with a hex selected: whatever becomes
// of the insertion, the unit list shows the selected hex's stack after it.
#include "framemapfixture.h"

#include "common/tempfiles.h"
#include "dialogs/insertdlg.h"
#include "model/unit.h"

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

// Fills the Insert dialog with the file and the column offset (row 0) and
// answers its question with `tryAnyway`; notes are answered OK. Keeps the
// captions.
class InsertScript : public wxModalDialogHook {
  public:
    InsertScript(std::string file, int tryAnyway, int dc = 0)
        : file(std::move(file)), tryAnyway(tryAnyway), dc(dc) {
        Register();
    }
    ~InsertScript() override { Unregister(); }
    std::vector<std::string> captions;

  protected:
    int Enter(wxDialog *dlg) override {
        if (auto *m = dynamic_cast<wxMessageDialog *>(dlg)) {
            captions.push_back(Bytes(m->GetCaption()));
            return m->GetMessageDialogStyle() & wxYES_NO ? tryAnyway : wxID_OK;
        }
        if (auto *d = dynamic_cast<InsertDlg *>(dlg)) {
            d->GetFileField()->SetValue(file);
            d->GetXField()->SetValue(wxString::Format("%d", dc));
            d->GetYField()->SetValue("0");
            return wxID_OK;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog *) override {}

  private:
    std::string file;
    int tryAnyway;
    int dc;
};

TEST_F(FrameMapTest, InsertLeavesTheSelectedHexListed) {
    TempFiles files;
    const int HC = 2, HR = 1;
    auto *u = new MyUnit;
    u->SetType(20);
    u->SetSide(SIDE_AXIS);
    u->SetPosition(HC, HR);
    map->InsertUnit(HC, HR, u);
    auto *v = new MyUnit;
    v->SetType(20);
    v->SetSide(SIDE_AXIS);
    v->SetPosition(HC, HR);
    map->InsertUnit(HC, HR, v);
    cur = wxPoint(HC, HR);
    // The game as it is now, to insert over itself.
    const std::string whole = files.Write("whole.scn", "");
    {
        InsertScript notes("", wxID_NO);
        ASSERT_EQ(1, map->SaveScenario(whole.c_str(), 0));
    }
    const struct {
        const char *what;
        std::string file;
        int tryAnyway, dc;
    } cases[] = {
        {"a whole scenario over the hex", whole, wxID_NO, 0},
        {"a whole scenario beside the hex", whole, wxID_NO, HC + 1},
        {"a map file, tried anyway", files.Write("kald.map", "HXM/MAP: 4 6\n1 2 3\n"), wxID_YES, 0},
        {"a map file, not tried", files.Write("other.map", "HXM/MAP: 4 6\n1 2 3\n"), wxID_NO, 0},
        {"a scenario that ends early", files.Write("short.scn", "HXM/SCN:7.1 4 6\n0 0\n"), wxID_NO, 0},
        {"no such file", files.Write("gone.scn", "") + ".missing", wxID_NO, 0},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        list->UnselectAll();
        list->Clear();
        list->AddUnits(map->GetSit(HC, HR)->GetStack());
        list->SelectRow(0, 1);
        ASSERT_TRUE(LineSelected);
        InsertScript script(k.file, k.tryAnyway, k.dc);
        Send(CM_INSERT);
        EXPECT_FALSE(script.captions.empty()) << "each outcome says something";
        EXPECT_EQ(wxPoint(HC, HR), cur);
        EXPECT_EQ(nullptr, LineSelected);
        EXPECT_EQ(2u, Stack(HC, HR).size());
        EXPECT_EQ(Stack(HC, HR), Rows());
    }
    // Without a selected hex the list stays empty.
    cur = wxPoint(-1, -1);
    list->Clear();
    InsertScript script(whole, wxID_NO);
    Send(CM_INSERT);
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
