// The main frame's tool bar: the tools of the current phase.
#include "app/toolbar.h"

#include "mapview/appstate.h"
#include "app/childwindows.h"
#include "mapview/commands.h"
#include "app/hxm.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/toolbar.h>

#include <cstring>

namespace {

// Each name is also a file, "bitmaps/toolbar/<name>.bmp" under the working folder; pictures[i] is
// loaded from pictureNames[i], and a ToolDef's picture must be spelled exactly as here to be
// found.
const char *const pictureNames[] = {
    "aa",        "activateair", "admin",      "advance",    "aircombat", "assignplane", "bomb",
    "changeside", "chowner",    "combat",     "destroyunit", "editunit", "filenew",     "fileopen",
    "filesave",  "fromship",    "fromtrain",  "hexowner",   "hitaf",     "hitrail",     "land",
    "laymine",   "moveunits",   "mpminus",    "mpminus30",  "mpplus",    "newairunit",  "newfort",
    "newship",   "newunit",     "permaf",     "regauge",    "removeunit", "repaint",    "repair",
    "replpool",  "rmowner",     "rp",         "setupmode",  "setweather", "showpath",   "stage",
    "strat",     "sweepmine",   "tactical",   "takeoff",    "teleport",  "tempaf",      "toship",
    "totrain",   "undomove",    "zoomin",     "zoomout",
};
// Derived from the array, so a name added above gets its own bitmap with no other change.
const int PICTURES = sizeof pictureNames / sizeof pictureNames[0];
// Both the blank fallback and the tool bar's bitmap size use it: 20 by 20 pixels.
const int PICTURE_SIZE = 20;

// Loaded on the first fill and kept for the whole run.
wxBitmap *pictures = nullptr;

// Allocates one bitmap per name into pictures, held until FreeToolPictures; SetupToolBar calls it
// only while pictures is null.
void LoadPictures() {
    pictures = new wxBitmap[PICTURES];
    // The fallback is filled with the button face colour, so a tool whose file fails looks like an
    // empty button.
    wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    wxImage blank(PICTURE_SIZE, PICTURE_SIZE);
    blank.SetRGB(wxRect(0, 0, PICTURE_SIZE, PICTURE_SIZE), face.Red(), face.Green(), face.Blue());
    // A missing or unreadable picture is not reported: its tool shows blank.
    wxLogNull quiet;
    for (int i = 0; i < PICTURES; ++i) {
        wxString path = wxString("bitmaps/toolbar/") + pictureNames[i] + ".bmp";
        if (!pictures[i].LoadFile(path, wxBITMAP_TYPE_BMP) || !pictures[i].IsOk())
            pictures[i] = wxBitmap(blank);
    }
}

// Linear search by name. An unknown name gives the first picture ("aa") instead of failing, and
// pictures must already be loaded.
const wxBitmap &Picture(const char *name) {
    for (int i = 0; i < PICTURES; ++i)
        if (strcmp(pictureNames[i], name) == 0)
            return pictures[i];
    return pictures[0];
}

// When a row is added.
enum When { ALWAYS, ON_DEMAND, NOT_ON_DEMAND };

// One row of a tool table, read by AddTools.
struct ToolDef {
    int id;  // SEPARATOR for a separator
    const char *help;
    const char *picture;
    // A toggle row becomes a check tool that PressTool can show pressed.
    bool toggle;
    // Checked against OnDemandAirMissions when the row is added.
    When when;
};

// The id AddTools turns into a separator instead of a tool.
const int SEPARATOR = -1;
const ToolDef SEP = {SEPARATOR, nullptr, nullptr, false, ALWAYS};

// Shown alone when no game is open.
const ToolDef noGameTools[] = {
    {CM_NEW, "New", "filenew", false, ALWAYS},
    {CM_OPEN, "Open", "fileopen", false, ALWAYS},
};

// The head of every bar while a game is open; it ends with a separator, so the phase's own tools
// follow as a separate group.
const ToolDef commonTools[] = {
    {CM_OPEN, "Open", "fileopen", false, ALWAYS},
    {CM_SAVE, "Save", "filesave", false, ALWAYS},
    SEP,
    {CM_ZOOMIN, "Zoom In", "zoomin", false, ALWAYS},
    {CM_ZOOMOUT, "Zoom Out", "zoomout", false, ALWAYS},
    {CM_REPAINT, "Repaint", "repaint", false, ALWAYS},
    {CM_CHANGEPLAYER, "Change side", "changeside", false, ALWAYS},
    {CM_SETUPMODE, "Toggle setup mode", "setupmode", true, ALWAYS},
    SEP,
    {CM_SHOWHEXOWNERS, "Toggle hex owership visibity", "hexowner", true, ALWAYS},
    {CM_SHOWPATHS, "Toggle path visibility", "showpath", true, ALWAYS},
    SEP,
};

// Teleport is a check tool; SetupToolBar presses it from TeleportMode.
const ToolDef setupTools[] = {
    {CM_SETWEATHER, "Set weather", "setweather", false, ALWAYS},
    SEP,
    {CM_CHANGEHEXOWNER, "Toggle hex ownership", "chowner", false, ALWAYS},
    {CM_MAKEHEXNEUTRAL, "Make hex neutral", "rmowner", false, ALWAYS},
    SEP,
    {CM_NEWUNIT, "Create new unit", "newunit", false, ALWAYS},
    {CM_NEWAIRGROUP, "Create new air group", "newairunit", false, ALWAYS},
    {CM_NEWSHIP, "Create new ship", "newship", false, ALWAYS},
    {CM_NEWRESOURCEPOINTS, "Create new resource point(s)", "rp", false, ALWAYS},
    SEP,
    {CM_EDITUNIT, "Edit unit", "editunit", false, ALWAYS},
    {CM_DESTROYUNITS, "Destroy to repl.pool", "destroyunit", false, ALWAYS},
    {CM_REMOVEFROMPLAY, "Remove from game", "removeunit", false, ALWAYS},
    SEP,
    {CM_REPLACEMENTPOOL, "View replacement pool", "replpool", false, ALWAYS},
    {CM_TOGGLEOPERATIVE, "Toggle operative", "activateair", false, ALWAYS},
    SEP,
    {CM_BUILDFORT, "Build fort", "newfort", false, ALWAYS},
    {CM_BUILDAIRFIELD, "Build permanent airfield", "permaf", false, ALWAYS},
    {CM_BUILDTEMPAIRFIELD, "Build temporary airfield", "tempaf", false, ALWAYS},
    {CM_REGAUGERAIL, "Regauge rail", "regauge", false, ALWAYS},
    {CM_TELEPORT, "Teleport unit(s)", "teleport", true, ALWAYS},
};

// Assign mission is listed twice with opposite conditions, so exactly one copy is added: with
// on-demand missions the bar runs Takeoff, Stage, Assign, Fight, AA, Bomb, Land; without them
// Takeoff, Stage, Assign, Land.
const ToolDef initialTools[] = {
    {CM_SETWEATHER, "Set weather", "setweather", false, ALWAYS},
    SEP,
    {CM_NEWUNIT, "Create new unit", "newunit", false, ALWAYS},
    {CM_NEWAIRGROUP, "Create new air group", "newairunit", false, ALWAYS},
    {CM_NEWSHIP, "Create new ship", "newship", false, ALWAYS},
    {CM_NEWRESOURCEPOINTS, "Create new resource point(s)", "rp", false, ALWAYS},
    SEP,
    {CM_EDITUNIT, "Edit unit", "editunit", false, ALWAYS},
    {CM_REMOVEFROMPLAY, "Remove from game", "removeunit", false, ALWAYS},
    SEP,
    {CM_REPLACEMENTPOOL, "View replacement pool", "replpool", false, ALWAYS},
    {CM_TOGGLEOPERATIVE, "Toggle operative", "activateair", false, ALWAYS},
    SEP,
    {CM_BUILDFORT, "Build fort", "newfort", false, ALWAYS},
    {CM_BUILDAIRFIELD, "Build permanent airfield", "permaf", false, ALWAYS},
    SEP,
    {CM_TAKEOFF, "Takeoff", "takeoff", false, ALWAYS},
    {CM_STAGE, "Stage", "stage", false, ALWAYS},
    {CM_ASSIGNMISSION, "Assign mission", "assignplane", false, ON_DEMAND},
    {CM_FIGHTAIRCOMBAT, "Fight air combat", "aircombat", false, ON_DEMAND},
    {CM_FIREAA, "Fire AA", "aa", false, ON_DEMAND},
    {CM_RESOLVEBOMBING, "Bomb", "bomb", false, ON_DEMAND},
    {CM_ASSIGNMISSION, "Assign mission", "assignplane", false, NOT_ON_DEMAND},
    {CM_LAND, "Land", "land", false, ALWAYS},
};

// The air tools that end the naval and the movement phases' tool bars.
const ToolDef airTools[] = {
    {CM_TAKEOFF, "Takeoff", "takeoff", false, ALWAYS},
    {CM_STAGE, "Stage", "stage", false, ALWAYS},
    {CM_FIGHTAIRCOMBAT, "Fight air combat", "aircombat", false, ON_DEMAND},
    {CM_ASSIGNMISSION, "Assign mission", "assignplane", false, ON_DEMAND},
    {CM_FIREAA, "Fire AA", "aa", false, ON_DEMAND},
    {CM_RESOLVEBOMBING, "Bomb", "bomb", false, ON_DEMAND},
    {CM_ASSIGNMISSION, "Assign mission", "assignplane", false, NOT_ON_DEMAND},
    {CM_LAND, "Land", "land", false, ALWAYS},
};

// Followed by airTools in every naval phase.
const ToolDef navalTools[] = {
    {CM_UNITMOVER, "Unit mover panel", "moveunits", false, ALWAYS},
    {CM_UNDOMOVEMENT, "Undo movement", "undomove", false, ALWAYS},
    {CM_BOARDSHIP, "Board ship for naval transport", "toship", false, ALWAYS},
    {CM_LEAVESHIP, "Leave ship", "fromship", false, ALWAYS},
    SEP,
    {CM_INCREASEMP, "+1 MP", "mpplus", false, ALWAYS},
    {CM_DECREASEMP, "-1 MP", "mpminus", false, ALWAYS},
    {CM_MINUS30MP, "-30 MP's", "mpminus30", false, ALWAYS},
    SEP,
    {CM_LAYMINE, "Lay mine", "laymine", false, ALWAYS},
    {CM_SWEEPMINE, "Sweep mine", "sweepmine", false, ALWAYS},
    SEP,
};

// The three movement modes are check tools; UpdateMovementModeTools presses the one matching
// MovementMode.
const ToolDef movementTools[] = {
    {CM_TACTICALMOVEMENT, "Tactical movement", "tactical", true, ALWAYS},
    {CM_ADMINISTRATIVEMOVEMENT, "Administrative movement", "admin", true, ALWAYS},
    {CM_STRATEGICRAILMOVEMENT, "Strategic movement", "strat", true, ALWAYS},
    SEP,
    {CM_UNITMOVER, "Unit mover panel", "moveunits", false, ALWAYS},
    {CM_UNDOMOVEMENT, "Undo movement", "undomove", false, ALWAYS},
    {CM_BOARDTRAIN, "Board train for oper. rail movement", "totrain", false, ALWAYS},
    {CM_LEAVETRAIN, "Leave train", "fromtrain", false, ALWAYS},
    SEP,
    {CM_INCREASEMP, "Increase MP's", "mpplus", false, ALWAYS},
    {CM_DECREASEMP, "Decrease MP's", "mpminus", false, ALWAYS},
    SEP,
    {CM_BREAKRAILROAD, "Break road/railroad", "hitrail", false, ALWAYS},
    {CM_DAMAGEAIRBASE, "Hit airbase", "hitaf", false, ALWAYS},
    SEP,
    {CM_BUILDTEMPAIRFIELD, "Build temporary airbase", "tempaf", false, ALWAYS},
    {CM_REPAIR, "Repair damaged stuff", "repair", false, ALWAYS},
    {CM_REGAUGERAIL, "Regauge rail", "regauge", false, ALWAYS},
    SEP,
};

// Every row is ALWAYS, so this bar is the same whatever OnDemandAirMissions holds.
const ToolDef reactionTools[] = {
    {CM_UNITMOVER, "Unit mover panel", "moveunits", false, ALWAYS},
    SEP,
    {CM_TAKEOFF, "Takeoff", "takeoff", false, ALWAYS},
    {CM_FIGHTAIRCOMBAT, "Fight air combat", "aircombat", false, ALWAYS},
    {CM_LAND, "Land", "land", false, ALWAYS},
    {CM_UNDOMOVEMENT, "Undo movement", "undomove", false, ALWAYS},
};

// With on-demand missions the air group is Takeoff, Fight, Assign, AA, Bomb, Land; without them
// only Assign, AA and Bomb remain, from the NOT_ON_DEMAND rows.
const ToolDef combatTools[] = {
    {CM_UNITMOVER, "Unit mover panel", "moveunits", false, ALWAYS},
    {CM_UNDOMOVEMENT, "Undo movement", "undomove", false, ALWAYS},
    SEP,
    {CM_TAKEOFF, "Takeoff", "takeoff", false, ON_DEMAND},
    {CM_FIGHTAIRCOMBAT, "Fight air combat", "aircombat", false, ON_DEMAND},
    {CM_ASSIGNMISSION, "Assign mission", "assignplane", false, ON_DEMAND},
    {CM_FIREAA, "Fire AA", "aa", false, ON_DEMAND},
    {CM_RESOLVEBOMBING, "Bomb", "bomb", false, ON_DEMAND},
    {CM_LAND, "Land", "land", false, ON_DEMAND},
    {CM_ASSIGNMISSION, "Assign mission", "assignplane", false, NOT_ON_DEMAND},
    {CM_FIREAA, "Fire AA", "aa", false, NOT_ON_DEMAND},
    {CM_RESOLVEBOMBING, "Bomb", "bomb", false, NOT_ON_DEMAND},
    SEP,
    {CM_RESOLVECOMBAT, "Resolve combat", "combat", false, ALWAYS},
    {CM_ADVANCE, "Advance to conquered hex", "advance", false, ALWAYS},
    {CM_DESTROYUNITS, "Destroy/cadre unit", "destroyunit", false, ALWAYS},
};

// Land is ALWAYS while the other air tools are ON_DEMAND, so without on-demand missions Land is
// the only air tool left.
const ToolDef exploitationTools[] = {
    {CM_UNITMOVER, "Unit mover panel", "moveunits", false, ALWAYS},
    {CM_UNDOMOVEMENT, "Undo movement", "undomove", false, ALWAYS},
    SEP,
    {CM_INCREASEMP, "Increase MP's", "mpplus", false, ALWAYS},
    {CM_DECREASEMP, "Decrease MP's", "mpminus", false, ALWAYS},
    SEP,
    {CM_BREAKRAILROAD, "Break road/railroad", "hitrail", false, ALWAYS},
    {CM_DAMAGEAIRBASE, "Hit airbase", "hitaf", false, ALWAYS},
    SEP,
    {CM_TAKEOFF, "Takeoff", "takeoff", false, ON_DEMAND},
    {CM_FIGHTAIRCOMBAT, "Fight air combat", "aircombat", false, ON_DEMAND},
    {CM_ASSIGNMISSION, "Assign mission", "assignplane", false, ON_DEMAND},
    {CM_FIREAA, "Fire AA", "aa", false, ON_DEMAND},
    {CM_RESOLVEBOMBING, "Bomb", "bomb", false, ON_DEMAND},
    {CM_LAND, "Land", "land", false, ALWAYS},
};

// Takes the array by reference, so N is its row count and any table can be passed. ALWAYS rows are
// never skipped; the other two depend on OnDemandAirMissions at the time of the call.
template <size_t N>
void AddTools(wxToolBar *bar, const ToolDef (&tools)[N]) {
    for (const ToolDef &t : tools) {
        if ((t.when == ON_DEMAND && !OnDemandAirMissions) || (t.when == NOT_ON_DEMAND && OnDemandAirMissions))
            continue;
        if (t.id == SEPARATOR)
            bar->AddSeparator();
        else
            bar->AddTool(t.id, "", Picture(t.picture), t.help, t.toggle ? wxITEM_CHECK : wxITEM_NORMAL);
    }
}

}  // namespace

// Nulls the pointer after freeing, so a later SetupToolBar loads the pictures again.
void FreeToolPictures() {
    delete[] pictures;
    pictures = nullptr;
}

// Rebuilds the whole bar on each call: clears it, adds the common tools and then the phase's
// tables, restores pressed states, then realizes. The bar reflects Phase and OnDemandAirMissions
// as they are when it runs, so a change in either needs another call.
void MyFrame::SetupToolBar() {
    if (!pictures)
        LoadPictures();
    // Created once and reused on each later call.
    if (!toolBar) {
        toolBar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_DOCKABLE | wxNO_BORDER, ID_TOOLBAR, "toolbar");
        if (!toolBar) {
            wxMessageBox("Failed to creater toolbar!", "Message", wxOK);
            return;
        }
    }
    // Without this the previous phase's tools would stay in front of the new ones.
    toolBar->ClearTools();
    toolBar->SetMargins(1, 1);
    toolBar->SetToolBitmapSize(wxSize(PICTURE_SIZE, PICTURE_SIZE));

    // With no game there are no pressed states to restore.
    if (Phase == PHASE_NOGAME) {
        AddTools(toolBar, noGameTools);
        toolBar->Realize();
        return;
    }

    AddTools(toolBar, commonTools);
    // Pressed only after AddTools, because PressTool ignores a tool that is not on the bar yet.
    PressTool(CM_SETUPMODE, Phase == PHASE_SETUP);
    PressTool(CM_SHOWPATHS, ShowPaths != 0);

    switch (Phase) {
    case PHASE_SETUP:
        AddTools(toolBar, setupTools);
        PressTool(CM_TELEPORT, TeleportMode != 0);
        break;
    case PHASE_INITIAL:
        AddTools(toolBar, initialTools);
        break;
    case PHASE_MOVEMENT:
    case PHASE_REACT_MOVE:
        AddTools(toolBar, movementTools);
        AddTools(toolBar, airTools);
        break;
    case PHASE_REACTION:
        AddTools(toolBar, reactionTools);
        break;
    case PHASE_COMBAT:
    case PHASE_REACT_COMBAT:
        AddTools(toolBar, combatTools);
        break;
    case PHASE_EXPLOITATION:
        AddTools(toolBar, exploitationTools);
        break;
    default:
        // The naval phases lie in two ranges, 1 to 5 and 6 to 10; any other phase shows a message
        // and stops here.
        if ((Phase >= PHASE_NAVAL1 && Phase <= PHASE_NAVAL5) || (Phase >= PHASE_NAVAL6 && Phase <= PHASE_NAVAL10)) {
            AddTools(toolBar, navalTools);
            AddTools(toolBar, airTools);
            break;
        }
        wxMessageBox("Illegal phase, unable to setup speedbar", "HXM", wxOK);
        return;
    }
    // Called for every phase; where the movement tools are absent PressTool does nothing, but the
    // menu checks and the map's mode are still set.
    UpdateMovementModeTools();
    toolBar->Realize();
}

// Keeps the three movement tools, the matching menu items and the map's mode in step with
// MovementMode; one is pressed when MovementMode equals one of the three modes, none otherwise.
void MyFrame::UpdateMovementModeTools() {
    wxMenuBar *bar = GetMenuBar();
    // Without both bars nothing is updated, the map's mode included.
    if (!toolBar || !bar)
        return;
    const struct {
        int id;
        int mode;
    } modes[] = {
        {CM_TACTICALMOVEMENT, MOVE_TACTICAL},
        {CM_ADMINISTRATIVEMOVEMENT, MOVE_ADMINISTRATIVE},
        {CM_STRATEGICRAILMOVEMENT, MOVE_STRATEGIC_RAIL},
    };
    for (const auto &m : modes) {
        PressTool(m.id, MovementMode == m.mode);
        bar->Check(m.id, MovementMode == m.mode);
    }
    if (map)
        map->SetMovementMode(MovementMode);
}

// Ids may be pressed whatever the phase: one not on the current bar is ignored.
void MyFrame::PressTool(int id, bool pressed) {
    if (toolBar && toolBar->FindById(id))
        toolBar->ToggleTool(id, pressed);
}

// Only the setup bar has the teleport tool, so in other phases this has no effect.
void MyFrame::PressTeleportTool() { PressTool(CM_TELEPORT, TeleportMode != 0); }
