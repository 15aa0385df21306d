// The unit properties dialog: its controls and layout, filling them from the
// record and storing them back.
#include "dialogs/unitdlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/appstate.h"
#include "model/gamestate.h"
#include "model/nationalities.h"
#include "model/rulevalues.h"
#include "model/unittypes.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

// The single transfer record shared with the opener: FillControls reads every field of it into the
// controls and StoreValues writes every field back.
MyUnitDlgRecord MyUnitDlgData;

// Window names for the four controls created with wxID_ANY (the id field, MP left, "Has ZOC" and
// "Is cadre"), so they can be found by name rather than by id.
const char *const UnitDlgIdFieldName = "id";
const char *const UnitDlgMPLeftName = "mpleft";
const char *const UnitDlgHasZOCName = "haszoc";
const char *const UnitDlgIsCadreName = "iscadre";

// BuildControls appends these in array order, so a list position equals its index here, and
// StoreValues stores that position as r.size.
const char *const UnitSizeNames[15] = {"No size",
                                       "Divsion HQ",
                                       "Corps HQ",
                                       "Army HQ",
                                       "Company",
                                       "Battalion grouping",
                                       "Battalion",
                                       "Regimental grouping",
                                       "Regiment",
                                       "Brigade grouping",
                                       "Brigade",
                                       "Divisional grouping",
                                       "Division",
                                       "Corps",
                                       "Army"};

namespace {

// FillControls writes entry i as i/2 and a half, so the 15 entries run from "0.0" to "7.0". A list
// position is therefore the RE in half REs, the unit reChoice holds.
const int UNIT_RE_ENTRIES = 15;

// The widest texts of the number fields (strengths up to 255) and of the id.
const char *const UnitDlgWidestNumber = "255";
const char *const UnitDlgWidestId = "Pz.Lehr/90";
// Bounds the preset unitSize in StoreValues before it is used as a size code.
const int UNIT_SIZE_ENTRIES = 15;

// Reads the bytes as ISO-8859-1, so each byte becomes exactly one character. ChosenListText
// converts back the same way, so model names round-trip byte for byte. A null pointer becomes an
// empty text.
wxString UnitListText(const char *text) { return wxString(text ? text : "", wxConvISO8859_1); }

// Fills an unsorted list with the names sorted ignoring case, equal names
// in the order they were given.
void FillSortedNames(wxChoice *list, std::vector<const char *> names) {
    // The vector is taken by value, so only this copy is reordered. The stable sort keeps names
    // that compare equal in their given order, which decides which of them SelectNamed finds first
    // or last.
    std::stable_sort(names.begin(), names.end(),
                     [](const char *a, const char *b) { return CompareNoCaseBytes(a, b) < 0; });
    // Also drops the placeholder entry BuildControls put in the list.
    list->Clear();
    for (const char *name : names)
        list->Append(UnitListText(name));
}

// Selects the last entry showing the name, else the first entry; an empty
// list stays without selection.
void SelectNamed(wxChoice *list, const std::string &name, bool last) {
    if (list->IsEmpty())
        return;
    // Starting at 0 makes an unlisted name select the first entry. With last set, the loop runs on
    // so the last match wins: in "A", "B", "B" a search for "B" gives 2, or 1 without last.
    int found = 0;
    const wxString want = UnitListText(name.c_str());
    for (int i = 0; i < (int)list->GetCount(); ++i) {
        if (list->GetString(i) == want) {
            found = i;
            if (!last)
                break;
        }
    }
    list->SetSelection(found);
}

// A list position if it names an entry, else no selection.
template <class List> void SelectListPosition(List *list, int pos) {
    // Negative or too large positions clear the selection; position 15 in the 15-entry size list
    // selects nothing.
    list->SetSelection(pos >= 0 && pos < (int)list->GetCount() ? pos : wxNOT_FOUND);
}

// The axis player uses row 0 of SubTypes, any other player row 1.
int UnitNationalitySide() { return CurrentPlayer == SIDE_AXIS ? 0 : 1; }

std::string ChosenListText(const wxChoice *list) {
    const wxCharBuffer bytes = list->GetStringSelection().mb_str(wxConvISO8859_1);
    // A null buffer gives an empty string, which callers treat as no selection.
    return bytes.data() ? std::string(bytes.data()) : std::string();
}

}  // namespace

int UnitFieldNumber(const wxString &text) { return RecordNumber(text.Left(20)); }

// Only builds the controls; they are filled when the init event reaches OnInitDialog.
MyUnitDlg::MyUnitDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Unit Properties") { BuildControls(); }

// DialogActive is 1 only from the end of OnInitDialog until the dialog is destroyed.
MyUnitDlg::~MyUnitDlg() { DialogActive = 0; }

void MyUnitDlg::BuildControls() {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *upper = new wxBoxSizer(wxHORIZONTAL);

    // Left column: the lists, the id row with the previews' space, "Stats".
    auto *left = new wxBoxSizer(wxVERTICAL);
    // The lists are as wide as their longest name once the init handler has
    // filled them and fitted the dialog again.
    typeList = new wxChoice(this, ID_UD_TYPE);
    // A placeholder that gives the list a size for the first layout; FillSortedNames clears it.
    typeList->Append("Infantry");
    left->Add(typeList, 0, wxEXPAND | wxALL, 3);
    nationalityList = new wxChoice(this, ID_UD_NATIONALITY);
    nationalityList->Append("Nationality");
    left->Add(nationalityList, 0, wxEXPAND | wxALL, 3);

    auto *idRow = new wxBoxSizer(wxHORIZONTAL);
    idRow->Add(new wxStaticText(this, wxID_ANY, "Id:"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 3);
    idField = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                             UnitDlgIdFieldName);
    FitFieldTo(idField, UnitDlgWidestId);
    idRow->Add(idField, 0, wxALL | wxALIGN_TOP, 3);
    // The sizer item is kept so GetPreviewRect can read where layout placed this 76 by 30 space.
    previewSpace = idRow->Add(PREVIEW_WIDTH, PREVIEW_HEIGHT, 0, wxTOP | wxLEFT | wxALIGN_TOP, 3);
    left->Add(idRow, 0);

    auto *stats = new wxStaticBoxSizer(wxVERTICAL, this, "Stats");
    // Controls inside a static box sizer are created as children of its box.
    wxWindow *sb = stats->GetStaticBox();
    // 5 rows of 4 cells filled row by row, with 2 pixel row gaps and 4 pixel column gaps. The
    // order of the calls below sets every cell's place.
    auto *grid = new wxFlexGridSizer(5, 4, 2, 4);
    auto label = [&](const char *text) {
        grid->Add(new wxStaticText(sb, wxID_ANY, text), 0, wxALIGN_CENTRE_VERTICAL);
    };
    auto field = [&](int id, const char *name = wxTextCtrlNameStr) {
        auto *f = new wxTextCtrl(sb, id, "", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
        FitFieldTo(f, UnitDlgWidestNumber);
        grid->Add(f, 0);
        return f;
    };
    // A zero spacer fills one cell so the cells after it keep their columns.
    auto empty = [&] { grid->AddSpacer(0); };
    empty();
    label("Full");
    label("Cadre");
    empty();
    label("Attack strength");
    attack = field(ID_UD_ATTACK);
    cadreAttack = field(ID_UD_CADREATTACK);
    empty();
    label("Defense strength");
    defence = field(ID_UD_DEFENCE);
    cadreDefence = field(ID_UD_CADREDEFENCE);
    // Row 3, column 4: this label sits right above mpLeft, which ends row 4 in the same column.
    label("MP left");
    label("Movement Pts");
    movement = field(ID_UD_MOVEMENT);
    cadreMovement = field(ID_UD_CADREMOVEMENT);
    // The only field in the grid with its own window name and no control id.
    mpLeft = field(wxID_ANY, UnitDlgMPLeftName);
    label("AntiAircraft");
    aa = field(ID_UD_AA);
    cadreAA = field(ID_UD_CADREAA);
    empty();
    stats->Add(grid, 0, wxALL, 3);
    left->Add(stats, 0, wxALL, 3);
    upper->Add(left, 0);

    // Right column: "Size" with its list and the RE's row.
    auto *size = new wxStaticBoxSizer(wxVERTICAL, this, "Size");
    wxWindow *zb = size->GetStaticBox();
    // A single-selection list that shows a scrollbar only when the entries overflow.
    sizeList = new wxListBox(zb, ID_UD_SIZE, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                             wxLB_SINGLE | wxLB_NEEDED_SB);
    for (const char *name : UnitSizeNames)
        sizeList->Append(name);
    size->Add(sizeList, 0, wxALL, 3);
    auto *reRow = new wxBoxSizer(wxHORIZONTAL);
    reRow->Add(new wxStaticText(zb, wxID_ANY, "RE's"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 3);
    reList = new wxChoice(zb, ID_UD_RE);
    reList->Append("0.0");
    reRow->Add(reList, 0, wxALL, 3);
    size->Add(reRow, 0);
    upper->Add(size, 0, wxALL, 3);
    top->Add(upper, 0);

    auto *attributes = new wxStaticBoxSizer(wxHORIZONTAL, this, "Attributes");
    wxWindow *ab = attributes->GetStaticBox();
    wxBoxSizer *column = nullptr;
    // Proportion 1 lets the three columns share the box width equally.
    auto newColumn = [&] {
        column = new wxBoxSizer(wxVERTICAL);
        attributes->Add(column, 1, wxALL, 3);
    };
    // Also used for "Isolated" in the supply box, hence the parent and sizer arguments.
    auto box = [&](wxWindow *parent, wxSizer *sizer, int id, const char *text,
                   const char *name = wxCheckBoxNameStr) {
        auto *b = new wxCheckBox(parent, id, text, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
        sizer->Add(b, 0, wxALL, 2);
        return b;
    };
    newColumn();
    motorized = box(ab, column, ID_UD_MOTORIZED, "Motorized");
    selfSupported = box(ab, column, ID_UD_SELFSUPPORTED, "Self supported");
    unsupported = box(ab, column, ID_UD_UNSUPPORTED, "Unsupported");
    // FillControls always disables this box, so the user can't change it.
    hasZOC = box(ab, column, wxID_ANY, "Has ZOC", UnitDlgHasZOCName);
    newColumn();
    hasCadre = box(ab, column, ID_UD_HASCADRE, "Has cadre");
    isCadre = box(ab, column, wxID_ANY, "Is cadre", UnitDlgIsCadreName);
    cadreUnsupported = box(ab, column, ID_UD_CADREUNSUPPORTED, "Cadre unsupported");
    newColumn();
    railOnly = box(ab, column, ID_UD_RAILONLY, "Rail only");
    mountain = box(ab, column, ID_UD_MOUNTAIN, "Mountain");
    training = box(ab, column, ID_UD_TRAINING, "Training");
    replReserve = box(ab, column, ID_UD_REPLRESERVE, "Repl/Reserve");
    top->Add(attributes, 0, wxEXPAND | wxALL, 3);

    auto *supply = new wxStaticBoxSizer(wxHORIZONTAL, this, "Supply status");
    wxWindow *pb = supply->GetStaticBox();
    auto *radios = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP starts the group and the next two buttons join it, so exactly one of the three is
    // on at any time.
    regularSupply = new wxRadioButton(pb, ID_UD_REGULARSUPPLY, "In regular supply", wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP);
    radios->Add(regularSupply, 0, wxALL, 2);
    specialSupply = new wxRadioButton(pb, ID_UD_SPECIALSUPPLY, "In special supply");
    radios->Add(specialSupply, 0, wxALL, 2);
    outOfSupply = new wxRadioButton(pb, ID_UD_OUTOFSUPPLY, "Out of supply");
    radios->Add(outOfSupply, 0, wxALL, 2);
    supply->Add(radios, 1, wxALL, 3);
    auto *isolation = new wxBoxSizer(wxVERTICAL);
    isolated = box(pb, isolation, ID_UD_ISOLATED, "Isolated");
    auto *turnRow = new wxBoxSizer(wxHORIZONTAL);
    turnRow->Add(new wxStaticText(pb, wxID_ANY, "Out of supply turn:"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 2);
    oosTurn = new wxTextCtrl(pb, ID_UD_OOSTURN);
    FitFieldTo(oosTurn, UnitDlgWidestNumber);
    turnRow->Add(oosTurn, 0, wxALL, 2);
    isolation->Add(turnRow, 0);
    supply->Add(isolation, 1, wxALL, 3);
    top->Add(supply, 0, wxEXPAND | wxALL, 3);

    AddButtonRow(this, top);
    // The cast yields null when no window has wxID_OK or it isn't a button; otherwise OK becomes
    // the default button for Enter.
    if (auto *ok = dynamic_cast<wxButton *>(FindWindow(wxID_OK)))
        ok->SetDefault();
    FinishDialogLayout(this, top);
    // Places the controls now, so the previews' space is known before the
    // dialog is first shown.
    Layout();
}

wxRect MyUnitDlg::GetPreviewRect() const {
    // Beside the id field, level with its top.
    const wxRect space = previewSpace->GetRect();
    // Correct only after Layout has placed the sizer item, which BuildControls does. The y comes
    // from the id field, whose top the space is aligned with.
    return wxRect(space.x, idField->GetPosition().y, PREVIEW_WIDTH, PREVIEW_HEIGHT);
}

// A null name is kept as empty, which matches no list entry, so the first entry is selected.
void MyUnitDlg::SetTypeName(const char *name) { typeName = name ? name : ""; }
void MyUnitDlg::SetNationalityName(const char *name) { nationalityName = name ? name : ""; }

void MyUnitDlg::SetUnitChoices(int type, int nationality, int size) {
    unitType = type;
    unitNationality = nationality;
    unitSize = size;
}

// FillControls must run first so the refit sizes the dialog to the filled lists. The previews are
// drawn from the filled controls. DialogActive is set only once all this is done.
void MyUnitDlg::OnInitDialog(wxInitDialogEvent &) {
    FillControls();
    RefitDialog(this);
    UpdatePreview();
    DialogActive = 1;
}

void MyUnitDlg::FillTypeList() {
    std::vector<const char *> names;
    bool ownListed = false;
    // Lists only the types the rules offer that have a name; ownListed records whether the unit's
    // own index was among them.
    for (int t = 0; t < UNIT_TYPE_COUNT; ++t) {
        if (UnitTypeOffered(t, UnitTypeFlags) && UnitTypes[t].name[0]) {
            names.push_back(UnitTypes[t].name);
            ownListed = ownListed || t == unitType;
        }
    }
    // A unit keeps the type it has, even one the rules no longer offer.
    if (!ownListed && unitType >= 0 && *GetUnitType(unitType).name)
        names.push_back(GetUnitType(unitType).name);
    FillSortedNames(typeList, names);
    // Searches from the end: when another offered type shares the name of the appended own type,
    // the stable sort leaves the own one later, so it is selected.
    SelectNamed(typeList, typeName, true);
}

void MyUnitDlg::FillNationalityList() {
    const int side = UnitNationalitySide();
    std::vector<const char *> names;
    bool ownListed = false;
    // ownListed compares by name, not index, so a different nationality with the same long name
    // counts as the unit's own.
    for (int n = 0; n < GroundNationalitiesInUse(side); ++n) {
        const SubType &st = SubTypes[side][n];
        if (st.longName[0] && NationalityOffered(st.groupMask, GameUnits, NationalityFilter)) {
            names.push_back(st.longName);
            ownListed = ownListed || nationalityName == st.longName;
        }
    }
    // c_str stays valid because nationalityName is not changed while the list is filled.
    if (!ownListed && unitNationality >= 0 && !nationalityName.empty())
        names.push_back(nationalityName.c_str());
    FillSortedNames(nationalityList, names);
    // The first entry with the name is selected, unlike the type list, which takes the last.
    SelectNamed(nationalityList, nationalityName, false);
}

int MyUnitDlg::GetSelectedType() {
    const std::string chosen = ChosenListText(typeList);
    // While the own type's name is shown, its index wins even over another type with the same
    // name.
    if (unitType >= 0 && chosen == GetUnitType(unitType).name)
        return unitType;
    // An empty list names nothing, though unused entries have empty names.
    int found = -1;
    if (chosen.empty())
        return found;
    // No early break, so with duplicate names the highest index wins; a name not found gives -1.
    for (int t = 0; t < UNIT_TYPE_COUNT; ++t)
        if (chosen == UnitTypes[t].name)
            found = t;
    return found;
}

int MyUnitDlg::NationalityOfList(int fallback) {
    const std::string chosen = ChosenListText(nationalityList);
    // The unit's own nationality while its name is shown, even where two
    // entries share it.
    if (unitNationality >= 0 && chosen == nationalityName)
        return unitNationality;
    // A chosen name that matches no nationality leaves the fallback, just as an empty selection
    // does.
    const int side = UnitNationalitySide();
    int found = fallback;
    if (chosen.empty())
        return found;
    for (int n = 0; n < GroundNationalitiesInUse(side); ++n)
        if (chosen == SubTypes[side][n].longName)
            found = n;
    return found;
}

int MyUnitDlg::GetSelectedNationality() { return NationalityOfList(0); }

void MyUnitDlg::FillControls() {
    FillTypeList();
    FillNationalityList();
    // Reset until StoreValues sets the nationality chosen on OK.
    chosenNationality = 0;
    // Passing the preset as fallback keeps it when the list names nothing it can match.
    previewNationality = NationalityOfList(previewNationality);

    reList->Clear();
    for (int i = 0; i < UNIT_RE_ENTRIES; ++i) {
        char text[16];
        // i = 3 gives "1.5" and i = 14 gives "7.0".
        std::snprintf(text, sizeof text, "%d.%d", i / 2, 5 * (i % 2));
        reList->Append(text);
    }

    // ChangeValue: the fill must not run the suggestions of the handlers.
    const MyUnitDlgRecord &r = MyUnitDlgData;
    const std::pair<wxTextCtrl *, const char *> texts[] = {
        {attack, r.attack},   {cadreAttack, r.cadreAttack}, {defence, r.defence}, {cadreDefence, r.cadreDefence},
        {aa, r.aa},           {movement, r.movement},       {mpLeft, r.mpLeft},   {idField, r.id},
        {oosTurn, r.oosTurn}, {cadreAA, r.cadreAA},         {cadreMovement, r.cadreMovement}};
    for (const auto &t : texts)
        t.first->ChangeValue(RecordText(t.second));

    // Any nonzero record value checks the box.
    const std::pair<wxCheckBox *, int> boxes[] = {
        {hasCadre, r.hasCadre},       {isCadre, r.isCadre},     {motorized, r.motorized},
        {railOnly, r.railOnly},       {selfSupported, r.selfSupported}, {unsupported, r.unsupported},
        {replReserve, r.replReserve}, {training, r.training},   {mountain, r.mountain},
        {hasZOC, r.hasZOC},           {cadreUnsupported, r.cadreUnsupported}};
    for (const auto &b : boxes)
        b.first->SetValue(b.second != 0);

    // An out-of-range r.size leaves no selection, and StoreValues then falls back to the unit's
    // own size.
    SelectListPosition(sizeList, r.size);

    // A radio group always has one button on: without a choice the unit is
    // in regular supply, as the opener reads a record without one.
    if (r.outOfSupply)
        outOfSupply->SetValue(true);
    if (r.specialSupply)
        specialSupply->SetValue(true);
    // Turning a radio on turns the others off, so the last call wins. With out and special both 1
    // and regular 0, special ends on; regular 1 overrides both.
    if (r.regularSupply || (!r.outOfSupply && !r.specialSupply))
        regularSupply->SetValue(true);
    isolated->SetValue(r.isolated != 0);

    // Sets these three enabled on every fill, whatever earlier handlers left.
    hasCadre->Enable();
    unsupported->Enable();
    cadreUnsupported->Enable();
    hasZOC->Disable();
    EnableCadreControls(r.hasCadre != 0);

    // The RE preset from SetRE2 is selected by position; a value outside 0 to 14 leaves no
    // selection.
    SelectListPosition(reList, reChoice);
    // Uses the type the list now names, which may be the unit's own even when the rules no longer
    // offer it.
    EnableREList(GetSelectedType());

    BuildPreviews();
    // previewOff is 1 from construction until the previews have been built here.
    previewOff = 0;
}

void MyUnitDlg::EnableCadreControls(bool on) {
    // The cadre number fields and "Is cadre" follow the "Has cadre" box together.
    for (wxWindow *w : std::initializer_list<wxWindow *>{isCadre, cadreAttack, cadreDefence, cadreMovement, cadreAA})
        w->Enable(on);
}

void MyUnitDlg::EnableREList(int type) {
    const bool transport = type == UT_TRANSPORT || type == UT_TRANSPORT2 || type == UT_TRANSPORT3;
    // Any of the three transport types enables the list, and so does AllowCustomREs for every
    // type.
    reList->Enable(transport || AllowCustomREs != 0);
}

void MyUnitDlg::StoreValues() {
    chosenType = GetSelectedType();
    if (chosenType < 0) {
        wxMessageBox("No type selected, using default!", "HXM", wxOK, nullptr);
        // After the message, the fixed type index 20 is used.
        chosenType = 20;
    }
    // Uses -1 as fallback, not GetSelectedNationality's 0, so an unmatched name can be told apart
    // from nationality 0.
    chosenNationality = NationalityOfList(-1);
    if (chosenNationality < 0) {
        wxMessageBox("No nationality selected, using default!", "HXM", wxOK, nullptr);
        chosenNationality = 0;
    }

    MyUnitDlgRecord &r = MyUnitDlgData;
    StoreRecordText(r.attack, attack->GetValue());
    StoreRecordText(r.cadreAttack, cadreAttack->GetValue());
    StoreRecordText(r.defence, defence->GetValue());
    StoreRecordText(r.cadreDefence, cadreDefence->GetValue());
    StoreRecordText(r.aa, aa->GetValue());
    StoreRecordText(r.movement, movement->GetValue());
    StoreRecordText(r.mpLeft, mpLeft->GetValue());
    StoreRecordText(r.id, idField->GetValue());
    StoreRecordText(r.oosTurn, oosTurn->GetValue());
    StoreRecordText(r.cadreAA, cadreAA->GetValue());
    StoreRecordText(r.cadreMovement, cadreMovement->GetValue());

    // Each GetValue is a bool, so the record gets 0 or 1.
    r.hasCadre = hasCadre->GetValue();
    r.isCadre = isCadre->GetValue();
    r.motorized = motorized->GetValue();
    r.railOnly = railOnly->GetValue();
    r.selfSupported = selfSupported->GetValue();
    r.unsupported = unsupported->GetValue();
    r.replReserve = replReserve->GetValue();
    r.training = training->GetValue();
    r.mountain = mountain->GetValue();
    r.hasZOC = hasZOC->GetValue();
    r.cadreUnsupported = cadreUnsupported->GetValue();

    // Without a selected size the unit keeps its own; a new unit has none.
    const int size = sizeList->GetSelection();
    // With no size selected and unitSize 12, r.size becomes 12; with unitSize 20 or a negative
    // one, it becomes SIZE_NONE.
    r.size = size != wxNOT_FOUND ? size : (unitSize >= 0 && unitSize < UNIT_SIZE_ENTRIES ? unitSize : SIZE_NONE);

    // The radio group guarantees exactly one of these three is 1.
    r.regularSupply = regularSupply->GetValue();
    r.specialSupply = specialSupply->GetValue();
    r.outOfSupply = outOfSupply->GetValue();
    r.isolated = isolated->GetValue();

    // The RE shown is the one the user sees confirmed.
    const int re = reList->GetSelection();
    // GetSelection works on a disabled list too, so its selection is stored even when the type
    // allows no RE choice.
    if (re != wxNOT_FOUND)
        reChoice = re;
}
