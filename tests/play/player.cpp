/*
 * Drives the real main frame like a player, one action at a time, with every random draw taken
 * from a stream that RandomPlayer::StreamFor makes from the game's seed and the action's number.
 * Act picks an action and delivers it as the toolkit would: menu events to the frame, mouse events
 * at hex centres on the map, presses on unit-list rows, keys through the application, popup
 * choices, or a save and reopen. Prepare runs once after the sample is opened and before any Act;
 * it orders attacks or air missions and sets the commands Favoured prefers. Pick and Chance read
 * the shared rng pointer, which only Prepare and Act set. The map's popup callback writes
 * popupChoice during a right-click, and MapPopup reads it.
 */
#include "play/player.h"

#include "play/playchecks.h"

#include "app/hxm.h"
#include "app/unitwindow.h"
#include "mapview/appstate.h"
#include "mapview/commands.h"
#include "mapview/mymap.h"
#include "mapview/paintsettings.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/sit.h"

#include <wx/button.h>
#include <wx/menu.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <memory>

namespace {

// The frame's own command table, for its menu ids.
struct FrameCommandTable : MyFrame {
    // Walks the static table up to the entry with a null handler, which ends it, and keeps menu
    // entries only; a range entry gives every id from m_id to m_lastId (100 to 102 gives 100, 101,
    // 102), and a single entry (m_lastId wxID_ANY) gives m_id alone.
    static std::vector<int> MenuIds() {
        std::vector<int> ids;
        for (const wxEventTableEntry *e = sm_eventTable.entries; e->m_fn; ++e)
            if (e->m_eventType == wxEVT_MENU)
                for (int id = e->m_id; id <= (e->m_lastId == wxID_ANY ? e->m_id : e->m_lastId); ++id)
                    ids.push_back(id);
        return ids;
    }
};

// Index i here and in DirectionBits is the same direction, so Prepare can turn the neighbour it
// picks by bit into the command that moves there.
const int DirectionCommands[6] = {CM_MOVENORTHWEST, CM_MOVENORTHEAST, CM_MOVEEAST,
                                  CM_MOVESOUTHEAST, CM_MOVESOUTHWEST, CM_MOVEWEST};
// Direction bits in the order of DirectionCommands.
const int DirectionBits[6] = {1, 2, 4, 8, 16, 32};

// Every enabled item of a menu and its submenus.
void EnabledItems(wxMenu *menu, std::vector<int> &ids) {
    // Submenu entries add only what they hold, and disabled items and separators are left out, so
    // a random pick is always something a player could click.
    for (wxMenuItem *item : menu->GetMenuItems()) {
        if (item->IsSubMenu())
            EnabledItems(item->GetSubMenu(), ids);
        else if (!item->IsSeparator() && item->IsEnabled())
            ids.push_back(item->GetId());
    }
}

// Odd rows are shifted, and the cube distance is half the summed axis differences: (0,0) to (0,1)
// gives cubes (0,0,0) and (0,-1,1), so (0+1+1)/2 = 1.
int HexDistance(int c0, int r0, int c1, int r1) {
    // Offset rows shifted every other row: to cube coordinates.
    auto cube = [](int c, int r, int *x, int *z) {
        *x = c - (r - (r & 1)) / 2;
        *z = r;
    };
    int x0, z0, x1, z1;
    cube(c0, r0, &x0, &z0);
    cube(c1, r1, &x1, &z1);
    const int y0 = -x0 - z0, y1 = -x1 - z1;
    return (std::abs(x0 - x1) + std::abs(y0 - y1) + std::abs(z0 - z1)) / 2;
}

// The whole file as raw bytes, so SaveAndOpen compares two saves byte for byte.
std::string PlayFileBytes(const wxString &path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

// The same seed and action always give the same stream, and each action gets a stream of its own,
// so replaying action n needs none of the actions before it.
std::mt19937 RandomPlayer::StreamFor(uint32_t seed, uint32_t action) {
    std::seed_seq seq{seed, action, 0x6878u};
    return std::mt19937(seq);
}

RandomPlayer::RandomPlayer(MyFrame *frame, uint32_t seed, const wxString &folder)
    : frame(frame), map(frame->GetMap()), list(frame->GetUnitWindow()), seed(seed), folder(folder) {
    // Exit, help and home page are left out, so a random command cannot end the game or leave the
    // program.
    for (int id : FrameCommandTable::MenuIds())
        if (id != CM_EXIT && id != CM_HELP && id != CM_HOMEPAGE)
            commands.push_back(id);
    // Runs while the map handles the right-click sent by MapPopup: instead of showing the menu it
    // records an enabled item, 0 for closed, and draws from rng, so it needs a stream set; the
    // destructor removes it because it captures this.
    map->showPopup = [this](wxMenu *menu, const wxPoint &) {
        std::vector<int> ids;
        EnabledItems(menu, ids);
        // A popup closed without a choice now and then.
        popupChoice = ids.empty() || Chance(15) ? 0 : ids[Pick((int)ids.size())];
    };
}

RandomPlayer::~RandomPlayer() { map->showPopup = nullptr; }

// n of 0 or 1 gives 0 without drawing from the stream, so the number of draws depends on n and
// replay stays exact only on the same state; Chance(15) is true for 15 of the 100 values 0..99.
int RandomPlayer::Pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(*rng); }
bool RandomPlayer::Chance(int percent) { return Pick(100) < percent; }

void RandomPlayer::Send(int id) {
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(ev);
}

// A popup's items reach the map window first, then the frame.
void RandomPlayer::SendToMap(int id) {
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(map);
    map->ProcessWindowEvent(ev);
}

// HexToPixel turns the hex into view pixels in place; adding 16 and dividing by the zoom gives
// window pixels, e.g. (100,40) at zoom 2 becomes (58,28). A hex outside the client area is centred
// first and the point worked out again.
void RandomPlayer::Mouse(wxEventType type, int c, int r) {
    // HexToPixel gives view positions: window pixels times the zoom.
    auto windowPoint = [&]() {
        int x = c, y = r;
        map->HexToPixel(x, y);
        return wxPoint((int)((x + 16) / map->GetZoom()), (int)((y + 16) / map->GetZoom()));
    };
    wxPoint p = windowPoint();
    const wxSize client = map->GetClientSize();
    if (p.x < 0 || p.y < 0 || p.x >= client.x || p.y >= client.y) {
        map->CenterOnHex(c, r);
        p = windowPoint();
    }
    wxMouseEvent e(type);
    e.m_x = p.x;
    e.m_y = p.y;
    // A double click counts as the left button held; an up event has no button down.
    e.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
    e.m_rightDown = type == wxEVT_RIGHT_DOWN;
    e.SetEventObject(map);
    map->ProcessWindowEvent(e);
}

void RandomPlayer::ChooseHex(int *c, int *r) {
    const int w = map->width, h = map->height;
    // With way in 0..19, 0-6 is near the selected hex (±2) when it is on the map, otherwise it
    // falls to the next case; 7-15 is a hex with a stack, or any hex when there is none; 16-19 is
    // any hex. The result is clamped to the map.
    const int way = Pick(20);
    if (way < 7 && map->IsOnMap(cur.x, cur.y)) {
        *c = cur.x + Pick(5) - 2;
        *r = cur.y + Pick(5) - 2;
    } else if (way < 16) {
        std::vector<wxPoint> occupied;
        for (int rr = 0; rr < h; ++rr)
            for (int cc = 0; cc < w; ++cc)
                if (MySit *s = map->GetSit(cc, rr))
                    if (s->GetStack())
                        occupied.push_back(wxPoint(cc, rr));
        const wxPoint p = occupied.empty() ? wxPoint(Pick(w), Pick(h)) : occupied[Pick((int)occupied.size())];
        *c = p.x;
        *r = p.y;
    } else {
        *c = Pick(w);
        *r = Pick(h);
    }
    *c = std::max(0, std::min(w - 1, *c));
    *r = std::max(0, std::min(h - 1, *r));
}

void RandomPlayer::PressRow(wxEventType type, int row) {
    // The point is in list coordinates (x 60, 10 pixels into the row), turned into window
    // coordinates as a real press would arrive.
    const wxPoint p = list->CalcScrolledPosition(wxPoint(60, row * UNIT_ROW_HEIGHT + 10));
    wxMouseEvent ev(type);
    ev.SetPosition(p);
    // Motion events also hold the button, so PressRow with motion is a drag.
    ev.m_leftDown = type != wxEVT_LEFT_UP;
    ev.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(ev);
}

std::string RandomPlayer::RowPopup() {
    // The row can be one past the last, to try a popup on an empty row.
    const int row = Pick(list->GetRowCount() + 1);
    const wxPoint p = list->CalcScrolledPosition(wxPoint(60, row * UNIT_ROW_HEIGHT + 10));
    if (list->SelectForPopup(list->CalcUnscrolledPosition(p).y) < 0)
        return "row popup on empty row " + std::to_string(row);
    // The menu is built only to learn which of its items are enabled; it is freed before the event
    // is sent, so only its ids are used.
    std::unique_ptr<wxMenu> menu(MakeUnitPopupMenu(list->GetRowCounter(row)));
    std::vector<int> ids;
    EnabledItems(menu.get(), ids);
    menu.reset();
    if (ids.empty() || Chance(15))
        return "row popup " + std::to_string(row) + ", closed";
    const int id = ids[Pick((int)ids.size())];
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(list);
    list->ProcessWindowEvent(ev);
    return "row popup " + std::to_string(row) + ", item " + std::to_string(id);
}

std::string RandomPlayer::MapPopup() {
    int c, r;
    ChooseHex(&c, &r);
    // Cleared before the right-click, so a stale choice is never sent, and cleared after so none
    // is left for later.
    popupChoice = 0;
    Mouse(wxEVT_RIGHT_DOWN, c, r);
    const int id = popupChoice;
    popupChoice = 0;
    if (id)
        SendToMap(id);
    return "map popup at " + std::to_string(c) + "," + std::to_string(r) + ", item " + std::to_string(id);
}

std::string RandomPlayer::Key() {
    static const int keys[] = {'I',         'N',          'O',         'S',        'T',           'A',
                               WXK_ESCAPE,  WXK_LEFT,     WXK_UP,      WXK_RIGHT,  WXK_DOWN,      WXK_NUMPAD1,
                               WXK_NUMPAD2, WXK_NUMPAD3,  WXK_NUMPAD4, WXK_NUMPAD5, WXK_NUMPAD6,  WXK_NUMPAD7,
                               WXK_NUMPAD9, WXK_NUMPAD_END, WXK_NUMPAD_HOME, WXK_NUMPAD_BEGIN, WXK_F3, WXK_NUMPAD8};
    // A draw from 24 keys, with Ctrl on 15 of 100 draws; it goes through the application's key
    // handler, not the map's.
    const int key = keys[Pick(sizeof keys / sizeof keys[0])];
    const bool ctrl = Chance(15);
    wxKeyEvent ev(wxEVT_KEY_DOWN);
    ev.m_keyCode = key;
    ev.SetControlDown(ctrl);
    ev.SetEventObject(map);
    wxGetApp().OnKeyDown(ev);
    return std::string("key ") + std::to_string(key) + (ctrl ? " with ctrl" : "");
}

std::string RandomPlayer::SaveAndOpen() {
    const wxString path = folder + "/play-saved.scn";
    // The strength a hex shows is kept in the file but made anew by the
    // reader, and it depends on what was selected when it was last made:
    // made now, as the reader makes it, the saved file can be compared.
    list->UnselectAll();
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c)
            map->UpdateHexStack(c, r);
    // Only the counters are compared after the reopen, then the whole file; the byte comparison
    // runs only when the counters match and the second save succeeds.
    if (!map->SaveScenario(path.fn_str(), 0))
        return "save (failed)";
    const CounterDump before = DumpCounters(map);
    if (!frame->OpenScenario(path.fn_str()))
        return "save and open (open failed)";
    // Nonempty when the reopened counters differ from those saved; Act clears it so the fault
    // belongs to this action alone.
    saveOpenFault = CompareDumps(before, DumpCounters(map));
    // What the file holds besides the counters: the game state, the hexes'
    // values, the pools and the losses. Saved again, it is the same file.
    const wxString again = folder + "/play-resaved.scn";
    if (saveOpenFault.empty() && map->SaveScenario(again.fn_str(), 0)) {
        saveOpenFault = CompareSavedFiles(PlayFileBytes(path), PlayFileBytes(again));
        if (!saveOpenFault.empty())
            saveOpenFault = "saved again: " + saveOpenFault;
    }
    return "save and open";
}

void RandomPlayer::SelectOwn(int c, int r, int kind, bool rows) {
    // Clicks only when the hex is not already the current one. Click-to-move is off for the click
    // so it selects instead of moving and is then restored; teleport is turned off and stays off.
    if (!map->IsCurHexValid() || cur != wxPoint(c, r)) {
        const int clickToMove = ClickToMove;
        ClickToMove = 0;
        TeleportMode = 0;
        list->UnselectAll();
        Mouse(wxEVT_LEFT_DOWN, c, r);
        Mouse(wxEVT_LEFT_UP, c, r);
        ClickToMove = clickToMove;
    }
    for (int row = 0; rows && row < list->GetRowCount(); ++row) {
        Counter *cnt = list->GetRowCounter(row);
        // Adds rows of the side at the controls that are not yet selected, of the kind asked for
        // or any when kind is 0.
        if (cnt && !list->IsRowSelected(row) && cnt->GetSide() == CurrentPlayer && (!kind || cnt->GetKind() == kind))
            list->SelectRow(row, 0);
    }
}

std::string RandomPlayer::Favoured() {
    // A hex where the scripted start left something to do: attackers,
    // targets, planes in the air.
    std::vector<wxPoint> hot;
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c) {
            MySit *s = map->GetSit(c, r);
            if (!s)
                continue;
            bool busy = s->IsTarget() || s->IsAirTarget();
            for (Counter *k = s->GetStack(); k && !busy; k = k->GetNext())
                busy = k->GetAttackDir() || k->IsFlying();
            if (busy)
                hot.push_back(wxPoint(c, r));
        }
    std::string done;
    // A hot hex is chosen on 70 of 100 draws; Act calls this only when favoured is set.
    if (!hot.empty() && Chance(70)) {
        const wxPoint p = hot[Pick((int)hot.size())];
        MySit *s = map->GetSit(p.x, p.y);
        // Combat and bombing are resolved on the target hex, with nothing
        // selected.
        const bool target = (s->IsTarget() || s->IsAirTarget()) && Chance(60);
        // For a target hex chosen for resolution no rows are selected, as the comment above needs.
        SelectOwn(p.x, p.y, 0, !target);
        done = (target ? "select target " : "select own at ") + std::to_string(p.x) + "," + std::to_string(p.y) + ", ";
    }
    const int id = favoured[Pick((int)favoured.size())];
    Send(id);
    return done + "favoured command " + std::to_string(id);
}

std::string RandomPlayer::Manoeuvre() {
    static const int unitCommands[] = {
        CM_LAND,          CM_TAKEOFF,        CM_STAGE,          CM_BOARDTRAIN,     CM_LEAVETRAIN,
        CM_BOARDSHIP,     CM_LEAVESHIP,      CM_ENTEROVERSTACK, CM_LEAVEOVERSTACK, CM_INCREASEMP,
        CM_DECREASEMP,    CM_UNDOMOVEMENT,   CM_DESTROYUNITS,   CM_MOVETOREPLPOOL, CM_REMOVEFROMPLAY,
        CM_EDITUNIT,      CM_TOGGLEOPERATIVE, CM_CHANGEUNITSIDE, CM_ASSIGNMISSION,  CM_CANCELORDERS,
        CM_ADVANCE,       CM_UNITINFO,       CM_BUILDFORT,      CM_BUILDAIRFIELD,  CM_FIREAA,
        CM_RESOLVEBOMBING, CM_FIGHTAIRCOMBAT, CM_NAVALPATROL,    CM_CAPTOESCORT,    CM_MINUS30MP,
        CM_TOGGLEATTACKSUPPLY, CM_RESOLVECOMBAT, CM_UNITMOVER,   CM_ADMINISTRATIVEMOVEMENT,
        CM_STRATEGICRAILMOVEMENT, CM_TACTICALMOVEMENT,
    };
    // any gets the hex once for each counter scanned, up to the first own one, so deep stacks are
    // drawn more often; own gets each hex once because of the break. Hit markers do not make a hex
    // own.
    std::vector<wxPoint> own, any;
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c)
            if (MySit *s = map->GetSit(c, r))
                for (Counter *k = s->GetStack(); k; k = k->GetNext()) {
                    any.push_back(wxPoint(c, r));
                    if (k->GetSide() == CurrentPlayer && k->GetKind() != CNT_HIT) {
                        own.push_back(wxPoint(c, r));
                        break;
                    }
                }
    const std::vector<wxPoint> &from = own.empty() || Chance(15) ? any : own;
    if (from.empty())
        return "manoeuvre without counters";
    const wxPoint p = from[Pick((int)from.size())];
    std::string done = "manoeuvre from " + std::to_string(p.x) + "," + std::to_string(p.y);
    if (cur != p) {
        // Escape usually drops the current selection first, so the click selects the new stack.
        if (LineSelected && Chance(80)) {
            wxKeyEvent esc(wxEVT_KEY_DOWN);
            esc.m_keyCode = WXK_ESCAPE;
            wxGetApp().OnKeyDown(esc);
            done += ", escape";
        }
        Mouse(wxEVT_LEFT_DOWN, p.x, p.y);
        Mouse(wxEVT_LEFT_UP, p.x, p.y);
    }
    for (int row = 0; row < list->GetRowCount(); ++row)
        if (Chance(40)) {
            PressRow(wxEVT_LEFT_DOWN, row);
            PressRow(wxEVT_LEFT_UP, row);
        }
    // how 0-3 clicks a hex within 3 of the current one, 4-6 sends a direction, 7-8 a unit command,
    // 9 a row popup.
    const int how = Pick(10);
    if (how < 4) {
        int c = cur.x + Pick(7) - 3, r = cur.y + Pick(7) - 3;
        c = std::max(0, std::min(map->width - 1, c));
        r = std::max(0, std::min(map->height - 1, r));
        Mouse(wxEVT_LEFT_DOWN, c, r);
        Mouse(wxEVT_LEFT_UP, c, r);
        return done + ", click " + std::to_string(c) + "," + std::to_string(r) +
               (ClickToMove ? " (click-to-move)" : "") + (TeleportMode ? " (teleport)" : "");
    }
    if (how < 7) {
        const int id = DirectionCommands[Pick(6)];
        Send(id);
        return done + ", direction " + std::to_string(id);
    }
    if (how < 9) {
        const int id = unitCommands[Pick(sizeof unitCommands / sizeof unitCommands[0])];
        Send(id);
        return done + ", command " + std::to_string(id);
    }
    return done + ", " + RowPopup();
}

std::string RandomPlayer::Prepare(PlayStart start, RandomDialogHook &hook) {
    if (start == START_SAMPLE || map->width == 0)
        return "the sample";
    // The hook's set-up stream drives these draws, and agreeing answers every question with Yes or
    // OK so the orders go through.
    rng = hook.Stream();
    hook.SetAgreeing(true);
    const int clickToMove = ClickToMove;
    ClickToMove = 0;
    MovementMode = MOVE_TACTICAL;
    PhasingPlayer = CurrentPlayer;
    wxGetApp().SetPhase(PHASE_MOVEMENT);
    int orders = 0;
    // Own stacks next to enemy ones, in map order: each is ordered to attack
    // (combat) or sends its planes there (air).
    const int kind = start == START_COMBAT ? CNT_UNIT : CNT_AIRUNIT;
    // At most 6 stacks get orders, taken in row-major map order.
    for (int r = 0; r < map->height && orders < 6; ++r)
        for (int c = 0; c < map->width && orders < 6; ++c) {
            MySit *s = map->GetSit(c, r);
            bool own = false;
            for (Counter *k = s->GetStack(); k; k = k->GetNext())
                own = own || (k->GetKind() == kind && k->GetSide() == CurrentPlayer);
            if (!own)
                continue;
            // The nearest hex with enemy ground units, within 3 for an
            // attack and 30 for planes.
            const int reach = start == START_COMBAT ? 3 : 30;
            int tc = -1, tr = -1, best = reach + 1;
            for (int rr = std::max(0, r - reach); rr <= std::min(map->height - 1, r + reach); ++rr)
                for (int cc = std::max(0, c - reach); cc <= std::min(map->width - 1, c + reach); ++cc) {
                    const int d = HexDistance(c, r, cc, rr);
                    // d < best is strict, so among targets at the same distance the first in
                    // row-major order is kept; best starts at reach + 1, so tc stays -1 when no
                    // enemy unit lies within reach.
                    if (d == 0 || d >= best)
                        continue;
                    for (Counter *k = map->GetSit(cc, rr)->GetStack(); k; k = k->GetNext())
                        if (k->GetKind() == CNT_UNIT && k->GetSide() != CurrentPlayer) {
                            best = d;
                            tc = cc;
                            tr = rr;
                            break;
                        }
                }
            if (tc < 0)
                continue;
            SelectOwn(c, r, kind);
            if (!LineSelected)
                continue;
            if (start == START_AIR)
                Send(CM_TAKEOFF);
            // Step by step toward the target; an attack is the step into it.
            for (int step = 0; step < best && LineSelected && map->IsCurHexValid(); ++step) {
                int dirIndex = -1, nearest = 1 << 20;
                for (int i = 0; i < 6; ++i) {
                    int nc, nr;
                    if (map->GetAdjacentHex(DirectionBits[i], cur.x, cur.y, &nc, &nr) &&
                        HexDistance(nc, nr, tc, tr) < nearest) {
                        nearest = HexDistance(nc, nr, tc, tr);
                        dirIndex = i;
                    }
                }
                if (dirIndex < 0)
                    break;
                Send(DirectionCommands[dirIndex]);
            }
            if (start == START_AIR && LineSelected)
                Send(CM_ASSIGNMISSION);
            list->UnselectAll();
            ++orders;
        }
    ClickToMove = clickToMove;
    // Combat goes on to the combat phase; air operations stay in the movement phase in which the
    // planes flew.
    if (start == START_COMBAT) {
        wxGetApp().SetPhase(PHASE_COMBAT);
        favoured = {CM_RESOLVECOMBAT, CM_ADVANCE, CM_DESTROYUNITS, CM_MOVETOREPLPOOL, CM_CANCELORDERS, CM_COMBATINFO};
    } else {
        favoured = {CM_ASSIGNMISSION, CM_TAKEOFF,       CM_STAGE,       CM_LAND,        CM_FIREAA,
                    CM_FIGHTAIRCOMBAT, CM_RESOLVEBOMBING, CM_MOVEEAST,    CM_MOVEWEST,    CM_MOVENORTHEAST,
                    CM_MOVESOUTHWEST, CM_CAPTOESCORT,    CM_CAPTOINTERCEPTION};
    }
    frame->SetupToolBar();
    frame->ShowStateTexts();
    hook.SetAgreeing(false);
    // Stream and agreeing are reset, so later dialogs take each action's stream and are answered
    // at random.
    rng = nullptr;
    return (start == START_COMBAT ? "combat with " : "air operations with ") + std::to_string(orders) + " orders";
}

std::string RandomPlayer::Act(std::mt19937 &stream) {
    rng = &stream;
    // Code that calls rand() draws from a value taken from this stream, so it replays too.
    srand(stream());
    saveOpenFault.clear();
    int c, r;
    // Scripted starts favour their commands while their phase lasts.
    if (!favoured.empty() && Chance(35) && (Phase == PHASE_COMBAT || Phase == PHASE_MOVEMENT))
        return Favoured();
    if (Chance(30))
        return Manoeuvre();
    // what 0-29 is a command, 30-43 a click, 44-46 a double click, 47-48 pointer motion, 49-53 a
    // map popup, 54-65 row presses, 66-69 a row popup, 70-76 a key, 77-79 zoom or scroll, 80-84
    // end phase, 85-86 setup mode, 87-89 click-to-move, 90-91 teleport, 92-94 select all, 95-96
    // the unit mover, and the rest save and open.
    const int what = Pick(100);
    if (what < 30) {
        const int id = commands[Pick((int)commands.size())];
        Send(id);
        return "command " + std::to_string(id);
    }
    if (what < 44) {
        ChooseHex(&c, &r);
        Mouse(wxEVT_LEFT_DOWN, c, r);
        Mouse(wxEVT_LEFT_UP, c, r);
        return "left click " + std::to_string(c) + "," + std::to_string(r) +
               (ClickToMove ? " (click-to-move)" : "") + (TeleportMode ? " (teleport)" : "");
    }
    if (what < 47) {
        ChooseHex(&c, &r);
        // The order of events that a real double click sends.
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP})
            Mouse(type, c, r);
        return "double click " + std::to_string(c) + "," + std::to_string(r);
    }
    if (what < 49) {
        ChooseHex(&c, &r);
        Mouse(wxEVT_MOTION, c, r);
        return "pointer over " + std::to_string(c) + "," + std::to_string(r);
    }
    if (what < 54)
        return MapPopup();
    if (what < 66) {
        const int row = Pick(list->GetRowCount() + 1);
        if (Chance(75)) {
            PressRow(wxEVT_LEFT_DOWN, row);
            // A drag over the rows below.
            const int drag = Chance(20) ? Pick(4) : 0;
            for (int i = 1; i <= drag; ++i)
                PressRow(wxEVT_MOTION, row + i);
            // Released on the last row passed over, up to 3 rows below the pressed one.
            PressRow(wxEVT_LEFT_UP, row + drag);
            return "row press " + std::to_string(row) + (drag ? " dragged " + std::to_string(drag) : "");
        }
        PressRow(wxEVT_LEFT_DCLICK, row);
        return "row double click " + std::to_string(row);
    }
    if (what < 70)
        return RowPopup();
    if (what < 77)
        return Key();
    if (what < 80) {
        if (Chance(50)) {
            const int steps[] = {CM_ZOOMIN, CM_ZOOMOUT, CM_ZOOM100};
            Send(steps[Pick(3)]);
            return "zoom";
        }
        int w, h, ux, uy;
        map->GetVirtualSize(&w, &h);
        map->GetScrollPixelsPerUnit(&ux, &uy);
        // A scroll position in scroll units from 0 to the end; max(1, …) keeps a zero
        // units-per-pixel value out of the division.
        map->Scroll(Pick(w / std::max(1, ux) + 1), Pick(h / std::max(1, uy) + 1));
        return "scroll";
    }
    if (what < 85) {
        Send(CM_ENDPHASE);
        return "end phase";
    }
    if (what < 87) {
        Send(CM_SETUPMODE);
        return "setup mode";
    }
    if (what < 90) {
        ClickToMove = !ClickToMove;
        return ClickToMove ? "click-to-move on" : "click-to-move off";
    }
    if (what < 92) {
        Send(CM_TELEPORT);
        // Reads the mode after the command, so the text tells what it became.
        return TeleportMode ? "teleport on" : "teleport off";
    }
    if (what < 95) {
        Send(Chance(70) ? CM_SELECTALL : CM_UNSELECTALL);
        return "select or unselect all";
    }
    // When the unit mover is not shown or has no buttons, this falls through to save and open.
    if (what < 97 && map->unitMover && map->unitMover->IsShown()) {
        std::vector<wxWindow *> buttons;
        for (wxWindow *b : map->unitMover->GetChildren())
            if (dynamic_cast<wxButton *>(b))
                buttons.push_back(b);
        if (!buttons.empty()) {
            wxWindow *b = buttons[Pick((int)buttons.size())];
            wxCommandEvent ev(wxEVT_BUTTON, b->GetId());
            ev.SetEventObject(b);
            b->GetEventHandler()->ProcessEvent(ev);
            return "unit mover button " + std::to_string(b->GetId());
        }
    }
    return SaveAndOpen();
}
