/*
 * Builds the "Air Unit Properties" dialog and keeps a live preview counter in step with its
 * controls. The opener sets side, air type, nationality and capability code before showing it.
 * OnInitDialog then fills the lists and copies MyAddAirUnitData into the check boxes and text
 * fields. Every later change only redraws the preview, built from what the controls show now.
 * StoreValues writes the controls back into the record and the list choices. The preview stays
 * blank until the first fill has ended, because filling the fields fires their handlers.
 */
#include "dialogs/airunitdlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "dialogs/nationalitylist.h"
#include "mapview/appstate.h"
#include "model/nationalities.h"
#include "model/rulevalues.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

// The transfer record that FillControls copies into the controls and StoreValues copies back out
// of them.
MyAddAirUnitRecord MyAddAirUnitData;
int LastAirType;
int LastAirNationality;
int LastCapabilityCode;

namespace {

// A type's position in this list is its air type number, since the list is selected and read by
// position. The order must therefore follow the type codes.
const char *const AirTypeTexts[AIR_TYPES] = {
    "F   fighter",   "HF heavy fighter", "B   bomber",          "A   attack",          "D   dive bomber",
    "HB heavy bomber", "T   transport",  "HT heavy transport", "GT glider transport", "GHT heavy glider transport",
};

// As with the types, a position here is the capability code. UpdatePreview compares that position
// with CAP_CARRIER and CAP_LOW_ALTITUDE.
const char *const CodeTexts[CAP_CODES] = {
    "None",       "L low altitude",  "T antitank", "C carrier capable",       "F floatplane", "S anti-ship",
    "M anti-ship missiles", "V torpedo", "B precision bomber", "I dedicated interceptor", "X fragile",
    "Z V-1 carrier",
};

using RecordText255 = char (MyAddAirUnitRecord::*)[255];
using RecordFlag = int MyAddAirUnitRecord::*;

// The text fields and check boxes with their record fields, in the order
// the fill and the store go through them.
const struct {
    int id;
    RecordText255 field;
} AirTexts[] = {
    {ID_AIR_ATTACK, &MyAddAirUnitRecord::attack},       {ID_AIR_DEFENCE, &MyAddAirUnitRecord::defence},
    {ID_AIR_RANGE, &MyAddAirUnitRecord::range},         {ID_AIR_STRATEGIC, &MyAddAirUnitRecord::strategic},
    {ID_AIR_TACTICAL, &MyAddAirUnitRecord::tactical},   {ID_AIR_MODEL, &MyAddAirUnitRecord::model},
    {ID_AIR_MP_LEFT, &MyAddAirUnitRecord::mpLeft},
};

// Check boxes map to int fields that hold 1 when ticked and 0 when not.
const struct {
    int id;
    RecordFlag field;
} AirBoxes[] = {
    {ID_AIR_JET, &MyAddAirUnitRecord::jet},           {ID_AIR_NIGHT, &MyAddAirUnitRecord::night},
    {ID_AIR_ROCKET, &MyAddAirUnitRecord::rocket},     {ID_AIR_ABORTED, &MyAddAirUnitRecord::aborted},
    {ID_AIR_INOPERATIVE, &MyAddAirUnitRecord::inoperative}, {ID_AIR_CARRIER, &MyAddAirUnitRecord::carrier},
    {ID_AIR_LOW_ALTITUDE, &MyAddAirUnitRecord::lowAltitude},
};

// The pixel border put around every field, box and group in this dialog.
const int AirBorder = 5;

// Strengths up to 15, range up to 254, movement points up to 255.
void AddAirField(wxWindow *parent, wxSizer *grid, const char *label, int id, const char *longest = "255") {
    // The field is made as wide as `longest`. The default fits any three-digit number, and the
    // model field passes a sample name instead.
    AddFittedGridField(parent, grid, label, id, longest, AirBorder);
}

void AddAirBox(wxWindow *parent, wxSizer *sizer, const char *label, int id) {
    sizer->Add(new wxCheckBox(parent, id, label), 0, wxALL, AirBorder);
}

// A list shows the entry at `pos`, or none when the list has no such entry.
void SelectPosition(wxChoice *list, int pos) {
    // A negative position, or one past the end, clears the selection. With 3 entries, for example,
    // 3 shows nothing chosen.
    list->SetSelection(pos >= 0 && pos < (int)list->GetCount() ? pos : wxNOT_FOUND);
}

// The list's position, or `kept` when nothing is chosen.
int PositionOr(const wxChoice *list, int kept) {
    const int pos = list->GetSelection();
    // Lets a caller fall back to the value it already holds when the user has left a list empty.
    return pos == wxNOT_FOUND ? kept : pos;
}

}  // namespace

// Clamps typed strength to 0..15, so 20 becomes 15 and -3 becomes 0.
int AirStrengthValue(int typed) { return std::clamp(typed, 0, 15); }
// Clamps range to one below AIR_RANGE_NOT_SET, so that value is never produced from typed input.
int AirRangeValue(int typed) { return std::clamp(typed, 0, AIR_RANGE_NOT_SET - 1); }
int AirMPValue(int typed) { return std::clamp(typed, 0, 255); }

// Only one special capability is kept. With night and jet both ticked, the result is
// AIR_SPECIAL_NIGHT.
int AirSpecialOf(int night, int jet, int rocket) {
    if (night)
        return AIR_SPECIAL_NIGHT;
    if (jet)
        return AIR_SPECIAL_JET;
    if (rocket)
        return AIR_SPECIAL_ROCKET;
    return AIR_SPECIAL_NONE;
}

// Every box, field and list change only refreshes the preview. Nothing reaches the record before
// StoreValues.
wxBEGIN_EVENT_TABLE(MyAddAirUnit, wxDialog)
    EVT_INIT_DIALOG(MyAddAirUnit::OnInitDialog)
    EVT_CHECKBOX(ID_AIR_JET, MyAddAirUnit::OnJetPropelled)
    EVT_CHECKBOX(ID_AIR_NIGHT, MyAddAirUnit::OnNightCapable)
    EVT_CHECKBOX(ID_AIR_ROCKET, MyAddAirUnit::OnRocketPropelled)
    EVT_CHECKBOX(ID_AIR_ABORTED, MyAddAirUnit::OnAborted)
    EVT_CHECKBOX(ID_AIR_INOPERATIVE, MyAddAirUnit::OnInoperative)
    EVT_CHECKBOX(ID_AIR_CARRIER, MyAddAirUnit::OnCarrierCapable)
    EVT_CHECKBOX(ID_AIR_LOW_ALTITUDE, MyAddAirUnit::OnLowAltitude)
    EVT_TEXT(ID_AIR_ATTACK, MyAddAirUnit::OnAirAttackChanged)
    EVT_TEXT(ID_AIR_DEFENCE, MyAddAirUnit::OnAirDefenceChanged)
    EVT_TEXT(ID_AIR_RANGE, MyAddAirUnit::OnRangeChanged)
    EVT_TEXT(ID_AIR_STRATEGIC, MyAddAirUnit::OnStrategicBombingChanged)
    EVT_TEXT(ID_AIR_TACTICAL, MyAddAirUnit::OnTacticalBombingChanged)
    EVT_TEXT(ID_AIR_MODEL, MyAddAirUnit::OnModelChanged)
    EVT_CHOICE(ID_AIR_CODE, MyAddAirUnit::OnCodeSelected)
    EVT_CHOICE(ID_AIR_TYPE, MyAddAirUnit::OnTypeSelected)
    EVT_CHOICE(ID_AIR_NATIONALITY, MyAddAirUnit::OnNationalitySelected)
wxEND_EVENT_TABLE()

MyAddAirUnit::MyAddAirUnit(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Air Unit Properties") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *row = new wxBoxSizer(wxHORIZONTAL);

    // Controls inside a static box sizer are parented to its static box, not to the dialog.
    auto *properties = new wxStaticBoxSizer(wxVERTICAL, this, "Properties");
    wxWindow *inProperties = properties->GetStaticBox();
    // The nationality list stays empty here; FillNationalities fills it at each init.
    properties->Add(new wxChoice(inProperties, ID_AIR_NATIONALITY), 0, wxEXPAND | wxALL, AirBorder);
    auto *values = new wxFlexGridSizer(2);
    AddGridLabel(inProperties, values, "Preview", AirBorder);
    // The preview is painted from its picture in this cell's paint handler.
    previewCell = new wxWindow(inProperties, wxID_ANY, wxDefaultPosition, wxSize(28, 27), 0, "preview");
    // With the paint background style, wx does not erase the cell, so the paint handler owns every
    // pixel of it.
    previewCell->SetBackgroundStyle(wxBG_STYLE_PAINT);
    previewCell->Bind(wxEVT_PAINT, &MyAddAirUnit::OnPaint, this);
    values->Add(previewCell, 0, wxALL, 8);
    AddAirField(inProperties, values, "Model", ID_AIR_MODEL, "Me410B-2/U");
    AddAirField(inProperties, values, "Air attack", ID_AIR_ATTACK);
    AddAirField(inProperties, values, "Air defence", ID_AIR_DEFENCE);
    AddAirField(inProperties, values, "Range", ID_AIR_RANGE);
    AddAirField(inProperties, values, "Tactical bombing", ID_AIR_TACTICAL);
    AddAirField(inProperties, values, "Strategic bombing", ID_AIR_STRATEGIC);
    properties->Add(values);
    row->Add(properties, 0, wxALL, AirBorder);

    auto *right = new wxBoxSizer(wxVERTICAL);
    auto *typeBox = new wxStaticBoxSizer(wxVERTICAL, this, "Type");
    wxWindow *inType = typeBox->GetStaticBox();
    auto *types = new wxFlexGridSizer(2);
    AddGridList(inType, types, "Type", ID_AIR_TYPE, wxDefaultCoord, AirBorder);
    AddGridList(inType, types, "Code", ID_AIR_CODE, wxDefaultCoord, AirBorder);
    // Empty first-column cells put each check box in the second column of the two-column grid,
    // under the lists.
    types->AddSpacer(0);
    AddAirBox(inType, types, "'C' (Carrier capable)", ID_AIR_CARRIER);
    types->AddSpacer(0);
    AddAirBox(inType, types, "'L' (Low altitude)", ID_AIR_LOW_ALTITUDE);
    typeBox->Add(types);
    right->Add(typeBox, 0, wxEXPAND | wxALL, AirBorder);

    auto *specialBox = new wxStaticBoxSizer(wxVERTICAL, this, "Special capabilities");
    AddAirBox(specialBox->GetStaticBox(), specialBox, "Night capable", ID_AIR_NIGHT);
    AddAirBox(specialBox->GetStaticBox(), specialBox, "Jet propelled", ID_AIR_JET);
    AddAirBox(specialBox->GetStaticBox(), specialBox, "Rocket propelled", ID_AIR_ROCKET);
    right->Add(specialBox, 0, wxEXPAND | wxALL, AirBorder);

    auto *statusBox = new wxStaticBoxSizer(wxVERTICAL, this, "Status");
    wxWindow *inStatus = statusBox->GetStaticBox();
    AddAirBox(inStatus, statusBox, "Inoperative", ID_AIR_INOPERATIVE);
    AddAirBox(inStatus, statusBox, "Aborted", ID_AIR_ABORTED);
    auto *mpRow = new wxBoxSizer(wxHORIZONTAL);
    AddAirField(inStatus, mpRow, "MP's left", ID_AIR_MP_LEFT);
    statusBox->Add(mpRow);
    right->Add(statusBox, 0, wxEXPAND | wxALL, AirBorder);
    row->Add(right);
    top->Add(row);

    // The OK and Cancel row is added last, OK is made the default button, and the sizer is then
    // set and fitted.
    AddButtonRow(this, top);
    MakeOKDefault(this);
    FinishDialogLayout(this, top);
}

// DialogActive is set at the end of OnInitDialog and is cleared only here.
MyAddAirUnit::~MyAddAirUnit() { DialogActive = 0; }

// FindWindow searches the dialog's descendants, so controls parented to the static boxes are
// found. The cast yields nullptr when the id names another kind of window.
wxTextCtrl *MyAddAirUnit::GetField(int id) const { return dynamic_cast<wxTextCtrl *>(FindWindow(id)); }
wxCheckBox *MyAddAirUnit::GetBox(int id) const { return dynamic_cast<wxCheckBox *>(FindWindow(id)); }
wxChoice *MyAddAirUnit::GetList(int id) const { return dynamic_cast<wxChoice *>(FindWindow(id)); }

void MyAddAirUnit::OnInitDialog(wxInitDialogEvent &) {
    // The controls are filled before the refit, so the dialog is sized to their contents.
    // DialogActive is set only once both are done.
    FillControls();
    RefitDialog(this);
    DialogActive = 1;
}

// The list holds indices of the side's nationalities that NationalityOffered accepts under
// GameUnits and NationalityFilter. After KeepNationality, the preset nationality is added even if
// the filter drops it. The indices are then sorted by sub-type name.
void MyAddAirUnit::FillNationalities() {
    std::vector<int> indices;
    for (int i = 0; i < AirNationalitiesInUse(side); ++i)
        if (NationalityOffered(GetAirSubType(side, i).groupMask, GameUnits, NationalityFilter))
            indices.push_back(i);
    if (keepNationality)
        AddOwnNationality(indices, nationality);
    const NationalityName nameAt = [this](int i) { return GetAirSubType(side, i).name; };
    SortByName(indices, nameAt);
    wxChoice *list = GetList(ID_AIR_NATIONALITY);
    FillNationalityList(list, indices, nameAt);
    // The first entry is selected before the preset nationality is looked up, so the list starts
    // from a choice.
    SelectPosition(list, 0);
    SelectNationality(list, nationality);
}

void MyAddAirUnit::FillControls() {
    FillNationalities();
    wxChoice *types = GetList(ID_AIR_TYPE), *codes = GetList(ID_AIR_CODE);
    // The type and code lists are built only on the first fill. Later fills just reselect airType
    // and capabilityCode.
    if (firstFill) {
        types->Clear();
        for (const char *text : AirTypeTexts)
            types->Append(text);
        codes->Clear();
        for (const char *text : CodeTexts)
            codes->Append(text);
        firstFill = false;
    }
    SelectPosition(types, airType);
    SelectPosition(codes, capabilityCode);
    // Non-zero record flags tick their boxes. The texts go in as stored, numbers included, with no
    // clamping.
    for (const auto &b : AirBoxes)
        GetBox(b.id)->SetValue(MyAddAirUnitData.*b.field != 0);
    for (const auto &t : AirTexts)
        GetField(t.id)->SetValue(RecordText(MyAddAirUnitData.*t.field));
    // The preview is switched on only after all fields are set, and is then drawn once from the
    // finished controls.
    previewOff = false;
    UpdatePreview();
}

void MyAddAirUnit::UpdatePreview() {
    // Filling the fields fires their handlers: the preview waits until the
    // fill is done.
    if (previewOff)
        return;
    // The preview is built from the live controls, not from the record. A negative nationality
    // (nothing selected) is drawn as nationality 0, and an empty type or code list falls back to
    // the stored value.
    const int nat = SelectedNationality(GetList(ID_AIR_NATIONALITY));
    const int code = PositionOr(GetList(ID_AIR_CODE), capabilityCode);
    auto ticked = [this](int id) { return GetBox(id)->GetValue() ? 1 : 0; };
    auto number = [this](int id) { return RecordNumber(GetField(id)->GetValue()); };
    preview.SetSide(side);
    preview.SetNationality(nat < 0 ? 0 : nat);
    preview.SetSpecialCapability(AirSpecialOf(ticked(ID_AIR_NIGHT), ticked(ID_AIR_JET), ticked(ID_AIR_ROCKET)));
    preview.SetAborted(ticked(ID_AIR_ABORTED));
    preview.SetOperative(!ticked(ID_AIR_INOPERATIVE));
    // A ticked box sets the flag only when the chosen code is not CAP_CARRIER. With that code
    // chosen, the flag is cleared even though the box is ticked.
    if (ticked(ID_AIR_CARRIER) && code != CAP_CARRIER)
        preview.SetFlag(AF_CARRIER);
    else
        preview.ClearFlag(AF_CARRIER);
    // The low-altitude box follows the same rule against CAP_LOW_ALTITUDE.
    if (ticked(ID_AIR_LOW_ALTITUDE) && code != CAP_LOW_ALTITUDE)
        preview.SetFlag(AF_LOW_ALTITUDE);
    else
        preview.ClearFlag(AF_LOW_ALTITUDE);
    // Typed values are clamped only for drawing. An attack of "99" is drawn as 15 while the field
    // keeps "99".
    preview.SetAttack(AirStrengthValue(number(ID_AIR_ATTACK)));
    preview.SetDefense(AirStrengthValue(number(ID_AIR_DEFENCE)));
    preview.SetRange(AirRangeValue(number(ID_AIR_RANGE)));
    preview.SetStrategicBombing(AirStrengthValue(number(ID_AIR_STRATEGIC)));
    preview.SetTacticalBombing(AirStrengthValue(number(ID_AIR_TACTICAL)));
    // The model text is copied into a buffer of AIR_NAME_LEN characters plus the terminator before
    // it names the preview.
    char model[AIR_NAME_LEN + 1];
    StoreRecordText(model, GetField(ID_AIR_MODEL)->GetValue());
    preview.SetName(model);
    preview.SetAirType(PositionOr(GetList(ID_AIR_TYPE), airType));
    preview.SetCapabilityCode(code);
    RedrawPreview();
}

// Refresh only queues a repaint without erasing, and OnPaint does the drawing later.
void MyAddAirUnit::RedrawPreview() { previewCell->Refresh(false); }

void MyAddAirUnit::DrawPreview(wxDC &dc) {
    if (previewOff)
        return;
    // Each paint starts from a fresh white 28 by 27 canvas, draws the preview group at scale 1,
    // and copies the whole canvas to the cell.
    previewPicture.Create(28, 27, HX_WHITE);
    preview.Draw(&previewPicture, 0, 0, 1);
    previewPicture.CopyTo(dc, 0, 0, 0, 0, 28, 27);
}

void MyAddAirUnit::OnPaint(wxPaintEvent &) {
    // The wxPaintDC is created on every paint, even when DrawPreview draws nothing, as wx paint
    // handlers require.
    wxPaintDC dc(previewCell);
    DrawPreview(dc);
}

void MyAddAirUnit::OnJetPropelled(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnNightCapable(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnRocketPropelled(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnAborted(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnInoperative(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnCarrierCapable(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnLowAltitude(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnAirAttackChanged(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnAirDefenceChanged(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnRangeChanged(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnStrategicBombingChanged(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnTacticalBombingChanged(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnModelChanged(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnCodeSelected(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnTypeSelected(wxCommandEvent &) { UpdatePreview(); }
void MyAddAirUnit::OnNationalitySelected(wxCommandEvent &) { UpdatePreview(); }

void MyAddAirUnit::StoreValues() {
    // Nationality is taken through ChosenNationality. The boxes are stored as 1 or 0, and the
    // texts as typed, with no clamping. Type and code keep their previous values when their list
    // has nothing selected.
    nationality = ChosenNationality(GetList(ID_AIR_NATIONALITY));
    for (const auto &b : AirBoxes)
        MyAddAirUnitData.*b.field = GetBox(b.id)->GetValue() ? 1 : 0;
    for (const auto &t : AirTexts)
        StoreRecordText(MyAddAirUnitData.*t.field, GetField(t.id)->GetValue());
    airType = PositionOr(GetList(ID_AIR_TYPE), airType);
    capabilityCode = PositionOr(GetList(ID_AIR_CODE), capabilityCode);
}
