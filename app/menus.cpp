// The main frame's menu bar and which of its items the current phase offers.
#include "mapview/appstate.h"
#include "app/childwindows.h"
#include "mapview/commands.h"
#include "app/hxm.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toolbar.h>

#include <set>

namespace {

// The kind of one table row. END closes a table, and BuildMenu walks rows until it meets one, so
// every table must finish with LAST.
enum EntryKind { ITEM, CHECK, MENU_SEPARATOR, SUBMENU, END };

// One row of a menu table. The label may carry an "&" mnemonic and, after a tab, accelerator text
// shown beside it. submenu is read only for SUBMENU rows, and names the table built as that
// submenu.
struct MenuEntry {
    EntryKind kind;
    int id;
    const char *label;
    const char *help;
    const MenuEntry *submenu;
};

// Shared rows. BuildMenu looks only at their kind, so their other fields stay empty.
const MenuEntry MENU_SEP = {MENU_SEPARATOR, 0, nullptr, nullptr, nullptr};
const MenuEntry LAST = {END, 0, nullptr, nullptr, nullptr};

// The first menu of the bar. EnableMenus rewrites the labels of the five recent-file rows and sets
// their enabling from the stored paths each time it runs, so the labels given here show only until
// its first call.
const MenuEntry fileMenu[] = {
    {ITEM, CM_NEW, "&New...", "Create new scneario. You will be asked map name and starting date.", nullptr},
    {ITEM, CM_OPEN, "&Open...", "Open existins scenario file.", nullptr},
    {ITEM, CM_INSERT, "&Insert...", "Insert existing scenario file to current scenario.", nullptr},
    {ITEM, CM_SAVE, "&Save", "Save current scenarioto file.", nullptr},
    {ITEM, CM_SAVEAS, "Save &As...", "Save current scenarioto file under new name.", nullptr},
    MENU_SEP,
    {ITEM, CM_RECENTFILE1, "Recent1", "Open this recently used scenario", nullptr},
    {ITEM, CM_RECENTFILE2, "Recent2", "Open this recently used scenario", nullptr},
    {ITEM, CM_RECENTFILE3, "Recent3", "Open this recently used scenario", nullptr},
    {ITEM, CM_RECENTFILE4, "Recent4", "Open this recently used scenario", nullptr},
    {ITEM, CM_RECENTFILE5, "Recent5", "Open this recently used scenario", nullptr},
    MENU_SEP,
    {ITEM, CM_EXIT, "&Exit", "Exit HXM!", nullptr},
    LAST};

// Built as the Options menu's Set submenu. Both its ids are in alwaysEnabled. The Set entry itself
// (SUBMENU_SET) is in gameItems, so it is greyed when no game is loaded, and that keeps the two
// items out of reach then.
const MenuEntry setMenu[] = {
    {ITEM, CM_ALLRESTODEFAULT, "&All RE size's to default",
     "Set RE size's of all units to default values (defines in Options->Rules).", nullptr},
    {ITEM, CM_ALLZOCSTODEFAULT, "&All ZOC's to default",
     "Set ZOC settings of all units to default values (defines in Options->Rules).", nullptr},
    LAST};

// Outside setup mode, gameItems enables every item here in each game phase except Change TEC.
// Change TEC is in neither gameItems nor phaseRows, so only setup mode enables it.
const MenuEntry optionsMenu[] = {
    {ITEM, CM_ENDPHASE, "&End Phase", "End current phase and go the next one.", nullptr},
    MENU_SEP,
    {ITEM, CM_SETUPMODE, "&Setup Mode", "Enter/exit setup mode. In setup mode all commands are available.", nullptr},
    {ITEM, CM_CHANGEPLAYER, "Change Pla&yer", "Toggle between phasing and nonphasing player.", nullptr},
    {ITEM, CM_TIMEJUMP, "Time &Jump...", "Jump to other turn/month/year.", nullptr},
    {ITEM, CM_ROLLDIE, "Roll a &Die...", "Show result of one die roll.", nullptr},
    MENU_SEP,
    {ITEM, CM_REPAINTMAP, "Repaint &Map", "Repaint the whole map area. Recalculates various stats too.", nullptr},
    MENU_SEP,
    {ITEM, CM_REMOVEALLCOMBATREPORTS, "Remove All Combat Reports", "Remove all combat reports from the map",
     nullptr},
    MENU_SEP,
    {ITEM, CM_REPLACEMENTPOOL, "Rep&lacement Pool...",
     "Show current player's replacement pool (tip: use 'Change Player' command if you want to see other "
     "side's pool).",
     nullptr},
    {ITEM, CM_AIRREPLACEMENTPOOL, "&Air Replacement Pool...",
     "Show current player's air unit replacement pool (tip: use 'Change Player' command if you want to see "
     "other side's pool).",
     nullptr},
    MENU_SEP,
    {ITEM, CM_AXISSTATISTICS, "Axis Statistics...", "Show various statistics about axis forces.", nullptr},
    {ITEM, CM_ALLIEDSTATISTICS, "Allied Statistics...", "Show various statistics about allied forces.", nullptr},
    {ITEM, CM_LOSSES, "Losses...", "Show losses suffered by both axis and allied forces.", nullptr},
    MENU_SEP,
    {ITEM, CM_VIEWCRT, "View CRT...", "Show currently used CRT (Combat Result Table).", nullptr},
    {ITEM, CM_CHANGECRT, "Change CRT...", "Select new CRT (Combat Result Table) file.", nullptr},
    {ITEM, CM_CHANGETEC, "Change TEC...", "Select new TEC (Terrain Effects Chart) file.", nullptr},
    MENU_SEP,
    {ITEM, CM_SETTINGS, "S&ettings...",
     "View/adjust HXM settings. These settings are stored to your computer only.", nullptr},
    {ITEM, CM_RULES, "&Rules...", "View/adjust game rules. Rules are stored in the scenario file.", nullptr},
    {SUBMENU, SUBMENU_SET, "&Set", "", setMenu},
    LAST};

// Built as the View menu's Search submenu, so in a game phase its items are enabled along with the
// rest of View. The F3 after the tab is accelerator text; KeyActionFor also maps a bare F3 to the
// search-again command.
const MenuEntry searchMenu[] = {
    {ITEM, CM_SEARCHUNIT, "&Unit...", "Search specified land unit.", nullptr},
    {ITEM, CM_SEARCHCITY, "&City...", "Search specified city.", nullptr},
    {ITEM, CM_SEARCHHEX, "&Hex...", "Search specified hex.", nullptr},
    MENU_SEP,
    {ITEM, CM_SEARCHAGAIN, "&Search Again\tF3", "Repeat the last search operation.", nullptr},
    LAST};

// The Weather Zone submenu of View. Its entry id is in alwaysEnabled, so the submenu opens in
// every state, but with no game loaded its seven items are greyed, since they are not in that set.
const MenuEntry weatherZoneMenu[] = {
    {ITEM, CM_SHOWWEATHERZONEA, "&A", "Show hexes belonging to weather zone A", nullptr},
    {ITEM, CM_SHOWWEATHERZONEB, "&B", "Show hexes belonging to weather zone B", nullptr},
    {ITEM, CM_SHOWWEATHERZONEC, "&C", "Show hexes belonging to weather zone C", nullptr},
    {ITEM, CM_SHOWWEATHERZONED, "&D", "Show hexes belonging to weather zone D", nullptr},
    {ITEM, CM_SHOWWEATHERZONEE, "&E", "Show hexes belonging to weather zone E", nullptr},
    {ITEM, CM_SHOWWEATHERZONEF, "&F", "Show hexes belonging to weather zone F", nullptr},
    {ITEM, CM_SHOWWEATHERZONEG, "&G", "Show hexes belonging to weather zone G", nullptr},
    LAST};

// Must stay at position VIEW_MENU in menuBarMenus. In every game phase outside setup, EnableMenus
// enables every id collected from this menu, the Search and Weather Zone items included.
// UpdateViewChecks sets the first four CHECK rows.
const MenuEntry viewMenu[] = {
    {ITEM, CM_ZOOMIN, "&Zoom In", "Zoom map in.", nullptr},
    {ITEM, CM_ZOOMOUT, "&Zoom Out", "Zoom map out.", nullptr},
    {ITEM, CM_ZOOM100, "&Zoom 100%", "Restore normal zoom level.", nullptr},
    MENU_SEP,
    {SUBMENU, SUBMENU_SEARCH, "&Search", "", searchMenu},
    MENU_SEP,
    {CHECK, CM_SHOWHEXOWNERS, "Show Hex &Owner Markers", "Toggle hex owner visibility on/off.", nullptr},
    {CHECK, CM_SHOWPATHS, "Show Pat&hs", "Toggle unit path visibility on/off.", nullptr},
    {CHECK, CM_SHOWCOMBATMARKERS, "Show &Combat Markers...",
     "Toggle combat marker visibility on/off (you may want to hide them from you opponent).", nullptr},
    {CHECK, CM_SHOWPARTISANS, "Show &Partisans...",
     "Toggle partisan visibility on/off (you may want to hide them from you opponent).", nullptr},
    MENU_SEP,
    {ITEM, CM_SHOWMOTORIZEDUNITS, "&Motorized Units", "Show hexes that contain motorized units.", nullptr},
    {ITEM, CM_SHOWARMOREDUNITS, "&Armored Units", "Show hexes that contain units with half or more AECA.", nullptr},
    {ITEM, CM_SHOWARTILLERYUNITS, "A&rtillery Units", "Show hexes that contain artillery units.", nullptr},
    {ITEM, CM_SHOWCONSTRUCTIONUNITS, "C&onstruction units", "Show hexes that contain construction capable units.",
     nullptr},
    {ITEM, CM_SHOWRAILROADENGINEERS, "Rai&lroad engineers", "Show hexes that contain railroad engineers.", nullptr},
    {ITEM, CM_SHOWTRUCKS, "&Trucks", "Show hexes that contain truck.", nullptr},
    MENU_SEP,
    {ITEM, CM_SHOWILLEGALSTACKS, "&Illegal stacks",
     "Show hexes that contain illegal stacks (stacking limit is set in Options->Rules->Stacking).", nullptr},
    {ITEM, CM_SHOWCADRES, "&Cadres", "Show hexes that contain units reduced to cadre strength.", nullptr},
    MENU_SEP,
    {ITEM, CM_SHOWPLANES, "&Planes", "Show hexes that contain any planes.", nullptr},
    {ITEM, CM_SHOWFLYINGPLANES, "&Flying Planes", "Show hexes that contain flying planes.", nullptr},
    {ITEM, CM_SHOWABORTEDPLANES, "A&borted Planes", "Show hexes that contain aborted planes.", nullptr},
    {ITEM, CM_SHOWINOPERATIVEPLANES, "I&noperative Planes", "Show hexes that contain inoperative planes.", nullptr},
    {ITEM, CM_SHOWAIRBASES, "Airba&ses", "Show hexes that contain functioning airbases.", nullptr},
    MENU_SEP,
    {SUBMENU, SUBMENU_WEATHERZONE, "&Weather Zone", "", weatherZoneMenu},
    LAST};

// The Place Marker submenu of Hex. Its five ids form the first phaseRows row, marked 'Y' in every
// group, so any game phase offers them.
const MenuEntry placeMarkerMenu[] = {
    {ITEM, CM_TEXTNOTE, "Text &Note...", "Add text note to the selected hex.", nullptr},
    {ITEM, CM_STATUSMARKER, "Status &Marker...", "Add status marker to the selected hex.", nullptr},
    {ITEM, CM_MULBERRY, "&Mulberry", "Create new mulberry.", nullptr},
    {ITEM, CM_BALLOONBARRAGE, "&Balloon Barrage", "Create new balloon barrage marker.", nullptr},
    {ITEM, CM_CONTESTEDHEX, "&Contested hex", "Create new contested hex marker.", nullptr},
    LAST};

// Break Road/Railroad and Repair stand here before the Orders menu, so the phaseRows marks for
// those ids act on these rows. KeyActionFor maps the Ctrl letters shown after the tabs to the same
// four commands, with or without Ctrl.
const MenuEntry hexMenu[] = {
    {ITEM, CM_HEXINFO, "&Hex Info...", "Show information about the selected hex.", nullptr},
    {ITEM, CM_STACKINFO, "&Stack Info...", "Show information about units in the selected hex.", nullptr},
    MENU_SEP,
    {SUBMENU, SUBMENU_PLACEMARKER, "&Place Marker", "", placeMarkerMenu},
    MENU_SEP,
    {ITEM, CM_CHANGEHEXOWNER, "Change Hex &Owner\tCtrl+o",
     "Toggle selected hex's ownership between axis and allied.", nullptr},
    {ITEM, CM_MAKEHEXNEUTRAL, "Make Hex N&eutral\tCtrl+n", "Set selected hex's ownership to neutral.", nullptr},
    MENU_SEP,
    {ITEM, CM_TOGGLEUNSUPPLIED, "Toggle &Unsupplied\tCtrl+s",
     "Toggle supply status of the seleced hex between supplied and unsupplied.", nullptr},
    {ITEM, CM_TOGGLESPECIALSUPPLY, "Toggle &Special Supply",
     "Toggle supply status of the seleced hex between supplied and special supplied.", nullptr},
    {ITEM, CM_TOGGLEISOLATED, "Toggle &Isolated\tCtrl+i",
     "Toggle isolation status of the seleced hex between isolated and non-isolated.", nullptr},
    MENU_SEP,
    {ITEM, CM_BREAKRAILROAD, "&Break Road/Railroad",
     "Break road or rail line in the selected hex. If not in setup mode unit with sufficient MP's must be "
     "selected.",
     nullptr},
    {ITEM, CM_REPAIR, "&Repair Road/Railroad...",
     "Repair damaged road or rail line. If not in setup mode construction capable unit with sufficient MP's "
     "must be selected.",
     nullptr},
    MENU_SEP,
    {ITEM, CM_REPAIRBRIDGE, "Repair Bri&dge...",
     "Repair bridge adjacent to the selected hex. If there are several bridges you will be prompted which one "
     "to repair.",
     nullptr},
    {ITEM, CM_BREAKBRIDGE, "Break Bridg&e...",
     "Break bridge adjacent to the selected hex. If there are several bridges you will be prompted which one "
     "to break.",
     nullptr},
    MENU_SEP,
    {ITEM, CM_AIRBASEHITS, "&Airbase Hits...", "Adjust number of airbase hits in the selected hex.", nullptr},
    {ITEM, CM_AIRBASEUSAGE, "Ai&rbase Usage...", "Adjust used airbase capacity in the selected hex.", nullptr},
    {ITEM, CM_PORTHITS, "&Port Hits...", "Adjust number of port hits in the selected hex.", nullptr},
    {ITEM, CM_PORTUSAGE, "P&ort Usage...", "Adjust used port capacity in the selected hex.", nullptr},
    {ITEM, CM_DESTROYPORT, "(Un)&Destroy Port", "Destroy/undestroy port in the selected hex.", nullptr},
    {ITEM, CM_CDHITS, "&CD Hits...", "Adjust number of CD (Coastal Defences) hits in the selected hex.", nullptr},
    {ITEM, CM_HARASSMENTHITS, "&Harassment Hits...", "Adjust number of harassment hits in the selected hex.",
     nullptr},
    {ITEM, CM_AXISMINES, "Axis &Mines...", "Adjust number of axis mines points in the selected hex.", nullptr},
    {ITEM, CM_ALLIEDMINES, "Allied Mi&nes...", "Adjust number of allied mine points in the selected hex.", nullptr},
    LAST};

// Destroy/Make cadre is offered in the initial and combat groups. Every other item here is in the
// "Y-----" row, so only the initial phase and setup mode offer it.
const MenuEntry unitMenu[] = {
    {ITEM, CM_NEWUNIT, "New &Unit...", "Create new combat unit.", nullptr},
    {ITEM, CM_NEWAIRGROUP, "New &Air Group...", "Create new air group.", nullptr},
    {ITEM, CM_NEWSHIP, "New &Ship...", "Create new ship.", nullptr},
    {ITEM, CM_NEWRESOURCEPOINTS, "New &Resource Point(s)...", "Create new resource point(s).", nullptr},
    MENU_SEP,
    {ITEM, CM_EDITUNIT, "&Edit Unit(s)...", "Edit selected unit's attributes (combat units, planes, ships, etc.)",
     nullptr},
    {ITEM, CM_DESTROYUNITS, "&Destroy/Make cadre...",
     "Destroy selected unit(s) by moving it to the replacement pool or making it cadre. Record losses (see "
     "Options->Losses).",
     nullptr},
    {ITEM, CM_MOVETOREPLPOOL, "Move To Repl. Pool...",
     "Move selected unit(s) to replacement pool. Do not record losses.", nullptr},
    {ITEM, CM_REMOVEFROMPLAY, "Rem&ove From Play...",
     "Completely remove selected unit(s) from the game. Do not record losses. (see Options->Losses)", nullptr},
    MENU_SEP,
    {ITEM, CM_TOGGLEOPERATIVE, "To&ggle Air Group Operative",
     "Toggle air group status between operative and inoperative.", nullptr},
    MENU_SEP,
    {ITEM, CM_TELEPORT, "&Teleport Unit(s)...",
     "Teleport selected units. After selecting this command selected units will be magically teleported to the "
     "hex you click next.",
     nullptr},
    MENU_SEP,
    {ITEM, CM_CHANGEUNITSIDE, "Change Unit's Side",
     "Change unit's side between axis and allied. Note that not all units can appear in both axis and allied "
     "sides.",
     nullptr},
    LAST};

// Tactical Movement is offered in every game group but the initial one. Administrative and
// Strategic Rail Movement are offered only in the naval and movement groups. The keypad also
// reaches the six directions and Undo Movement through KeyActionFor.
const MenuEntry moveMenu[] = {
    {ITEM, CM_UNITMOVER, "&Unit Mover...", "Show/hide unit mover panel.", nullptr},
    MENU_SEP,
    {CHECK, CM_TACTICALMOVEMENT, "Tactical Movement", "Move units with tactical movement.", nullptr},
    {CHECK, CM_ADMINISTRATIVEMOVEMENT, "Administrative Movement", "Move units with administrative movement.",
     nullptr},
    {CHECK, CM_STRATEGICRAILMOVEMENT, "Strategic Rail Movement", "Move units with strategic rail movement.",
     nullptr},
    MENU_SEP,
    {ITEM, CM_MOVEEAST, "East", "Move selected unit(s) to east.", nullptr},
    {ITEM, CM_MOVENORTHEAST, "Norheast", "Move selected unit(s) to northeast.", nullptr},
    {ITEM, CM_MOVESOUTHEAST, "Southeast", "Move selected unit(s) to southeast.", nullptr},
    {ITEM, CM_MOVEWEST, "West", "Move selected unit(s) to west.", nullptr},
    {ITEM, CM_MOVENORTHWEST, "Northwest", "Move selected unit(s) to northwest.", nullptr},
    {ITEM, CM_MOVESOUTHWEST, "Southwest", "Move selected unit(s) to southwest.", nullptr},
    MENU_SEP,
    {ITEM, CM_ENTEROVERSTACK, "Enter &Overstack", "Put selected unit's to overstack.", nullptr},
    {ITEM, CM_LEAVEOVERSTACK, "Leave O&verstack", "Remove selected unit's from overstack.", nullptr},
    MENU_SEP,
    {ITEM, CM_BOARDTRAIN, "&Board Train", "Load selected unit to train (for operative train movement).", nullptr},
    {ITEM, CM_LEAVETRAIN, "&Leave Train", "Unload selected unit from train (after operative train movement).",
     nullptr},
    {ITEM, CM_BOARDSHIP, "B&oard Ship", "Load selected unit to ship (for naval transport).", nullptr},
    {ITEM, CM_LEAVESHIP, "L&eave Ship", "Unload selected unit from ship (after naval transpor).", nullptr},
    MENU_SEP,
    {ITEM, CM_INCREASEMP, "&Increase MP's", "Increase available MP's of selected unit(s) by one.", nullptr},
    {ITEM, CM_DECREASEMP, "&Decrease MP's", "Decrease available MP's of selected unit(s) by one.", nullptr},
    MENU_SEP,
    {ITEM, CM_UNDOMOVEMENT, "&Undo Movement", "Return selected unit(s) to the starting hex and restore it's MP's.",
     nullptr},
    LAST};

// Every item here sits in a phaseRows row with 'A' marks, so in those groups it depends on
// OnDemandAirMissions. For example, Fire AA and Resolve Bombing, marked "AAA-YA", are always
// offered in combat, never in reaction, and elsewhere only when that flag is set.
const MenuEntry airMenu[] = {
    {ITEM, CM_TAKEOFF, "&Takeoff", "Takeoff from airbase.", nullptr},
    {ITEM, CM_STAGE, "&Stage", "Stage.", nullptr},
    {ITEM, CM_FIGHTAIRCOMBAT, "&Fight Air Combat...", "Show air combat dialog box.", nullptr},
    {ITEM, CM_ASSIGNMISSION, "&Assign Mission", "Assign bombing/transport mission for selected (flying) air groups.",
     nullptr},
    {ITEM, CM_FIREAA, "Fire AA",
     "Fire AA against planes in the selected hex (DAS mission: adjacent to selected hex).", nullptr},
    {ITEM, CM_RESOLVEBOMBING, "Resolve Bombing",
     "Resolve bombing mission. All selected planes make one combined bombing attempt.", nullptr},
    {ITEM, CM_LAND, "&Land", "Land selected planes to frienly airbase.", nullptr},
    MENU_SEP,
    {ITEM, CM_CAPTOINTERCEPTION, "&CAP To Interception", "Switch planes flying CAP to interception mission.",
     nullptr},
    {ITEM, CM_CAPTOESCORT, "&CAP To Escort", "Switch planes flying CAP to escort mission.", nullptr},
    LAST};

// Cancel Orders is in the "Y-Y-Y-" row, and Resolve Combat and Advance are in "Y---Y-". Naval
// Patrol, Build Fort, Build/Augment Airfield and Rebuild Port are offered only in the initial
// group.
const MenuEntry orderMenu[] = {
    {ITEM, CM_CANCELORDERS, "&Cancel Orders",
     "Cancel any pending combat/construction orders of the selected unit(s).", nullptr},
    MENU_SEP,
    {ITEM, CM_RESOLVECOMBAT, "Resolve Combat", "Resolve ground combat in the selected hex.", nullptr},
    {ITEM, CM_ADVANCE, "Advance", "Advance victorious units to the conquered hex after combat.", nullptr},
    MENU_SEP,
    {ITEM, CM_NAVALPATROL, "Assign To &Naval Patrol", "Assign selected air groups to naval patrol.", nullptr},
    MENU_SEP,
    {ITEM, CM_DAMAGEAIRBASE, "&Damage Airbase",
     "Damage airbase in the selected hex. Unit with sufficient MP's must be selected.", nullptr},
    {ITEM, CM_BREAKRAILROAD, "&Break Road/Railroad",
     "Break road or rail line in the selected hex. Unit with sufficient MP's must be selected.", nullptr},
    MENU_SEP,
    {ITEM, CM_BUILDFORT, "Build &Fort...",
     "Start construction of fort. Construction capable unit must be selected.", nullptr},
    {ITEM, CM_BUILDAIRFIELD, "Build/Augment A&irfield...",
     "Start construction of airfield. Construction capable unit must be selected.", nullptr},
    {ITEM, CM_BUILDTEMPAIRFIELD, "Build &Temp. Airfield...",
     "Build temporary. Construction capable unit with sufficient MP's must be selected.", nullptr},
    {ITEM, CM_REGAUGERAIL, "Re&gauge Rail",
     "Regauge rail in the selected hex. If not in setup mode railroad engineer with sufficient MP's must be "
     "selected.",
     nullptr},
    {ITEM, CM_REBUILDPORT, "Rebuild &Port", "", nullptr},
    {ITEM, CM_REPAIR, "&Repair Rail/Airbase/Port...",
     "Repair damaged rail/airbase/port. Construction capable unit with sufficient MP's must be selected.", nullptr},
    LAST};

// The Set Ownership submenu of Misc. Its entry is always enabled, but all six items are in the
// "Y-----" row, so outside the initial phase and setup the submenu opens with every item greyed.
const MenuEntry ownerMenu[] = {
    {ITEM, CM_VISIBLETOAXIS, "Visible to A&xis...", "Set ownership of all currently visible hexes to axis.", nullptr},
    {ITEM, CM_VISIBLETOALLIED, "Visible to &Allied...", "Set ownership of all currently visible hexes to allied.",
     nullptr},
    {ITEM, CM_VISIBLETONEUTRAL, "Visible to &Neutral...", "Set ownership of all currently visible hexes to neutral.",
     nullptr},
    MENU_SEP,
    {ITEM, CM_ALLTOAXIS, "All to Ax&is...", "Set ownership of ALL hexes to axis.", nullptr},
    {ITEM, CM_ALLTOALLIED, "All to Alli&ed...", "Set ownership of ALL hexes to allied.", nullptr},
    {ITEM, CM_ALLTONEUTRAL, "All to Ne&utral...", "Set ownership of ALL hexes to neutral.", nullptr},
    LAST};

// Combat Info, the two cancel items and Toggle Unit's Attack Supply are offered in the movement
// and combat groups. Set Weather is offered only in the initial group. The two update items are
// offered in the initial, movement and combat groups.
const MenuEntry miscMenu[] = {
    {ITEM, CM_COMBATINFO, "&Combat Info", "Show combat odd's in the selected hex.", nullptr},
    {ITEM, CM_CANCELATTACK, "Cancel Attack", "Cancel attack orders from all units attacking to the selected hex.",
     nullptr},
    {ITEM, CM_CANCELAIRATTACK, "Cancel Air Attack",
     "Cancel attack orders from all planes attacking to the selected hex.", nullptr},
    MENU_SEP,
    {ITEM, CM_SETWEATHER, "Set &Weather...", "Adjust weather conditions for all weather zones.", nullptr},
    MENU_SEP,
    {SUBMENU, SUBMENU_SETOWNERSHIP, "Set O&wnership", "", ownerMenu},
    MENU_SEP,
    {ITEM, CM_TOGGLEATTACKSUPPLY, "Toggle Unit's Attack Supply", "Toggle unit's attack supply status on/off.",
     nullptr},
    MENU_SEP,
    {ITEM, CM_UPDATESUPPLYSTATUS, "Update &Supply Status",
     "Update supply status of all units based on supply status of hexes they occupy.", nullptr},
    {ITEM, CM_UPDATEISOLATIONSTATUS, "Update Is&olation Status",
     "Update isolation status of all units based on isolation status of hexes they occupy.", nullptr},
    LAST};

// The home page item's help names the address; it is filled in when the
// menu is built.
const MenuEntry helpMenu[] = {
    {ITEM, CM_HELP, "&Help Contents...",
     "Show HXM help. If help does not open go to 'help' subdirectory and open 'hxm.htm'.", nullptr},
    MENU_SEP,
    {ITEM, CM_HOMEPAGE, "&Hxm Home Page...", "", nullptr},
    MENU_SEP,
    {ITEM, CM_ABOUT, "&About HXM...", "Show the program's version and credits.", nullptr},
    LAST};

// The bar's menus, left to right. The Set, Search, Weather Zone, Place Marker and Set Ownership
// tables are reached only through SUBMENU rows.
const struct {
    const char *title;
    const MenuEntry *entries;
} menuBarMenus[] = {
    {"&File", fileMenu}, {"&Options", optionsMenu}, {"&View", viewMenu}, {"He&x", hexMenu},
    {"&Units", unitMenu}, {"&Move", moveMenu},     {"F&ly", airMenu},    {"O&rders", orderMenu},
    {"M&isc", miscMenu}, {"&Help", helpMenu},
};

// Passed as the style of each built menu; zero asks for no extra style.
const long MENU_STYLE = 0;
// Index of viewMenu in menuBarMenus. EnableMenus fetches the View menu by this position, so
// reordering the bar means updating it.
const size_t VIEW_MENU = 2;  // position in the menu bar

// Builds one menu from a table, recursing for SUBMENU rows. Each new menu is handed to its parent
// menu, or by CreateMenuBar to the bar, which then owns it.
wxMenu *BuildMenu(const MenuEntry *entries) {
    wxMenu *menu = new wxMenu("", MENU_STYLE);
    // Stops at the END row, which adds nothing itself.
    for (const MenuEntry *e = entries; e->kind != END; ++e) {
        switch (e->kind) {
        case MENU_SEPARATOR:
            menu->AppendSeparator();
            break;
        case SUBMENU:
            // The submenu is built first and then appended under the entry's id, so enabling that
            // id enables or greys the whole submenu.
            menu->Append(e->id, e->label, BuildMenu(e->submenu), e->help);
            break;
        case CHECK:
            menu->AppendCheckItem(e->id, e->label, e->help);
            break;
        default:
            // ITEM rows, and any kind not listed above.
            menu->Append(e->id, e->label, e->help);
            break;
        }
    }
    return menu;
}

// ---- enabling ----

// Items that every phase offers: New, Open, Exit, Help, the Set submenu's
// items and the entries of the other submenus. (The Search and Place Marker
// entries, and the Orders menu's Break Road/Railroad and Repair, share their
// ids with items that come first, so the enabling never reaches them.)
const std::set<int> alwaysEnabled = {CM_NEW,  CM_OPEN,     CM_EXIT,           CM_HELP,
                                     CM_HOMEPAGE, CM_ABOUT, CM_ALLRESTODEFAULT, CM_ALLZOCSTODEFAULT,
                                     SUBMENU_WEATHERZONE, SUBMENU_SETOWNERSHIP};

// Slot k holds the id of recent file k+1. EnableMenus pairs the slots with RecentFile1 to
// RecentFile5 in that order.
const int recentFileIds[5] = {CM_RECENTFILE1, CM_RECENTFILE2, CM_RECENTFILE3, CM_RECENTFILE4, CM_RECENTFILE5};

// What every phase of a game offers, from File, Options and View.
const int gameItems[] = {
    CM_INSERT, CM_SAVE, CM_SAVEAS,
    CM_ENDPHASE, CM_SETUPMODE, CM_CHANGEPLAYER, CM_TIMEJUMP, CM_ROLLDIE, CM_REPAINTMAP, CM_REMOVEALLCOMBATREPORTS,
    CM_REPLACEMENTPOOL, CM_AIRREPLACEMENTPOOL, CM_AXISSTATISTICS, CM_ALLIEDSTATISTICS, CM_LOSSES, CM_VIEWCRT,
    CM_CHANGECRT, CM_SETTINGS, CM_RULES, SUBMENU_SET,
};

// Phase groups of the game phases.
enum { G_INITIAL, G_NAVAL, G_MOVEMENT, G_REACTION, G_COMBAT, G_EXPLOITATION, PHASE_GROUPS };

// Gives a game phase's column in PhaseRow.groups. For example, PHASE_REACT_MOVE gives G_MOVEMENT,
// column 2, where Increase MP's reads 'Y' in "-YYY-Y". EnableMenus calls this only after it has
// ruled out no game, setup and out-of-range phases.
int PhaseGroup(int phase) {
    switch (phase) {
    case PHASE_INITIAL:
        return G_INITIAL;
    case PHASE_MOVEMENT:
    case PHASE_REACT_MOVE:
        return G_MOVEMENT;
    case PHASE_REACTION:
        return G_REACTION;
    case PHASE_COMBAT:
    case PHASE_REACT_COMBAT:
        return G_COMBAT;
    case PHASE_EXPLOITATION:
        return G_EXPLOITATION;
    default:
        return G_NAVAL;  // 3 to 7 and 13 to 17
    }
}

// Per phase group: 'Y' offered, 'A' offered when air missions are flown on
// demand, '-' not offered.
struct PhaseRow {
    // Six characters, one per group in the enum's order. PhaseGroup's result indexes this string
    // directly.
    const char *groups;  // Initial, naval, Movement, Reaction, Combat, Exploitation
    // Ids that the row enables together.
    std::initializer_list<int> ids;
};

// Rows only enable. The disabling is done before they run, so a '-' leaves an item greyed rather
// than greying it. Worked case: in a combat phase (column 4), Takeoff reads 'A' in "YYYYAA" and is
// enabled only when OnDemandAirMissions is set, while Assign Mission reads 'Y' in "YYY-YA" and is
// enabled either way.
const PhaseRow phaseRows[] = {
    {"YYYYYY", {CM_HEXINFO, CM_STACKINFO, CM_TEXTNOTE, CM_STATUSMARKER, CM_MULBERRY, CM_BALLOONBARRAGE,
                CM_CONTESTEDHEX}},
    {"Y-----", {CM_CHANGEHEXOWNER, CM_MAKEHEXNEUTRAL, CM_TOGGLEUNSUPPLIED, CM_TOGGLESPECIALSUPPLY, CM_REPAIRBRIDGE,
                CM_BREAKBRIDGE, CM_AIRBASEHITS, CM_AIRBASEUSAGE, CM_PORTHITS, CM_PORTUSAGE, CM_DESTROYPORT, CM_CDHITS,
                CM_HARASSMENTHITS, CM_AXISMINES, CM_ALLIEDMINES, CM_NEWUNIT, CM_NEWAIRGROUP, CM_NEWSHIP,
                CM_NEWRESOURCEPOINTS, CM_EDITUNIT, CM_MOVETOREPLPOOL, CM_REMOVEFROMPLAY, CM_TOGGLEOPERATIVE,
                CM_TELEPORT, CM_CHANGEUNITSIDE, CM_NAVALPATROL, CM_BUILDFORT, CM_BUILDAIRFIELD, CM_REBUILDPORT,
                CM_SETWEATHER, CM_VISIBLETOAXIS, CM_VISIBLETOALLIED, CM_VISIBLETONEUTRAL, CM_ALLTOAXIS,
                CM_ALLTOALLIED, CM_ALLTONEUTRAL}},
    {"Y-Y-Y-", {CM_TOGGLEISOLATED, CM_CANCELORDERS, CM_UPDATESUPPLYSTATUS, CM_UPDATEISOLATIONSTATUS}},
    {"Y-Y--Y", {CM_BREAKRAILROAD, CM_DAMAGEAIRBASE}},
    {"Y-Y---", {CM_REPAIR, CM_BUILDTEMPAIRFIELD, CM_REGAUGERAIL}},
    {"Y---Y-", {CM_DESTROYUNITS, CM_RESOLVECOMBAT, CM_ADVANCE}},
    {"-YYYYY", {CM_UNITMOVER, CM_TACTICALMOVEMENT, CM_MOVEEAST, CM_MOVENORTHEAST, CM_MOVESOUTHEAST, CM_MOVEWEST,
                CM_MOVENORTHWEST, CM_MOVESOUTHWEST, CM_ENTEROVERSTACK, CM_LEAVEOVERSTACK, CM_UNDOMOVEMENT}},
    {"-YY---", {CM_ADMINISTRATIVEMOVEMENT, CM_STRATEGICRAILMOVEMENT, CM_BOARDTRAIN, CM_LEAVETRAIN}},
    {"-YY--Y", {CM_BOARDSHIP, CM_LEAVESHIP}},
    {"-YYY-Y", {CM_INCREASEMP, CM_DECREASEMP}},
    {"--Y-Y-", {CM_COMBATINFO, CM_CANCELATTACK, CM_CANCELAIRATTACK, CM_TOGGLEATTACKSUPPLY}},
    {"YYYYAA", {CM_TAKEOFF}},
    {"YYY-AA", {CM_STAGE}},
    {"AAAYAA", {CM_FIGHTAIRCOMBAT}},
    {"YYY-YA", {CM_ASSIGNMISSION}},
    {"AAA-YA", {CM_FIREAA, CM_RESOLVEBOMBING}},
    {"YYYYAY", {CM_LAND}},
    {"YAA-A-", {CM_CAPTOINTERCEPTION, CM_CAPTOESCORT}},
};

// Every id of the menu's items and submenu entries, a submenu's items
// following its entry.
void CollectIds(const wxMenu *menu, std::vector<int> &ids) {
    // Walks the menu depth first.
    for (const wxMenuItem *item : menu->GetMenuItems()) {
        // Separators are skipped, since they carry no command id.
        if (item->IsSeparator())
            continue;
        // A submenu entry's own id goes in before its items, so a pass over the list acts on the
        // entry as well as on what it holds.
        ids.push_back(item->GetId());
        if (item->IsSubMenu())
            CollectIds(item->GetSubMenu(), ids);
    }
}

}  // namespace

// Builds the bar once from menuBarMenus. If the frame already has a bar, it reports that and
// leaves the old bar in place. EnableMenus needs this to have run.
void MyFrame::CreateMenuBar() {
    if (GetMenuBar()) {
        wxMessageBox("Menubar already exists!", "ERROR", wxOK);
        return;
    }
    wxMenuBar *bar = new wxMenuBar;
    // Tables are appended in order, giving the positions that VIEW_MENU relies on.
    for (const auto &m : menuBarMenus)
        bar->Append(BuildMenu(m.entries), m.title);
    // Set by id on the whole bar, so the item is found in whichever menu holds it.
    bar->SetHelpString(CM_HOMEPAGE, wxString::Format("Open HXM home page (%s) in web browser", HomePageAddress));
    // The frame takes the bar. GetMenuBar returns it from here on, which is what the check above
    // tests.
    SetMenuBar(bar);
}

// Works in passes: the recent files, then a blanket pass over every other item, then for a game
// phase the items that phase offers. The order matters, because only the blanket pass ever
// disables anything.
void MyFrame::EnableMenus() {
    wxMenuBar *bar = GetMenuBar();
    if (!bar) {
        wxMessageBox("No menubar!", "ERROR", wxOK);
        return;
    }
    // In setup mode the blanket pass enables everything and the function returns right after it.
    const bool setup = Phase == PHASE_SETUP;

    // A stored path of "-" marks an empty slot.
    const wxString *recent[5] = {&RecentFile1, &RecentFile2, &RecentFile3, &RecentFile4, &RecentFile5};
    for (int k = 0; k < 5; ++k) {
        const bool used = *recent[k] != "-";
        // The slot number becomes the mnemonic. Slot 1 holding a path shows "1 " followed by the
        // path, with the 1 as mnemonic. An empty slot shows "1 -" and is greyed.
        bar->SetLabel(recentFileIds[k], wxString::Format("&%d %s", k + 1, used ? *recent[k] : wxString("-")));
        bar->Enable(recentFileIds[k], used);
    }

    // Enabling reaches the first item of an id only, so ids that stand
    // twice are set once, where they come first.
    std::vector<int> ids;
    // Gathers ids from every menu of the bar, submenu items included.
    for (size_t m = 0; m < bar->GetMenuCount(); ++m)
        CollectIds(bar->GetMenu(m), ids);
    // Recent ids are kept out of the blanket pass so that the enabling just set for them stays.
    const std::set<int> recentIds(std::begin(recentFileIds), std::end(recentFileIds));
    // Always-enabled ids are skipped, so they keep whatever state they already have.
    for (int id : ids)
        if (!alwaysEnabled.count(id) && !recentIds.count(id))
            bar->Enable(id, setup);

    // With no game, only the always-enabled items and the filled recent slots stay usable; in
    // setup, everything does. Both cases return before UpdateViewChecks.
    if (Phase == PHASE_NOGAME || setup)
        return;

    // Items that every game phase offers, from File and Options.
    for (int id : gameItems)
        bar->Enable(id, true);
    // Every View id, submenu items included, is offered in each game phase, which is why VIEW_MENU
    // must match the bar.
    std::vector<int> viewIds;
    CollectIds(bar->GetMenu(VIEW_MENU), viewIds);
    for (int id : viewIds)
        bar->Enable(id, true);

    // Checked after File, Options and View are enabled. An out-of-range phase keeps those usable
    // but gets no phase items and no check update.
    if (Phase < 0 || Phase >= PHASE_COUNT) {
        wxMessageBox("Illegal phase, unable to setup menu", "HXM", wxOK);
        return;
    }
    // The column read from every row below.
    const int group = PhaseGroup(Phase);
    for (const PhaseRow &row : phaseRows) {
        // For example, PHASE_EXPLOITATION gives column 5. Row "-YY--Y" reads 'Y' there, so Board
        // Ship and Leave Ship are enabled.
        const char mark = row.groups[group];
        // An 'A' counts as 'Y' only when OnDemandAirMissions is set. Any other character, '-'
        // included, enables nothing.
        if (mark == 'Y' || (mark == 'A' && OnDemandAirMissions))
            for (int id : row.ids)
                bar->Enable(id, true);
    }
    // Reached only for a valid game phase outside setup.
    UpdateViewChecks();
}

// Sets the View toggles and their tools to the current display state. It changes nothing unless
// the frame has both a toolbar and a menu bar.
void MyFrame::UpdateViewChecks() {
    wxMenuBar *bar = GetMenuBar();
    if (!toolBar || !bar)
        return;
    // Each id serves both a View check item and a tool. Hex owners count as off when there is no
    // map window. The partisans item is checked when HidePartisans is zero, the opposite sense of
    // that flag.
    const struct {
        int id;
        bool on;
    } marks[] = {
        {CM_SHOWHEXOWNERS, map && map->showHexOwners != 0},
        {CM_SHOWPATHS, ShowPaths != 0},
        {CM_SHOWCOMBATMARKERS, CMV != 0},
        {CM_SHOWPARTISANS, HidePartisans == 0},
    };
    for (const auto &m : marks) {
        // The same state goes to PressTool and to the menu check, so the tool and the menu agree.
        PressTool(m.id, m.on);
        bar->Check(m.id, m.on);
    }
}
