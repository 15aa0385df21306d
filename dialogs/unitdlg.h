// The "Unit Properties" dialog in which every property of one ground unit is
// set: type, nationality and id, full and cadre strengths, movement, size
// and RE, the attributes and the supply state. Two preview counters beside
// the id field show the unit at full strength and as a cadre while the
// user edits.
//
// It follows the dialog protocol of dialogs/dlgprotocol.h: the opener
// (MyUnit::Edit) fills MyUnitDlgData and presets the names, indexes and RE
// choice; the init handler fills the controls; after OK the opener calls
// StoreValues and reads the record and the accessors. The handlers only
// change controls and the two previews, never the record or the unit.
//
// The previews are drawn into a canvas of the dialog's own, which the paint
// handler copies into the free space right of the id field.
#pragma once

#include "gfx/canvas.h"
#include "model/unit.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxInitDialogEvent;
class wxListBox;
class wxPaintEvent;
class wxRadioButton;
class wxSizerItem;
class wxTextCtrl;

// The transfer record: numbers as decimal text, boxes and radio buttons as
// 0 or 1, the size as the position of the size list.
struct MyUnitDlgRecord {
    int motorized;
    int isCadre;
    int hasCadre;
    int railOnly;
    int selfSupported;
    char attack[255];
    char defence[255];
    char aa[255];
    char movement[255];
    char mpLeft[255];
    char id[255];
    char oosTurn[255];
    int outOfSupply;
    int regularSupply;
    int specialSupply;
    int isolated;
    int mountain;
    int replReserve;
    int training;
    char cadreAttack[255];
    char cadreDefence[255];
    char cadreAA[255];
    char cadreMovement[255];
    int hasZOC;
    int unsupported;
    int cadreUnsupported;
    int size;
};

extern MyUnitDlgRecord MyUnitDlgData;

// Control ids. The id field, the MP left field, "Has ZOC" and "Is cadre"
// have none of their own; they carry the window names below.
enum {
    ID_UD_HASCADRE = 0,
    ID_UD_UNSUPPORTED = 1,
    ID_UD_SELFSUPPORTED = 2,
    ID_UD_MOTORIZED = 3,
    ID_UD_CADREUNSUPPORTED = 4,
    ID_UD_RAILONLY = 5,
    ID_UD_MOUNTAIN = 6,
    ID_UD_REPLRESERVE = 7,
    ID_UD_TRAINING = 8,
    ID_UD_ISOLATED = 9,
    ID_UD_OUTOFSUPPLY = 21,
    ID_UD_SPECIALSUPPLY = 22,
    ID_UD_REGULARSUPPLY = 23,
    ID_UD_ATTACK = 24,
    ID_UD_DEFENCE = 25,
    ID_UD_AA = 26,
    ID_UD_CADREATTACK = 27,
    ID_UD_CADREDEFENCE = 28,
    ID_UD_CADREAA = 29,
    ID_UD_MOVEMENT = 30,
    ID_UD_CADREMOVEMENT = 31,
    ID_UD_OOSTURN = 32,
    ID_UD_RE = 33,
    ID_UD_NATIONALITY = 34,
    ID_UD_TYPE = 35,
    ID_UD_SIZE = 36
};

extern const char *const UnitDlgIdFieldName;
extern const char *const UnitDlgMPLeftName;
extern const char *const UnitDlgHasZOCName;
extern const char *const UnitDlgIsCadreName;

// The size list's texts; the position is the size code.
extern const char *const UnitSizeNames[15];

// Value ranges of the numbers the dialog edits; a typed number outside its
// range is held at its end.
const int UNIT_STRENGTH_MAX = 255;  // attack, defence, movement, MP left
const int UNIT_AA_MAX = 15;
const int UNIT_CADRE_MAX = 15;  // cadre attack, defence, movement
const int UNIT_CADRE_AA_MAX = 7;

// The cadre value suggested for a full-strength value (not yet clamped).
int full2cadre(int v);
// The standard RE of a size in half REs, from the RE rule values.
int size2re2(int size);

// The first 20 characters of a text, read as a decimal number.
int UnitFieldNumber(const wxString &text);

class MyUnitDlg : public wxDialog {
  public:
    explicit MyUnitDlg(wxWindow *parent);
    ~MyUnitDlg() override;
    MyUnitDlg(const MyUnitDlg &) = delete;
    MyUnitDlg &operator=(const MyUnitDlg &) = delete;

    void OnInitDialog(wxInitDialogEvent &event);
    void FillControls();
    // After OK, while the dialog still exists: controls into the record
    // and the chosen type, nationality and RE.
    void StoreValues();

    // ---- presets and results ----
    void SetTypeName(const char *name);
    void SetNationalityName(const char *name);
    void SetPreviewNationality(int nat) { previewNationality = nat; }
    // The edited unit's own type, nationality and size: kept while the user
    // leaves the type or nationality name as it is (even one the lists'
    // filters leave out, or a name two entries share) and when no size is
    // selected. A new unit has none (-1, -1, 0).
    void SetUnitChoices(int type, int nationality, int size);
    void SetRE2(int re2) { reChoice = re2; }
    int GetRE2() const { return reChoice; }
    int GetType() const { return chosenType; }
    int GetNationality() const { return chosenNationality; }

    // The type the type list names (the unit's own while its name is
    // shown), -1 when none.
    int GetSelectedType();
    // The nationality the nationality list names, 0 when none.
    int GetSelectedNationality();

    // ---- previews ----
    const MyUnit &GetFullPreview() const { return fullPreview; }
    const MyUnit &GetCadrePreview() const { return cadrePreview; }
    // The emblem and the two previews as last drawn.
    const HxCanvas &GetPreviewCanvas() const { return previewCanvas; }
    // Where the canvas is shown, in the dialog's client coordinates.
    wxRect GetPreviewRect() const;
    // Draws the previews into the canvas and has their area repainted.
    void UpdatePreview();
    // The preview canvas: the emblem at x 0, the full preview and the cadre
    // preview at these x, all from the top.
    static const int PREVIEW_FULL_X = 11;
    static const int PREVIEW_CADRE_X = 46;
    static const int PREVIEW_WIDTH = 76;
    static const int PREVIEW_HEIGHT = 30;

    // What a choice of size does to the controls and previews.
    void ApplySize(int size);

  private:
    void BuildControls();
    void FillTypeList();
    void FillNationalityList();
    void BuildPreviews();
    void DrawPreview();
    // The index of the nationality the list names; `fallback` when none.
    int NationalityOfList(int fallback);
    int FieldValue(wxTextCtrl *field, int max) const;
    void EnableCadreControls(bool on);
    void EnableREList(int type);
    // Sets the field's text to the value held in 0 to max; gives the value.
    int Suggest(wxTextCtrl *field, int value, int max);
    template <class F> void ForBothPreviews(F f) {
        f(fullPreview);
        f(cadrePreview);
    }

    void OnPaint(wxPaintEvent &event);
    void OnHasCadre(wxCommandEvent &event);
    void OnUnsupported(wxCommandEvent &event);
    void OnSelfSupported(wxCommandEvent &event);
    void OnCadreUnsupported(wxCommandEvent &event);
    void OnFlagBox(wxCommandEvent &event);
    void OnIsolated(wxCommandEvent &event);
    void OnOutOfSupply(wxCommandEvent &event);
    void OnSpecialSupply(wxCommandEvent &event);
    void OnRegularSupply(wxCommandEvent &event);
    void OnAttackChanged(wxCommandEvent &event);
    void OnDefenseChanged(wxCommandEvent &event);
    void OnAAChanged(wxCommandEvent &event);
    void OnCadreAttackChanged(wxCommandEvent &event);
    void OnCadreDefenseChanged(wxCommandEvent &event);
    void OnCadreAAChanged(wxCommandEvent &event);
    void OnMovementChanged(wxCommandEvent &event);
    void OnCadreMovementChanged(wxCommandEvent &event);
    void OnOutOfSupplyTurnChanged(wxCommandEvent &event);
    void OnRESelected(wxCommandEvent &event);
    void OnNationalitySelected(wxCommandEvent &event);
    void OnTypeSelected(wxCommandEvent &event);
    void OnSizeSelected(wxCommandEvent &event);

    wxChoice *typeList = nullptr;
    wxChoice *nationalityList = nullptr;
    wxTextCtrl *idField = nullptr;
    wxTextCtrl *attack = nullptr, *cadreAttack = nullptr;
    wxTextCtrl *defence = nullptr, *cadreDefence = nullptr;
    wxTextCtrl *movement = nullptr, *cadreMovement = nullptr;
    wxTextCtrl *aa = nullptr, *cadreAA = nullptr;
    wxTextCtrl *mpLeft = nullptr;
    wxListBox *sizeList = nullptr;
    wxChoice *reList = nullptr;
    wxCheckBox *motorized = nullptr, *selfSupported = nullptr, *unsupported = nullptr, *hasZOC = nullptr;
    wxCheckBox *hasCadre = nullptr, *isCadre = nullptr, *cadreUnsupported = nullptr;
    wxCheckBox *railOnly = nullptr, *mountain = nullptr, *training = nullptr, *replReserve = nullptr;
    wxRadioButton *regularSupply = nullptr, *specialSupply = nullptr, *outOfSupply = nullptr;
    wxCheckBox *isolated = nullptr;
    wxTextCtrl *oosTurn = nullptr;
    wxSizerItem *previewSpace = nullptr;

    int chosenType = 0;
    int chosenNationality = 0;
    int reChoice = 0;
    std::string typeName, nationalityName;
    int previewNationality = 0;
    int unitType = -1, unitNationality = -1, unitSize = SIZE_NONE;

    MyUnit fullPreview, cadrePreview;
    HxCanvas previewCanvas;
    int previewOff = 1;

    wxDECLARE_EVENT_TABLE();
};
