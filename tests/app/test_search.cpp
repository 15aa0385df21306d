// The map search: hexes by id, cities by name, units by id and ships by
// name, walked on by Search Again, on a real frame with a small map.
#include "framemapfixture.h"

#include "app/search.h"
#include "common/messagelog.h"
#include "mapview/paintsettings.h"
#include "model/hex.h"
#include "model/ship.h"
#include "model/unit.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/textdlg.h>

#include <string>
#include <vector>

namespace {

TEST(Stristr, MatchesAnyCaseAnywhere) {
    const struct {
        const char *text, *pattern;
        int at;  // -1: no match
    } cases[] = {
        {"ABC", "abc", 0},       {"xxAbC", "aBc", 2}, {"ABC", "", 0},      {"", "a", -1},
        {"AB", "abc", -1},       {"aab", "ab", 1},    {"0:1234", "23", 3}, {"Ri\xe9ka", "I\xe9K", 1},
        {"\xe9t\xe9", "\xc9", -1},  // only the bytes' own case: no Latin-1 case folding
    };
    for (const auto &c : cases) {
        const char *found = stristr(c.text, c.pattern);
        EXPECT_EQ(c.at < 0 ? nullptr : c.text + c.at, found) << c.text << " / " << c.pattern;
    }
}

// Answers the search prompt with the text, or cancels it for null.
class ExpectSearchPrompt : public wxExpectModalBase<wxTextEntryDialog, ExpectSearchPrompt> {
  public:
    ExpectSearchPrompt(const char *prompt, const char *typed) : prompt(prompt), typed(typed) {}

  protected:
    int OnInvoked(wxTextEntryDialog *dlg) const override {
        EXPECT_EQ("Search", Bytes(dlg->GetTitle()));
        EXPECT_EQ(std::vector<std::string>{prompt}, TextsOf(dlg));
        EXPECT_EQ("", Bytes(dlg->GetValue()));
        EXPECT_EQ(1, DialogActive);
        if (!typed)
            return wxID_CANCEL;
        dlg->SetValue(wxString(typed, wxConvISO8859_1));
        return wxID_OK;
    }

  private:
    std::string prompt;
    const char *typed;
};

const char *const Prompts[] = {"Enter hex id (or part of it)", "Enter city name (or part of it)",
                               "Enter unit id (or part of it)"};

class SearchTest : public FrameMapTest {
  protected:
    void SetUp() override {
        FrameMapTest::SetUp();
        ForgetLastSearch();
    }

    void TearDown() override {
        ForgetLastSearch();
        FrameMapTest::TearDown();
    }

    MyUnit *Unit(int c, int r, const char *id, int size) {
        auto *u = new MyUnit;
        u->SetId(id);
        u->SetSize(size);
        u->SetSide(SIDE_AXIS);
        map->InsertUnit(c, r, u);
        return u;
    }

    MyShip *Ship(int c, int r, const char *name) {
        auto *s = new MyShip;
        s->SetName(name);
        map->InsertUnit(c, r, s);
        return s;
    }

    void City(int c, int r, const char *name) {
        auto *city = new MyCity;
        city->SetName(name);
        map->GetHex(c, r)->AppendCity(city);
    }

    // One step of a search: a new search of a kind (typed answers its
    // prompt, null cancels it) or Search Again (kind -1). Where the search
    // should land: the hex (-1 when "Not found" is expected, -2 when nothing
    // at all happens) and, for units, the counter then selected.
    struct Step {
        int kind;
        const char *typed;
        int col, row;
        Counter *selected;
    };

    void Run(const std::vector<Step> &steps) {
        int i = 0;
        for (const Step &s : steps) {
            SCOPED_TRACE(testing::Message() << "step " << i++ << " kind " << s.kind);
            const wxPoint before = cur;
            const bool notFound = s.col == -1;
            if (s.kind < 0) {
                MessageLog log;
                map->CmSearch(-1);
                EXPECT_EQ(notFound ? std::vector<std::string>{"HXM|Not found"} : std::vector<std::string>{},
                          log.shown);
            } else if (notFound) {
                wxTEST_DIALOG(map->CmSearch(s.kind), ExpectSearchPrompt(Prompts[s.kind], s.typed),
                              ExpectMessage("Not found", "HXM", wxOK, wxID_OK));
            } else {
                wxTEST_DIALOG(map->CmSearch(s.kind), ExpectSearchPrompt(Prompts[s.kind], s.typed));
            }
            EXPECT_EQ(0, DialogActive);
            if (s.col >= 0)
                EXPECT_EQ(wxPoint(s.col, s.row), cur);
            else
                EXPECT_EQ(before, cur);
            EXPECT_EQ(s.selected, LineSelected);
            if (LineSelected) {
                EXPECT_EQ(nullptr, LineSelected->GetNext());
            }
        }
    }

};

TEST_F(SearchTest, HexSearchWalksTheMatchesRowByRow) {
    // Every hex reads "0:0000" but four: "0:1234".
    const wxPoint matches[] = {{0, 0}, {3, 0}, {2, 1}, {5, 3}};
    for (const wxPoint &p : matches)
        map->GetHex(p.x, p.y)->SetHexNumber(1234);
    Run({{0, "23", 0, 0, nullptr},
         {-1, nullptr, 3, 0, nullptr},
         {-1, nullptr, 2, 1, nullptr},
         {-1, nullptr, 5, 3, nullptr},
         {-1, nullptr, -1, -1, nullptr},
         // Nothing more until a new search, which starts from the top again.
         {-1, nullptr, -1, -1, nullptr},
         {0, "0:12", 0, 0, nullptr},
         {0, "9", -1, -1, nullptr}});
}

TEST_F(SearchTest, CitySearchMatchesAnyCityOfTheHex) {
    City(4, 0, "Reval");
    City(1, 2, "Dorpat");
    City(1, 2, "Narva");
    City(2, 3, "narvik");
    Run({{1, "NARV", 1, 2, nullptr},
         {-1, nullptr, 2, 3, nullptr},
         {-1, nullptr, -1, -1, nullptr},
         {1, "val", 4, 0, nullptr}});
}

TEST_F(SearchTest, UnitSearchGoesThroughTheHexBeforeLaterHexes) {
    // Stack order by size: the largest first.
    MyUnit *first = Unit(1, 0, "xABCx", 9);
    Unit(1, 0, "Q", 8);
    MyUnit *second = Unit(1, 0, "ABC2", 7);
    MyShip *ship = Ship(2, 0, "ABC");
    MyUnit *later = Unit(0, 2, "ABC", 6);
    Run({{2, "abc", 1, 0, first},
         {-1, nullptr, 1, 0, second},
         // A ship's name matches only as typed.
         {-1, nullptr, 0, 2, later},
         {-1, nullptr, -1, -1, nullptr},
         {2, "ABC", 1, 0, first},
         {-1, nullptr, 1, 0, second},
         {-1, nullptr, 2, 0, ship},
         {-1, nullptr, 0, 2, later}});
}

TEST_F(SearchTest, SearchAgainNeedsAnEarlierSearch) {
    map->GetHex(2, 2)->SetHexNumber(1234);
    // Before any search nothing happens; a cancelled first search keeps it so.
    Run({{-1, nullptr, -2, -2, nullptr}, {0, nullptr, -2, -2, nullptr}, {-1, nullptr, -2, -2, nullptr}});
    // A cancelled new search keeps the kind and text but starts the walk over.
    Run({{0, "1234", 2, 2, nullptr}, {1, nullptr, -2, -2, nullptr}, {-1, nullptr, 2, 2, nullptr}});
}

TEST_F(SearchTest, UnknownKind) {
    wxTEST_DIALOG(map->CmSearch(7), ExpectMessage("Don't know how to search that!", "HXM", wxOK, wxID_OK));
}

TEST_F(SearchTest, FindingAHexNeverMovesTheSelectedUnits) {
    const struct {
        int clickToMove, teleport;
    } cases[] = {{1, 0}, {0, 1}, {1, 1}};
    City(4, 3, "Riga");
    MyUnit *u = Unit(0, 0, "1", 6);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "click-to-move " << c.clickToMove << " teleport " << c.teleport);
        ClickToMove = c.clickToMove;
        TeleportMode = c.teleport;
        ListHex(0, 0, {});
        list->SelectRow(0, 1);
        ASSERT_EQ(u, LineSelected);
        ForgetLastSearch();
        wxTEST_DIALOG(map->CmSearch(1), ExpectSearchPrompt(Prompts[1], "rig"));
        EXPECT_EQ(wxPoint(4, 3), cur);
        EXPECT_EQ(nullptr, LineSelected);
        EXPECT_EQ(u, map->GetSit(0, 0)->GetStack());
        EXPECT_EQ(nullptr, map->GetSit(4, 3)->GetStack());
        EXPECT_EQ(c.teleport, TeleportMode);
        EXPECT_EQ(0, list->GetRowCount());
    }
    TeleportMode = 0;
}

}  // namespace
