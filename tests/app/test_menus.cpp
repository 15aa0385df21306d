// The menu bar: its menus, labels and accelerators, and which items each
// phase offers.
#include "framefixture.h"

#include "model/rulevalues.h"

#include <cstring>
#include <string>

namespace {

using MenuTest = FrameTest;

// The ampersand in each title marks its keyboard mnemonic, and GetMenuLabel returns the title with
// the ampersand kept, so the expected strings must carry it too.
TEST_F(MenuTest, TenMenusInTheirOrder) {
    MakeFrame();
    const char *titles[] = {"&File", "&Options", "&View", "He&x", "&Units", "&Move", "F&ly", "O&rders", "M&isc",
                            "&Help"};
    // Asserting the count first stops the test before either loop asks GetMenu for an index past
    // the last menu.
    ASSERT_EQ(10u, Bar()->GetMenuCount());
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(titles[i], Bar()->GetMenuLabel(i));
    // Items and separators of each menu.
    const size_t counts[] = {13, 25, 28, 27, 15, 25, 10, 16, 12, 5};
    // A submenu entry counts as a single item of the menu that holds it; the items inside the
    // submenu are counted separately in SubmenusHangWhereTheirEntriesStand.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(counts[i], Bar()->GetMenu(i)->GetMenuItemCount()) << titles[i];
}

// The menu bar's GetLabel returns the whole item text: the mnemonic ampersand, then a tab, then
// the accelerator. The strings therefore pin the label and the shortcut together, and items
// without a shortcut have no tab.
TEST_F(MenuTest, LabelsCarryTheirAccelerators) {
    MakeFrame();
    const struct {
        int id;
        const char *label;
    } cases[] = {
        {CM_CHANGEHEXOWNER, "Change Hex &Owner\tCtrl+o"},
        {CM_MAKEHEXNEUTRAL, "Make Hex N&eutral\tCtrl+n"},
        {CM_TOGGLEUNSUPPLIED, "Toggle &Unsupplied\tCtrl+s"},
        {CM_TOGGLEISOLATED, "Toggle &Isolated\tCtrl+i"},
        {CM_SEARCHAGAIN, "&Search Again\tF3"},
        {CM_MOVENORTHEAST, "Norheast"},
        {CM_ABOUT, "&About HXM..."},
    };
    // Streaming the id into the failure message identifies which row failed.
    for (const auto &c : cases)
        EXPECT_EQ(c.label, Bar()->GetLabel(c.id)) << c.id;
}

TEST_F(MenuTest, HelpTexts) {
    MakeFrame();
    EXPECT_EQ("Create new scneario. You will be asked map name and starting date.", Bar()->GetHelpString(CM_NEW));
    // The home page text is built from HomePageAddress, so the expectation follows that constant
    // instead of repeating its value.
    EXPECT_EQ(wxString("Open HXM home page (") + HomePageAddress + ") in web browser",
              Bar()->GetHelpString(CM_HOMEPAGE));
    // CM_REBUILDPORT carries no help string.
    EXPECT_EQ("", Bar()->GetHelpString(CM_REBUILDPORT));
}

// The menu numbers index the bar in the order of the titles above: 1 Options, 2 View, 3 Hex, 8
// Misc. Each entry is matched by its label, and then its id and the number of items in its submenu
// are checked.
TEST_F(MenuTest, SubmenusHangWhereTheirEntriesStand) {
    MakeFrame();
    const struct {
        int menu;
        int id;
        const char *label;
        int items;
    } entries[] = {
        {1, SUBMENU_SET, "&Set", 2},
        {2, SUBMENU_SEARCH, "&Search", 5},
        {2, SUBMENU_WEATHERZONE, "&Weather Zone", 7},
        {3, SUBMENU_PLACEMARKER, "&Place Marker", 5},
        {8, SUBMENU_SETOWNERSHIP, "Set O&wnership", 7},
    };
    for (const auto &e : entries) {
        // The scan does not stop at a match, so if two submenu entries in a menu shared a label,
        // the last one would be the one checked.
        const wxMenuItem *found = nullptr;
        for (const wxMenuItem *item : Bar()->GetMenu(e.menu)->GetMenuItems())
            if (item->IsSubMenu() && item->GetItemLabel() == e.label)
                found = item;
        // ASSERT ends the test here, so a missing entry is never dereferenced below.
        ASSERT_TRUE(found) << e.label;
        EXPECT_EQ(e.id, found->GetId()) << e.label;
        EXPECT_EQ(size_t(e.items), found->GetSubMenu()->GetMenuItemCount()) << e.label;
    }
}

// CM_TELEPORT is the control case: a plain item that must not report itself as checkable.
TEST_F(MenuTest, SevenItemsAreCheckableAndNoneIsCheckedAtStartUp) {
    MakeFrame();
    const int checkable[] = {CM_SHOWHEXOWNERS, CM_SHOWPATHS, CM_SHOWCOMBATMARKERS, CM_SHOWPARTISANS,
                             CM_TACTICALMOVEMENT, CM_ADMINISTRATIVEMOVEMENT, CM_STRATEGICRAILMOVEMENT};
    for (int id : checkable) {
        EXPECT_TRUE(Bar()->FindItem(id)->IsCheckable()) << id;
        EXPECT_FALSE(Bar()->IsChecked(id)) << id;
    }
    EXPECT_FALSE(Bar()->FindItem(CM_TELEPORT)->IsCheckable());
}

// The enabled state of an item in every phase 0 to 18, one character per
// phase: Y offered, - greyed.
struct Enabling {
    // Command or submenu id whose enabled state the row describes.
    int id;
    // Must be exactly PHASE_COUNT characters long; the character at index p is the expected state
    // in phase p.
    const char *phases;
};

// Walks every phase from 0 to PHASE_COUNT - 1. For each one it sets the global Phase, lets the
// frame re-enable its menus, and compares every row's character for that phase with the bar's
// state.
void ExpectEnabling(MyFrame *frame, const Enabling *rows, size_t n) {
    // Every row's length is checked before any phase is tried. An ASSERT in a void helper returns
    // from the helper, so a short row ends the check instead of reading past the end of its
    // string.
    for (size_t i = 0; i < n; ++i)
        ASSERT_EQ(size_t(PHASE_COUNT), strlen(rows[i].phases)) << rows[i].id;
    for (int phase = 0; phase < PHASE_COUNT; ++phase) {
        // EnableMenus reads the global Phase. When the loop ends, Phase is left at the last phase
        // number.
        Phase = phase;
        frame->EnableMenus();
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(rows[i].phases[phase] == 'Y', frame->GetMenuBar()->IsEnabled(rows[i].id))
                << "id " << rows[i].id << " in phase " << phase;
    }
}

//                      phase: 0123456789012345678
const Enabling commonRows[] = {
    {CM_NEW,                  "YYYYYYYYYYYYYYYYYYY"},
    {CM_OPEN,                 "YYYYYYYYYYYYYYYYYYY"},
    {CM_EXIT,                 "YYYYYYYYYYYYYYYYYYY"},
    {CM_HELP,                 "YYYYYYYYYYYYYYYYYYY"},
    {CM_HOMEPAGE,             "YYYYYYYYYYYYYYYYYYY"},
    {CM_ABOUT,                "YYYYYYYYYYYYYYYYYYY"},
    {CM_ALLRESTODEFAULT,      "YYYYYYYYYYYYYYYYYYY"},
    {SUBMENU_WEATHERZONE,     "YYYYYYYYYYYYYYYYYYY"},
    {SUBMENU_SETOWNERSHIP,    "YYYYYYYYYYYYYYYYYYY"},
    {SUBMENU_SET,             "-YYYYYYYYYYYYYYYYYY"},
    {CM_INSERT,               "-YYYYYYYYYYYYYYYYYY"},
    {CM_ENDPHASE,             "-YYYYYYYYYYYYYYYYYY"},
    {CM_RULES,                "-YYYYYYYYYYYYYYYYYY"},
    {CM_CHANGETEC,            "-Y-----------------"},
    {CM_ZOOMIN,               "-YYYYYYYYYYYYYYYYYY"},
    {CM_SHOWPARTISANS,        "-YYYYYYYYYYYYYYYYYY"},
    {CM_SHOWWEATHERZONEG,     "-YYYYYYYYYYYYYYYYYY"},
    {CM_SEARCHAGAIN,          "-YYYYYYYYYYYYYYYYYY"},
    {CM_HEXINFO,              "-YYYYYYYYYYYYYYYYYY"},
    {CM_CONTESTEDHEX,         "-YYYYYYYYYYYYYYYYYY"},
    {CM_CHANGEHEXOWNER,       "-YY----------------"},
    {CM_TELEPORT,             "-YY----------------"},
    {CM_SETWEATHER,           "-YY----------------"},
    {CM_ALLTONEUTRAL,         "-YY----------------"},
    {CM_REBUILDPORT,          "-YY----------------"},
    {CM_TOGGLEISOLATED,       "-YY-----Y-YYY------"},
    {CM_UPDATESUPPLYSTATUS,   "-YY-----Y-YYY------"},
    {CM_BREAKRAILROAD,        "-YY-----Y--Y------Y"},
    {CM_DAMAGEAIRBASE,        "-YY-----Y--Y------Y"},
    {CM_REPAIR,               "-YY-----Y--Y-------"},
    {CM_REGAUGERAIL,          "-YY-----Y--Y-------"},
    {CM_DESTROYUNITS,         "-YY-------Y-Y------"},
    {CM_ADVANCE,              "-YY-------Y-Y------"},
    {CM_UNITMOVER,            "-Y-YYYYYYYYYYYYYYYY"},
    {CM_MOVESOUTHWEST,        "-Y-YYYYYYYYYYYYYYYY"},
    {CM_ADMINISTRATIVEMOVEMENT, "-Y-YYYYYY--Y-YYYYY-"},
    {CM_LEAVETRAIN,           "-Y-YYYYYY--Y-YYYYY-"},
    {CM_BOARDSHIP,            "-Y-YYYYYY--Y-YYYYYY"},
    {CM_DECREASEMP,           "-Y-YYYYYYY-Y-YYYYYY"},
    {CM_COMBATINFO,           "-Y------Y-YYY------"},
    {CM_TOGGLEATTACKSUPPLY,   "-Y------Y-YYY------"},
};

// One call covers the whole table. Reading down a column gives what one phase offers; for example,
// CM_CHANGETEC is offered in phase 1 alone.
TEST_F(MenuTest, EachPhaseOffersItsItems) {
    MakeFrame();
    ExpectEnabling(frame, commonRows, sizeof commonRows / sizeof commonRows[0]);
}

//                     phase: 0123456789012345678
const Enabling airOnDemand[] = {
    {CM_TAKEOFF,             "-YYYYYYYYYYYYYYYYYY"},
    {CM_STAGE,               "-YYYYYYYY-YYYYYYYYY"},
    {CM_FIGHTAIRCOMBAT,      "-YYYYYYYYYYYYYYYYYY"},
    {CM_ASSIGNMISSION,       "-YYYYYYYY-YYYYYYYYY"},
    {CM_FIREAA,              "-YYYYYYYY-YYYYYYYYY"},
    {CM_RESOLVEBOMBING,      "-YYYYYYYY-YYYYYYYYY"},
    {CM_LAND,                "-YYYYYYYYYYYYYYYYYY"},
    {CM_CAPTOINTERCEPTION,   "-YYYYYYYY-YYYYYYYY-"},
};
// With on-demand air missions off, most air items narrow to fewer phases, and CM_CAPTOESCORT
// replaces CM_CAPTOINTERCEPTION as the row checked.
const Enabling airNotOnDemand[] = {
    {CM_TAKEOFF,             "-YYYYYYYYY-Y-YYYYY-"},
    {CM_STAGE,               "-YYYYYYYY--Y-YYYYY-"},
    {CM_FIGHTAIRCOMBAT,      "-Y-------Y---------"},
    {CM_ASSIGNMISSION,       "-YYYYYYYY-YYYYYYYY-"},
    {CM_FIREAA,              "-Y--------Y-Y------"},
    {CM_RESOLVEBOMBING,      "-Y--------Y-Y------"},
    {CM_LAND,                "-YYYYYYYYY-Y-YYYYYY"},
    {CM_CAPTOESCORT,         "-YY----------------"},
};

TEST_F(MenuTest, AirItemsFollowOnDemandAirMissions) {
    MakeFrame();
    // EnableMenus rereads OnDemandAirMissions in every phase, so setting it before each pass is
    // enough to switch the table that applies.
    OnDemandAirMissions = 1;
    ExpectEnabling(frame, airOnDemand, sizeof airOnDemand / sizeof airOnDemand[0]);
    OnDemandAirMissions = 0;
    ExpectEnabling(frame, airNotOnDemand, sizeof airNotOnDemand / sizeof airNotOnDemand[0]);
}

// Enabling reaches only the first item of an id: the Orders menu's Break
// Road/Railroad and Repair, and the Search and Place Marker entries, are
// never greyed.
TEST_F(MenuTest, SecondItemsOfAnIdAreNeverGreyed) {
    MakeFrame();
    Phase = PHASE_NOGAME;
    frame->EnableMenus();
    // Index 7 is the Orders menu, following the title order checked above.
    wxMenu *orders = Bar()->GetMenu(7);
    // Asked through the bar, the id resolves to the item that EnableMenus greys. The Orders copy
    // looked up on the next line keeps its enabled state.
    EXPECT_FALSE(Bar()->IsEnabled(CM_BREAKRAILROAD));
    EXPECT_TRUE(orders->FindChildItem(CM_BREAKRAILROAD)->IsEnabled());
    EXPECT_FALSE(Bar()->IsEnabled(CM_REPAIR));
    EXPECT_TRUE(orders->FindChildItem(CM_REPAIR)->IsEnabled());
    // The Search entry sits in View and the Place Marker entry in Hex, matching the indices in
    // SubmenusHangWhereTheirEntriesStand.
    EXPECT_TRUE(Bar()->GetMenu(2)->FindChildItem(SUBMENU_SEARCH)->IsEnabled());
    EXPECT_TRUE(Bar()->GetMenu(3)->FindChildItem(SUBMENU_PLACEMARKER)->IsEnabled());
    // CM_CHANGETEC shows that EnableMenus did run for the no-game phase, so the enabled items
    // above are not left over from start-up.
    EXPECT_FALSE(Bar()->IsEnabled(CM_CHANGETEC));
}

TEST_F(MenuTest, RecentFilesAreNumberedAndOnlyUsedOnesOffered) {
    MakeFrame();
    // The loop relies on the five recent-file ids being consecutive. An unused slot is labelled
    // with its number and a dash; for example, CM_RECENTFILE3 gives 3 - 1 + 1 = 3, so the label is
    // "&3 -".
    for (int id = CM_RECENTFILE1; id <= CM_RECENTFILE5; ++id) {
        EXPECT_EQ(wxString::Format("&%d -", id - CM_RECENTFILE1 + 1), Bar()->GetLabel(id));
        EXPECT_FALSE(Bar()->IsEnabled(id));
    }
    // Only the first slot gets a path. After EnableMenus it shows the path after its number and is
    // enabled, while slot 2 keeps its placeholder and stays greyed.
    RecentFile1 = "/games/k.scn";
    frame->EnableMenus();
    EXPECT_EQ("&1 /games/k.scn", Bar()->GetLabel(CM_RECENTFILE1));
    EXPECT_TRUE(Bar()->IsEnabled(CM_RECENTFILE1));
    EXPECT_EQ("&2 -", Bar()->GetLabel(CM_RECENTFILE2));
    EXPECT_FALSE(Bar()->IsEnabled(CM_RECENTFILE2));
}

TEST_F(MenuTest, AnIllegalPhaseIsReported) {
    MakeFrame();
    // PHASE_COUNT is one past the last phase that ExpectEnabling walks, so EnableMenus treats it
    // as illegal and shows the message box that wxTEST_DIALOG expects.
    Phase = PHASE_COUNT;
    wxTEST_DIALOG(frame->EnableMenus(), ExpectMessage("Illegal phase, unable to setup menu", "HXM", wxOK, wxID_OK));
    // The items of every game phase are offered all the same.
    EXPECT_TRUE(Bar()->IsEnabled(CM_SAVE));
    // Hex info stays greyed, although the common table offers it in every phase from 1 to 18.
    EXPECT_FALSE(Bar()->IsEnabled(CM_HEXINFO));
}

TEST_F(MenuTest, ASecondMenuBarIsRefused) {
    MakeFrame();
    // The bar pointer is saved first, so the test can show that the refused call left the frame's
    // existing bar in place.
    wxMenuBar *bar = Bar();
    wxTEST_DIALOG(frame->CreateMenuBar(), ExpectMessage("Menubar already exists!", "ERROR", wxOK, wxID_OK));
    EXPECT_EQ(bar, Bar());
}

TEST_F(MenuTest, ViewMarksShowTheStateFromTheFirstGamePhaseOn) {
    MakeFrame();
    // The view marks are set from CMV and HidePartisans. With these values, paths, combat markers
    // and partisans are checked, while hex owners stays unchecked.
    CMV = 1;
    HidePartisans = 0;
    Phase = PHASE_INITIAL;
    frame->EnableMenus();
    EXPECT_FALSE(Bar()->IsChecked(CM_SHOWHEXOWNERS));
    EXPECT_TRUE(Bar()->IsChecked(CM_SHOWPATHS));
    EXPECT_TRUE(Bar()->IsChecked(CM_SHOWCOMBATMARKERS));
    EXPECT_TRUE(Bar()->IsChecked(CM_SHOWPARTISANS));
}

TEST_F(MenuTest, SetPhaseEnablesTheMenusOfThePhase) {
    MakeFrame();
    // SetPhase both stores the phase in the global and re-enables the menus, so an item offered
    // only in the setup phase becomes enabled without an explicit EnableMenus call.
    wxGetApp().SetPhase(PHASE_SETUP);
    EXPECT_EQ(PHASE_SETUP, Phase);
    EXPECT_TRUE(Bar()->IsEnabled(CM_CHANGETEC));
}

}  // namespace
