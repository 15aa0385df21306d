// What a row of the unit list shows: the movement-point and code texts of
// each kind of counter, and the row's picture.
#include "framefixture.h"

#include "mapview/resources.h"
#include "model/airunit.h"
#include "model/pts.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/unit.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// The unit starts with 3 MP and then gets only what the case's lambda sets; the caller owns it
// through a Counter pointer.
std::unique_ptr<Counter> Ground(std::function<void(MyUnit &)> set) {
    auto u = std::make_unique<MyUnit>();
    u->SetMP(3);
    set(*u);
    return u;
}

// The same for an air unit, which starts with 12 MP.
std::unique_ptr<Counter> Air(std::function<void(MyAirUnit &)> set) {
    auto a = std::make_unique<MyAirUnit>();
    a->SetMP(12);
    set(*a);
    return a;
}

TEST_F(HxmTest, MovementPointTextOfEachCase) {
    auto fleet = std::make_unique<MyShip>();
    fleet->SetClass(FLEET_BASE);
    // A fleet base with -2 MP, shown with its sign.
    fleet->SetMP(-2);
    struct Case {
        const char *name;
        std::unique_ptr<Counter> counter;
        const char *text;
    };
    Case cases[] = {
        {"plain", Ground([](MyUnit &) {}), "3"},
        {"half on a train", Ground([](MyUnit &u) { u.SetHalfMP(1), u.SetOnTrain(1); }), "3\xbdT"},
        {"rail only", Ground([](MyUnit &u) { u.SetFlag(UF_RAIL_ONLY); }), "3T"},
        {"train before overstack", Ground([](MyUnit &u) { u.SetOnTrain(1), u.SetOverstack(1); }), "3T"},
        {"overstack", Ground([](MyUnit &u) { u.SetOverstack(1); }), "3o"},
        {"on a ship", Ground([](MyUnit &u) { u.SetOnShip(1); }), "3S"},
        {"administrative", Ground([](MyUnit &u) { u.SetUsedAdminMove(1); }), "3a"},
        {"strategic", Ground([](MyUnit &u) { u.SetUsedStrategicMove(1); }), "3s"},
        {"extended range", Air([](MyAirUnit &a) { a.SetFlying(1), a.SetExtendedRange(1), a.SetNight(1); }), "12e"},
        {"night", Air([](MyAirUnit &a) { a.SetFlying(1), a.SetNight(1); }), "12n"},
        {"flying", Air([](MyAirUnit &a) { a.SetFlying(1); }), "12f"},
        {"aborted", Air([](MyAirUnit &a) { a.SetAborted(1); }), "12*"},
        {"inoperative", Air([](MyAirUnit &a) { a.SetOperative(0); }), "-"},
        {"marker without points to move", std::make_unique<MyPts>(PTS_ATTACK), "-"},
        {"fleet that overspent", std::move(fleet), "-2"},
    };
    for (Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Sixteen characters hold the longest text expected here.
        char text[16];
        UnitRowMPText(k.counter.get(), text);
        EXPECT_EQ(std::string(k.text), text);
    }
}

TEST_F(HxmTest, CodeTextOfEachCase) {
    struct Case {
        const char *name;
        std::unique_ptr<Counter> counter;
        int cmv;
        const char *code;
        int x;
    };
    Case cases[] = {
        {"attack points", std::make_unique<MyPts>(PTS_ATTACK), 1, "AT", 176},
        {"die modifier", std::make_unique<MyPts>(PTS_DIE_MODIFIER), 1, "DR", 176},
        {"points of no kind", std::make_unique<MyPts>(PTS_NONE), 1, "", 176},
        {"fort orders before the attack", Ground([](MyUnit &u) { u.SetOrders(ORDERS_FORT), u.SetAttackDir(4); }), 1,
         "fo", 176},
        {"port orders", Ground([](MyUnit &u) { u.SetOrders(ORDERS_PORT); }), 1, "po", 176},
        {"attacking east", Ground([](MyUnit &u) { u.SetAttackDir(4); }), 1, "E", 177},
        {"attacking north-east", Ground([](MyUnit &u) { u.SetAttackDir(2); }), 1, "NE", 175},
        {"attack hidden", Ground([](MyUnit &u) { u.SetAttackDir(2); }), 0, "", 176},
        {"escort of a mission", Air([](MyAirUnit &a) { a.SetOrders(24); }), 1, "Es", 176},
        {"naval patrol on the ground", Air([](MyAirUnit &a) { a.SetNavalPatrol(1), a.SetOrders(1); }), 1, "NP",
         176},
        {"naval patrol flying", Air([](MyAirUnit &a) { a.SetNavalPatrol(1), a.SetFlying(1), a.SetOrders(1); }), 1,
         "gs", 176},
        {"bombing", Air([](MyAirUnit &a) { a.SetOrders(15); }), 1, "b ", 176},
        {"minelaying", Air([](MyAirUnit &a) { a.SetOrders(18); }), 1, "", 176},
        {"escort", Air([](MyAirUnit &a) { a.SetOrders(23); }), 1, "e ", 176},
    };
    for (Case &k : cases) {
        SCOPED_TRACE(k.name);
        CMV = k.cmv;
        // x starts at -1, so the expected value also proves that UnitRowCode wrote it.
        int x = -1;
        EXPECT_EQ(std::string(k.code), UnitRowCode(k.counter.get(), &x));
        EXPECT_EQ(k.x, x);
    }
}

TEST_F(FrameTest, RowsAreDrawnWithGridBackgroundAndPicture) {
    MakeFrame();
    MyMap *map = frame->GetMap();
    MyUnitWindow *list = frame->GetUnitWindow();
    Phase = PHASE_MOVEMENT;
    auto *a = new MyUnit;
    auto *b = new MyUnit;
    map->InsertUnit(3, 3, a);
    map->InsertUnit(3, 3, b);
    // Both units are in (3, 3), which is selected, so the two rows are A and B in stack order; row
    // 1, which holds b, is selected.
    cur = wxPoint(3, 3);
    list->AddUnits(map->GetSit(3, 3)->GetStack());
    list->SelectRow(1, 0);

    const HxCanvas &rows = list->GetRowsPicture();
    const HxColour grid(150, 150, 150);
    // Grid grey at the top and at y 2700 and in two vertical lines at x 145 and 173.
    EXPECT_EQ(grid, rows.GetPixel(100, 0));
    EXPECT_EQ(grid, rows.GetPixel(100, 2700));
    EXPECT_EQ(grid, rows.GetPixel(145, 1500));
    EXPECT_EQ(grid, rows.GetPixel(173, 1500));
    // Row 0 is not selected and shows white at (29, 2).
    EXPECT_EQ(HX_WHITE, rows.GetPixel(29, 2));
    // The selected row's background is the picture for it.
    const HxCanvas *back = SymbolBitmaps[SYM_UNITBGND];
    ASSERT_NE(nullptr, back);
    // The picture's (1, 1) pixel appears at (29, 29) in selected row 1.
    EXPECT_EQ(back->GetPixel(1, 1), rows.GetPixel(29, 27 + 2));
    // The counter's picture, framed, in the first 28 pixels of the row.
    HxCanvas alone(28, 27);
    b->Draw(&alone, 0, 0, 1);
    for (int y = 0; y < 27; y += 5)
        for (int x = 0; x < 28; x += 5)
            EXPECT_EQ(alone.GetPixel(x, y), rows.GetPixel(x, 28 + y)) << x << "," << y;
    // Puts b back into the map before the frame is taken down.
    list->UnselectAll();
}

}  // namespace
