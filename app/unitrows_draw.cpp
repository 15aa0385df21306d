// How the unit list draws its rows: the grid, each row's background, texts
// and counter picture, on a canvas as tall as the whole list.
#include "app/unitwindow.h"

#include "mapview/resources.h"
#include "model/airunit.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/pts.h"
#include "model/unit.h"
#include "rules/combat.h"

#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/module.h>

#include <cstdio>
#include <algorithm>
#include <cstring>

namespace {

// The list's width in pixels; the canvas is one pixel wider (232) so that the grid's right end at
// x = 231 lands on it.
const int LIST_WIDTH = 231;
// 100 rows of 27 pixels give 2700; the canvas is 2701 tall so the grid line under the last row at
// y = 2700 fits.
const int LIST_HEIGHT = UNIT_ROWS * UNIT_ROW_HEIGHT;
// The counter picture's column; each row's text background starts right of it.
const int PICTURE_WIDTH = 28;
// Grid line left of the movement points, which are drawn at x 146 or 149, just right of it.
const int MP_COLUMN = 145;
// Grid line left of the code column, whose code is drawn at x 175 to 177.
const int CODE_COLUMN = 173;
const int TEXT_LEFT = 33, TEXT_DOWN = 7;

const HxColour GRID(150, 150, 150);
const HxColour GREYED(192, 192, 192);

// 8-point sans-serif, plain for the short texts and bold for the figures;
// made on first use, since fonts made before the toolkit starts are no good.
wxFont *rowFont = nullptr;
wxFont *rowFontBold = nullptr;

// Both fonts are made together on the first call, so after it neither pointer is null.
const wxFont &RowFont(bool bold) {
    if (!rowFont) {
        rowFont = new wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
        rowFontBold = new wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    }
    return bold ? *rowFontBold : *rowFont;
}

// Registered by wxIMPLEMENT_DYNAMIC_CLASS, so the toolkit runs OnExit at shutdown and the fonts go
// while it still runs; nulling the pointers lets RowFont make new ones if it is called again.
class UnitRowFontsModule : public wxModule {
  public:
    bool OnInit() override { return true; }
    void OnExit() override {
        delete rowFont;
        delete rowFontBold;
        rowFont = rowFontBold = nullptr;
    }

  private:
    wxDECLARE_DYNAMIC_CLASS(UnitRowFontsModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(UnitRowFontsModule, wxModule);

// Null for a null counter or one that is not an air unit.
MyAirUnit *AsAir(Counter *c) { return c && c->GetKind() == CNT_AIRUNIT ? static_cast<MyAirUnit *>(c) : nullptr; }

bool Overstacked(Counter *c) {
    MyUnit *u = GroundUnit(c);
    return u && u->IsInOverstack();
}

// The first test that holds picks the letter, so a counter on a train that also used a strategic
// move shows 'T'; 0 means no letter, and UnitRowMPText then appends nothing.
char MoveLetter(Counter *c) {
    MyUnit *u = GroundUnit(c);
    MyAirUnit *a = AsAir(c);
    if (c->IsOnTrain() || (u && u->TestFlag(UF_RAIL_ONLY)))
        return 'T';
    if (u && u->IsInOverstack())
        return 'o';
    if (c->IsOnShip())
        return 'S';
    if (c->HasUsedAdminMove())
        return 'a';
    if (c->HasUsedStrategicMove())
        return 's';
    if (a && a->IsFlying()) {
        if (a->IsExtendedRange())
            return 'e';
        return a->IsNight() ? 'n' : 'f';
    }
    if (a && a->IsAborted())
        return '*';
    return 0;
}

// Indexed by the air unit's mission number; entries 0 and 18 are empty, so those missions show no
// code.
const char *const MissionCodes[] = {"",   "gs", "af", "rr", "ha", "na", "ds", "pl", "np", "cf", "gb", "po",
                                    "rm", "sp", "so", "b ", "dr", "tr", "",   "in", "ca", "tf", "st", "e "};
const int MISSION_CODES = sizeof MissionCodes / sizeof MissionCodes[0];

// Only the single bit values have a code; a combined value such as 3 falls to the default and the
// row shows nothing.
const char *AttackDirCode(int dir) {
    switch (dir) {
    case 1: return "NW";
    case 2: return "NE";
    case 4: return "E";
    case 8: return "SE";
    case 16: return "SW";
    case 32: return "W";
    default: return "";
    }
}

}  // namespace

// Ships show even a negative figure; other counters with negative points, and inoperative air
// units, show "-". For example, 3 points with a half on a train gives "3", the half sign and "T",
// three bytes and a terminator.
void UnitRowMPText(Counter *cnt, char *text) {
    MyAirUnit *a = AsAir(cnt);
    if ((cnt->GetMP() < 0 && cnt->GetKind() != CNT_SHIP) || (a && !a->IsOperative())) {
        strcpy(text, "-");
        return;
    }
    // The limit of 12 holds any int, and the half sign, letter and terminator after it stay within
    // the 16 bytes the caller provides.
    int n = snprintf(text, 12, "%d", cnt->GetMP());
    if (cnt->HasHalfMP())
        text[n++] = '\xbd';
    if (char letter = MoveLetter(cnt))
        text[n++] = letter;
    text[n] = 0;
}

// Tested in order: point type 1 to 5, ground orders 1 to 3, then an air unit's mission (above 23
// gives "Es", a grounded naval patrol "NP"); the attack direction is shown only while CMV is set.
// A two-letter direction goes at x 175 and a one-letter one at 177, so "E" is written at 177.
const char *UnitRowCode(Counter *cnt, int *x) {
    int at = 176;
    if (!x)
        x = &at;
    *x = 176;
    if (cnt->GetKind() == CNT_PTS) {
        static const char *const codes[] = {"", "AT", "DF", "AA", "CD", "DR"};
        const int type = static_cast<MyPts *>(cnt)->GetType();
        return type >= 0 && type < 6 ? codes[type] : "";
    }
    if (MyUnit *u = GroundUnit(cnt)) {
        static const char *const orders[] = {"", "fo", "af", "po"};
        if (u->GetOrders() > 0 && u->GetOrders() < 4)
            return orders[u->GetOrders()];
    }
    if (MyAirUnit *a = AsAir(cnt)) {
        const int mission = a->GetOrders();
        if (mission > 23)
            return "Es";
        if (!a->IsFlying() && a->IsNavalPatrol())
            return "NP";
        return mission >= 0 && mission < MISSION_CODES ? MissionCodes[mission] : "";
    }
    if (!CMV)
        return "";
    const char *dir = AttackDirCode(cnt->GetAttackDir());
    if (*dir)
        *x = dir[1] ? 175 : 177;
    return dir;
}

// The canvas is made once at full list size and redrawn whole on every call, whatever part is
// visible.
void MyUnitWindow::Render() {
    if (!picture.IsOk())
        picture.Create(LIST_WIDTH + 1, LIST_HEIGHT + 1, HX_WHITE);
    picture.Clear(HX_WHITE);
    picture.SetPen(HxPen(GRID));
    // 101 horizontal lines, y = 0 to 2700, one above each row and one below the last.
    for (int k = 0; k <= UNIT_ROWS; ++k)
        picture.DrawLine(0, k * UNIT_ROW_HEIGHT, LIST_WIDTH, k * UNIT_ROW_HEIGHT);
    picture.DrawLine(MP_COLUMN, 0, MP_COLUMN, LIST_HEIGHT);
    picture.DrawLine(CODE_COLUMN, 0, CODE_COLUMN, LIST_HEIGHT);

    const HxCanvas *selectedBack = SymbolBitmaps[SYM_UNITBGND];
    char text[COUNTER_TEXT_SIZE];
    // Rows from rowCount on are never drawn; an empty slot is skipped.
    for (int i = 0; i < rowCount && i < UNIT_ROWS; ++i) {
        Counter *c = rows[i];
        if (!c)
            continue;
        const int top = i * UNIT_ROW_HEIGHT;
        const int backW = MP_COLUMN - PICTURE_WIDTH, backH = UNIT_ROW_HEIGHT - 1;
        // Black stands in for a missing background picture, so the selected row's white text still
        // shows.
        if (!selected[i])
            picture.FillRect(PICTURE_WIDTH, top + 1, backW, backH, HX_WHITE);
        else if (selectedBack)
            picture.Blit(PICTURE_WIDTH, top + 1, backW, backH, *selectedBack, 0, 0);
        else
            picture.FillRect(PICTURE_WIDTH, top + 1, backW, backH, HX_BLACK);

        // An overstacked counter greys every text of its row, selected or not.
        const HxColour ink = Overstacked(c) ? GREYED : HX_BLACK;
        picture.SetTextOpaque(false);
        picture.SetTextForeground(Overstacked(c) ? GREYED : selected[i] ? HX_WHITE : HX_BLACK);
        c->GetShortText(text);
        picture.DrawText(text, TEXT_LEFT, top + TEXT_DOWN, RowFont(false));

        picture.SetTextForeground(ink);
        UnitRowMPText(c, text);
        // Movement text shorter than three characters starts three pixels further right.
        picture.DrawText(text, strlen(text) < 3 ? 149 : 146, top + TEXT_DOWN, RowFont(true));
        int codeX;
        const char *code = UnitRowCode(c, &codeX);
        picture.DrawText(code, codeX, top + TEXT_DOWN, RowFont(true));

        // The counter picture is drawn last, into the left column at x = 0.
        c->Draw(&picture, 0, top + 1, 1);
    }
    pictureStale = false;
}

// Renders only when something has marked the picture stale, so repeated paints reuse the same
// canvas.
const HxCanvas &MyUnitWindow::GetRowsPicture() {
    if (pictureStale)
        Render();
    return picture;
}

// Only marks and invalidates; Render runs in the next OnPaint. false skips erasing, since OnPaint
// covers the whole update region.
void MyUnitWindow::PaintRows() {
    pictureStale = true;
    Refresh(false);
}

void MyUnitWindow::OnPaint(wxPaintEvent &) {
    wxPaintDC dc(this);
    GetRowsPicture();
    const wxSize client = GetClientSize();
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it) {
        // Each update rectangle is cut to the client area, then turned into list coordinates by
        // CalcUnscrolledPosition.
        const wxRect r = it.GetRect().Intersect(wxRect(client));
        if (r.IsEmpty())
            continue;
        const wxPoint at = CalcUnscrolledPosition(r.GetTopLeft());
        // The part right of or below the list stays white.
        dc.DrawRectangle(r);
        // Cut to the canvas: scrolled so that at.y = 2690 with a 40-pixel rectangle, h = 2701 -
        // 2690 = 11.
        const int w = std::min(r.width, picture.GetWidth() - at.x);
        const int h = std::min(r.height, picture.GetHeight() - at.y);
        if (w > 0 && h > 0 && at.x >= 0 && at.y >= 0)
            picture.CopyTo(dc, r.x, r.y, at.x, at.y, w, h);
    }
}
