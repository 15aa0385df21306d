// Insertion of another scenario's hexes at an offset, and the hit markers
// that mirror a hex's damage.
#include "scenariofixture.h"

#include "app/unitwindow.h"
#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/hit.h"
#include "model/replpool.h"
#include "model/rp.h"
#include "model/sit.h"
#include "model/unit.h"

#include <climits>
#include <iterator>
#include <map>

namespace {

// The kinds of a hex's counters, in stack order ("1 7" a unit and a hit).
std::string Kinds(MySit *sit) {
    std::string s;
    for (Counter *c = sit->GetStack(); c; c = c->GetNext())
        s += (s.empty() ? "" : " ") + std::to_string(c->GetKind());
    return s;
}

}  // namespace

class InsertTest : public ScenarioTest {
  protected:
    // The game in play: a 4 x 3 map with a resource-point marker in every
    // hex, a date and a pool entry of its own.
    void SetUp() override {
        ScenarioTest::SetUp();
        WriteText("small.scn", SmallScenarioText());
        ResetGame();
    }
    void ResetGame() {
        ResizeMap(4, 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                MyRP *rp = new MyRP;
                rp->SetPoints(10 * c + r);
                map->GetSit(c, r)->AppendCounter(rp);
            }
        Year = 40;
        ReplPools[0].Clear();
        ReplPools[0].Add(new MyUnit);
        map->modified = 0;
    }
    int Insert(int dc, int dr) {
        AnswerAllHook hook;
        hook.Register();
        const int rc = map->InsertScenario(PathOf("small.scn").c_str(), dc, dr);
        hook.Unregister();
        shown = hook.texts;
        return rc;
    }
};

TEST_F(InsertTest, HexesLandAtTheOffset) {
    // The small game's hexes: (0,0) airfield hits, (1,0) unit and plane,
    // (0,1) ship, (1,1) resource points and note, (2,1) unit, mines and a
    // broken railroad; (2,0) empty.
    const std::map<std::pair<int, int>, std::string> small = {
        {{0, 0}, "7"}, {{1, 0}, "1 2"}, {{2, 0}, ""}, {{0, 1}, "3"}, {{1, 1}, "5 9"}, {{2, 1}, "1 7 7"}};
    const struct {
        int dc, dr;
    } cases[] = {{0, 0}, {1, 1}, {-1, 0}, {2, -1}, {3, 2}, {-3, 0}, {4, 0}, {INT_MAX, 0}, {0, INT_MIN}, {INT_MIN, INT_MAX}};
    for (const auto &k : cases) {
        SCOPED_TRACE(std::to_string(k.dc) + "," + std::to_string(k.dr));
        ResetGame();
        ASSERT_EQ(Insert(k.dc, k.dr), 1);
        ASSERT_EQ(shown.size(), 1u) << shown.front();
        EXPECT_EQ(shown[0], "Note: replacement pools are not merged");
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                const long long fc = (long long)c - k.dc, fr = (long long)r - k.dr;
                const auto it = fc >= 0 && fc < W && fr >= 0 && fr < H ? small.find({(int)fc, (int)fr}) : small.end();
                MySit *sit = map->GetSit(c, r);
                if (it == small.end()) {
                    // Outside the inserted area the hex keeps its counter.
                    ASSERT_EQ(Kinds(sit), "5") << c << "," << r;
                    EXPECT_EQ(static_cast<MyRP *>(sit->GetStack())->GetPoints(), 10 * c + r);
                } else {
                    EXPECT_EQ(Kinds(sit), it->second) << c << "," << r;
                    for (Counter *x = sit->GetStack(); x; x = x->GetNext()) {
                        int px, py;
                        x->GetPosition(&px, &py);
                        EXPECT_EQ(px * 100 + py, c * 100 + r) << "a counter knows its new hex";
                    }
                }
            }
        // Only the hexes change: size, date, pools stay; the game is changed.
        EXPECT_EQ(map->width, 4);
        EXPECT_EQ(Year, 40);
        EXPECT_EQ(ReplPools[0].GetCount(), 1);
        EXPECT_EQ(ReplPools[1].GetCount(), 0);
        EXPECT_EQ(map->modified, 1);
    }
}

TEST_F(InsertTest, RefusedAndDamagedFiles) {
    WriteText("bad.scn", "nonsense 2 3");
    AnswerAllHook no(wxID_NO);
    no.Register();
    EXPECT_EQ(map->InsertScenario(PathOf("bad.scn").c_str(), 0, 0), 0);
    EXPECT_EQ(map->InsertScenario(PathOf("none.scn").c_str(), 0, 0), 0);
    no.Unregister();
    ASSERT_EQ(no.texts.size(), 2u);
    EXPECT_EQ(no.texts[0], "This scenario file uses unrecognized format!\n\nTry to load anyway (not recommended)?");
    EXPECT_EQ(no.texts[1], "Couldn't open file \"" + PathOf("none.scn") + "\"!");
    EXPECT_EQ(Kinds(map->GetSit(0, 0)), "5");
    EXPECT_EQ(map->modified, 0);

    // A file that ends inside its hexes stops there with a message, and
    // does not read on past its end.
    const std::string text = ReadText("small.scn");
    size_t cut = text.find("<Data");
    for (int line = 0; line < 104; ++line)
        cut = text.find('\n', cut) + 1;
    WriteText("small.scn", text.substr(0, cut + 5));
    EXPECT_EQ(Insert(0, 0), 0);
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(map->modified, 1) << "the hexes replaced before the damage stay replaced";
}

TEST_F(ScenarioTest, HitMarkersFollowTheHexValues) {
    MySit *sit = map->GetSit(1, 1);
    sit->AppendCounter(new MyUnit);
    struct Setting {
        void (MySit::*set)(int);
        int value, type, count;
    } settings[] = {
        {&MySit::SetAFHits, 3, HIT_AIRFIELD, 3},      {&MySit::SetRailBroken, 1, HIT_RAIL, 1},
        {&MySit::SetPortHits, 5, HIT_PORT, 5},        {&MySit::SetAxisMines, 2, HIT_AXIS_MINES, 2},
        {&MySit::SetAlliedMines, 7, HIT_ALLIED_MINES, 7}, {&MySit::SetHarassmentHits, 2, HIT_HARASSMENT, 2},
        {&MySit::SetPortDestroyed, 1, HIT_PORT_DESTROYED, 1}, {&MySit::SetCDHits, 4, HIT_COASTAL, 4},
    };
    for (const Setting &s : settings)
        (sit->*s.set)(s.value);
    map->UpdateHitMarkers(1, 1);
    // Updating again changes nothing: one marker of each type.
    map->UpdateHitMarkers(1, 1);
    std::map<int, int> counts;
    int markers = 0;
    for (Counter *c = sit->GetStack(); c; c = c->GetNext())
        if (c->GetKind() == CNT_HIT) {
            ++markers;
            counts[static_cast<MyHit *>(c)->GetType()] = static_cast<MyHit *>(c)->GetCount();
        }
    EXPECT_EQ(markers, 8);
    for (const Setting &s : settings)
        EXPECT_EQ(counts[s.type], s.count) << s.type;

    // Values changed and cleared: counts follow, markers go.
    sit->SetAFHits(1);
    for (const Setting *s = settings + 1; s != std::end(settings); ++s)
        (sit->*s->set)(0);
    map->UpdateHitMarkers(1, 1);
    EXPECT_EQ(Kinds(sit), "1 7");
    Counter *last = sit->GetStack()->GetNext();
    ASSERT_EQ(last->GetKind(), CNT_HIT);
    EXPECT_EQ(static_cast<MyHit *>(last)->GetType(), HIT_AIRFIELD);
    EXPECT_EQ(static_cast<MyHit *>(last)->GetCount(), 1);
    // Off the map: nothing happens.
    map->UpdateHitMarkers(-1, 0);
    map->UpdateHitMarkers(W, 0);
}

TEST_F(ScenarioTest, HitMarkersOfTheSelectedHex) {
    MyUnitWindow *list = new MyUnitWindow(frame, -1, wxPoint(0, 0), wxSize(210, 300));
    list->SetMap(map);
    map->SetUnitWindow(list);
    MySit *sit = map->GetSit(1, 1);
    sit->SetCDHits(2);
    map->UpdateHitMarkers(1, 1);
    // The selected hex with its marker picked up in the list.
    cur = wxPoint(1, 1);
    list->AddUnits(sit->GetStack());
    list->SelectRow(0, 1);
    ASSERT_TRUE(LineSelected);
    ASSERT_EQ(LineSelected->GetKind(), CNT_HIT);

    // Another hex with the same damage gets its own marker; the selected
    // one stays where it is.
    map->GetSit(2, 1)->SetCDHits(1);
    map->UpdateHitMarkers(2, 1);
    EXPECT_EQ(Kinds(map->GetSit(2, 1)), "7");
    ASSERT_TRUE(LineSelected);
    EXPECT_EQ(static_cast<MyHit *>(LineSelected)->GetCount(), 2);

    // The selected hex's repaired: its marker goes, selected or not, and the
    // list shows what is left.
    sit->SetCDHits(0);
    sit->SetPortHits(1);
    map->UpdateHitMarkers(1, 1);
    EXPECT_EQ(LineSelected, nullptr);
    EXPECT_EQ(Kinds(sit), "7");
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(list->GetRowCounter(0), sit->GetStack());
    map->SetUnitWindow(nullptr);
    cur = wxPoint(-1, -1);
}
