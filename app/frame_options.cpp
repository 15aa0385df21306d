// The main frame's Settings and Rules commands: the user settings through
// the Settings dialog, the game rules through the rule editor.
#include "app/hxm.h"

#include "app/settings.h"
#include "dialogs/ruleeditor.h"
#include "dialogs/settingsdlg.h"
#include "mapview/mymap.h"
#include "model/rulevalues.h"

#include <wx/msgdlg.h>

// Copies the settings into the dialog record as 0/1 flags and shows the dialog; only OK copies the
// values back and saves them, so Cancel changes nothing.
void MyFrame::CmSettings(wxCommandEvent &) {
    DisplayOptionsDlg dlg(this);
    DisplayOptionsDlgRecord &r = DisplayOptionsDlgData;
    auto flag = [](int value) -> unsigned char { return value ? 1 : 0; };
    // Each side stores a single attack flag, so the defence box is filled as its inverse, and only
    // the attack box is read back after OK.
    r.alliedAttack = flag(ShowAlliedAtt);
    r.alliedDefence = flag(!ShowAlliedAtt);
    r.axisAttack = flag(ShowAxisAtt);
    r.axisDefence = flag(!ShowAxisAtt);
    r.backups = flag(MakeBackups);
    r.weatherGraphics = flag(ShowWeather);
    r.transparentText = flag(TransparentText);
    r.quickScroll = flag(QScrollEna);
    r.mirror = flag(QScrollMir);
    r.grayHexes = flag(GrayHexes);
    r.clickToMove = flag(ClickToMove);
    r.showMps = flag(ShowMpsOnMap);
    r.oldSymbols = flag(OldMapSymbols);
    r.corpsMarkers = flag(UseCorpsMarkers);
    r.tileSet = TileSet;
    // The scroll speed goes to the dialog through its own setter rather than the record.
    dlg.SetQuickScrollSpeed(QScrollVel);
    if (dlg.ShowModal() != wxID_OK)
        return;

    dlg.StoreValues();
    ShowAlliedAtt = r.alliedAttack ? 1 : 0;
    ShowAxisAtt = r.axisAttack ? 1 : 0;
    TransparentText = r.transparentText;
    ShowWeather = r.weatherGraphics;
    QScrollEna = r.quickScroll;
    QScrollMir = r.mirror;
    MakeBackups = r.backups;
    GrayHexes = r.grayHexes;
    ClickToMove = r.clickToMove;
    ShowMpsOnMap = r.showMps;
    OldMapSymbols = r.oldSymbols;
    UseCorpsMarkers = r.corpsMarkers;
    QScrollVel = dlg.GetQuickScrollSpeed();
    // A list left without a choice keeps the tile set.
    if (r.tileSet >= 0) {
        // The map window picks its tile set only when it is built, so a new choice is stored now
        // and shown after a restart.
        if (r.tileSet != TileSet)
            wxMessageBox("You need to restart HXM in order to\nload new tileset!", "HXM", wxOK);
        TileSet = r.tileSet;
    }
    // Settings are saved after every OK, even when nothing has changed, and the map is repainted
    // for the new display options.
    SaveSettings();
    if (map)
        map->RepaintMap();
}

// Adds one editor row for each rule descriptor, according to its kind; rows of an unknown kind are
// left out. CmNew also calls this, so starting a new game opens the rule editor.
void MyFrame::CmRules(wxCommandEvent &) {
    RuleEditor editor(this);
    for (int i = 0; i < RuleEditorRowCount; ++i) {
        const RuleDesc &rule = *RuleEditorRows[i];
        switch (rule.kind) {
        case RULE_YESNO:
            editor.AddYesNoRule(rule.page, rule.label, rule.value);
            break;
        case RULE_NUMBER:
            editor.AddNumberRule(rule.page, rule.label, rule.value, rule.min, rule.max);
            break;
        case RULE_CHOICE:
            editor.AddChoiceRule(rule.page, rule.label, rule.value, rule.choices, rule.nchoices);
            break;
        default:
            break;
        }
    }
    // Rule values change only on OK; Cancel leaves every rule as it was.
    if (editor.ShowModal() == wxID_OK)
        editor.ApplyValues();
}
