// What the unit properties dialog does while the user edits: the suggested
// cadre values and RE, the controls that enable and disable each other, and
// the two preview counters with the side's emblem.
#include "dialogs/unitdlg.h"

#include "art/counterart.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>

// clang-format off
wxBEGIN_EVENT_TABLE(MyUnitDlg, wxDialog)
    EVT_PAINT(MyUnitDlg::OnPaint)
    EVT_INIT_DIALOG(MyUnitDlg::OnInitDialog)
    EVT_CHECKBOX(ID_UD_HASCADRE, MyUnitDlg::OnHasCadre)
    EVT_CHECKBOX(ID_UD_UNSUPPORTED, MyUnitDlg::OnUnsupported)
    EVT_CHECKBOX(ID_UD_SELFSUPPORTED, MyUnitDlg::OnSelfSupported)
    EVT_CHECKBOX(ID_UD_CADREUNSUPPORTED, MyUnitDlg::OnCadreUnsupported)
    EVT_CHECKBOX(ID_UD_MOTORIZED, MyUnitDlg::OnFlagBox)
    EVT_CHECKBOX(ID_UD_RAILONLY, MyUnitDlg::OnFlagBox)
    EVT_CHECKBOX(ID_UD_MOUNTAIN, MyUnitDlg::OnFlagBox)
    EVT_CHECKBOX(ID_UD_REPLRESERVE, MyUnitDlg::OnFlagBox)
    EVT_CHECKBOX(ID_UD_TRAINING, MyUnitDlg::OnFlagBox)
    EVT_CHECKBOX(ID_UD_ISOLATED, MyUnitDlg::OnIsolated)
    EVT_RADIOBUTTON(ID_UD_OUTOFSUPPLY, MyUnitDlg::OnOutOfSupply)
    EVT_RADIOBUTTON(ID_UD_SPECIALSUPPLY, MyUnitDlg::OnSpecialSupply)
    EVT_RADIOBUTTON(ID_UD_REGULARSUPPLY, MyUnitDlg::OnRegularSupply)
    EVT_TEXT(ID_UD_ATTACK, MyUnitDlg::OnAttackChanged)
    EVT_TEXT(ID_UD_DEFENCE, MyUnitDlg::OnDefenseChanged)
    EVT_TEXT(ID_UD_AA, MyUnitDlg::OnAAChanged)
    EVT_TEXT(ID_UD_CADREATTACK, MyUnitDlg::OnCadreAttackChanged)
    EVT_TEXT(ID_UD_CADREDEFENCE, MyUnitDlg::OnCadreDefenseChanged)
    EVT_TEXT(ID_UD_CADREAA, MyUnitDlg::OnCadreAAChanged)
    EVT_TEXT(ID_UD_MOVEMENT, MyUnitDlg::OnMovementChanged)
    EVT_TEXT(ID_UD_CADREMOVEMENT, MyUnitDlg::OnCadreMovementChanged)
    EVT_TEXT(ID_UD_OOSTURN, MyUnitDlg::OnOutOfSupplyTurnChanged)
    EVT_CHOICE(ID_UD_RE, MyUnitDlg::OnRESelected)
    EVT_CHOICE(ID_UD_NATIONALITY, MyUnitDlg::OnNationalitySelected)
    EVT_CHOICE(ID_UD_TYPE, MyUnitDlg::OnTypeSelected)
    EVT_LISTBOX(ID_UD_SIZE, MyUnitDlg::OnSizeSelected)
wxEND_EVENT_TABLE()
// clang-format on

int full2cadre(int v) {
    // Halves a full strength for the suggested cadre strength: 1 to 20 become (v - 1) / 2, so 7
    // gives 3, 8 gives 3 and 20 gives 9. Any other value takes 49 percent, rounded toward zero, so
    // 0 gives 0 and 30 gives 14. The product is formed in long long so that a large v cannot
    // overflow before the division.
    if (v >= 1 && v <= 20)
        return (v - 1) / 2;
    return (int)((long long)v * 49 / 100);
}

// The list index that ApplySize selects in reList for a size. OnRESelected turns an index into RE
// as index * 0.5, so each step is half an RE. Headquarters of all three sizes share HQRE2, and
// each group size shares the value of its plain size. A size not listed here gives 0, which
// selects the list's first entry.
int size2re2(int size) {
    switch (size) {
    case SIZE_DIVISION_HQ:
    case SIZE_CORPS_HQ:
    case SIZE_ARMY_HQ: return HQRE2;
    case SIZE_COMPANY: return CompanyRE2;
    case SIZE_BATTALION_GRP:
    case SIZE_BATTALION: return BattalionRE2;
    case SIZE_REGIMENT_GRP:
    case SIZE_REGIMENT: return RegimentRE2;
    case SIZE_BRIGADE_GRP:
    case SIZE_BRIGADE: return BrigadeRE2;
    case SIZE_DIVISIONAL_GRP: return DivGrpRE2;
    case SIZE_DIVISION: return DivisionRE2;
    case SIZE_CORPS: return CorpsRE2;
    case SIZE_ARMY: return ArmyRE2;
    default: return 0;
    }
}

namespace {

wxString NumberText(int v) { return wxString::Format("%d", v); }

// While the previews are drawn a partisan shows its real strengths; the
// game's own hiding is left as it was.
class PartisansShown {
  public:
    // Copying is deleted so that only one object restores HidePartisans. The value saved here is
    // put back when the object goes out of scope, even if drawing returns early.
    PartisansShown() : saved(HidePartisans) { HidePartisans = 0; }
    ~PartisansShown() { HidePartisans = saved; }
    PartisansShown(const PartisansShown &) = delete;
    PartisansShown &operator=(const PartisansShown &) = delete;

  private:
    int saved;
};

}  // namespace

// Reads a strength field and clamps it to 0 through max. A negative or oversized entry shows as
// the bound on the counters, but the text the user typed is left as it is.
int MyUnitDlg::FieldValue(wxTextCtrl *field, int max) const {
    return std::clamp(UnitFieldNumber(field->GetValue()), 0, max);
}

// Writes the clamped suggestion into the field and returns it for the caller's preview.
// ChangeValue sends no EVT_TEXT, so the field's own handler does not run, and the caller has to
// set the cadre preview itself.
int MyUnitDlg::Suggest(wxTextCtrl *field, int value, int max) {
    const int v = std::clamp(value, 0, max);
    field->ChangeValue(NumberText(v));
    return v;
}

// ---- previews ----

void MyUnitDlg::BuildPreviews() {
    // A negative type means nothing is selected, and then both previews keep the type they had.
    const int type = GetSelectedType();
    ForBothPreviews([&](MyUnit &p) {
        if (type >= 0)
            p.SetType(type);
        p.SetNationality(previewNationality);
        // Any player other than the Axis gives an Allied counter.
        p.SetSide(CurrentPlayer == SIDE_AXIS ? SIDE_AXIS : SIDE_ALLIED);
        p.SetSize(MyUnitDlgData.size);
    });
    fullPreview.SetAttack(FieldValue(attack, UNIT_STRENGTH_MAX));
    fullPreview.SetDefense(FieldValue(defence, UNIT_STRENGTH_MAX));
    fullPreview.SetAA(FieldValue(aa, UNIT_AA_MAX));
    fullPreview.SetMA(FieldValue(movement, UNIT_STRENGTH_MAX));
    cadrePreview.SetCadreAttack(FieldValue(cadreAttack, UNIT_CADRE_MAX));
    cadrePreview.SetCadreDefense(FieldValue(cadreDefence, UNIT_CADRE_MAX));
    cadrePreview.SetCadreAA(FieldValue(cadreAA, UNIT_CADRE_AA_MAX));
    // The cadre counter is given the full movement as well as its own cadre movement.
    cadrePreview.SetMA(FieldValue(movement, UNIT_STRENGTH_MAX));
    cadrePreview.SetCadreMA(FieldValue(cadreMovement, UNIT_CADRE_MAX));

    // Each box and its flag, copied onto both previews. The unsupported and cadre-unsupported
    // boxes are taken exactly as they stand here, unlike the handlers, which also derive one from
    // the other.
    const std::pair<wxCheckBox *, uint32_t> boxes[] = {
        {motorized, UF_MOTORIZED}, {selfSupported, UF_SELF_SUPPORTED}, {unsupported, UF_UNSUPPORTED},
        {cadreUnsupported, UF_CADRE_UNSUPPORTED}, {railOnly, UF_RAIL_ONLY}, {mountain, UF_MOUNTAIN},
        {replReserve, UF_RESERVE}, {training, UF_TRAINING}};
    // The regular button is tested first, then out of supply. Special supply is what is left when
    // neither is checked.
    const int status = regularSupply->GetValue() ? SUPPLY_REGULAR : outOfSupply->GetValue() ? SUPPLY_OUT : SUPPLY_SPECIAL;
    int turns = UnitFieldNumber(oosTurn->GetValue());
    // A negative turn count is written back as "0", so the field and the counters agree.
    // ChangeValue keeps this from re-entering OnOutOfSupplyTurnChanged.
    if (turns < 0) {
        oosTurn->ChangeValue("0");
        turns = 0;
    }
    ForBothPreviews([&](MyUnit &p) {
        for (const auto &b : boxes)
            b.first->GetValue() ? p.SetFlag(b.second) : p.ClearFlag(b.second);
        p.SetSupply(status);
        p.SetOutOfSupplyCount(turns);
        p.SetIsolated(isolated->GetValue());
    });
}

void MyUnitDlg::DrawPreview() {
    wxColour bg = GetBackgroundColour();
    if (!bg.IsOk())
        bg = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // Recreating the canvas fills it with the background colour, which erases whatever counters
    // the last draw left on it.
    previewCanvas.Create(PREVIEW_WIDTH, PREVIEW_HEIGHT, HxColour(bg.Red(), bg.Green(), bg.Blue()));
    // The side at the controls, whatever the side of the unit.
    const HxCanvas *emblem = SymbolBitmap(CurrentPlayer == SIDE_AXIS ? SYM_AXIS : SYM_ALLIED);
    if (emblem && emblem->IsOk())
        previewCanvas.Blit(0, 0, emblem->GetWidth(), emblem->GetHeight(), *emblem, 0, 0);
    // With previewOff set, only the emblem is drawn.
    if (previewOff)
        return;
    // Kept alive to the end of the function, so both counters are drawn with partisans shown.
    PartisansShown shown;
    fullPreview.Draw(&previewCanvas, PREVIEW_FULL_X, 0, 1);
    // Without a cadre its place stays empty, wiping a cadre drawn before.
    if (hasCadre->GetValue()) {
        // Set before every draw, so the second counter always shows as a reduced cadre, whatever
        // flags the handlers gave it.
        cadrePreview.SetFlag(UF_HAS_CADRE | UF_REDUCED);
        cadrePreview.Draw(&previewCanvas, PREVIEW_CADRE_X, 0, 1);
    }
}

void MyUnitDlg::UpdatePreview() {
    DrawPreview();
    // The canvas is redrawn first and the window only invalidates the preview area; OnPaint then
    // copies the new canvas. False skips erasing, since the copy covers the whole area.
    RefreshRect(GetPreviewRect(), false);
}

void MyUnitDlg::OnPaint(wxPaintEvent &) {
    wxPaintDC dc(this);
    // The canvas stays empty until the first DrawPreview, so a paint that arrives before any
    // handler has run builds it here.
    if (!previewCanvas.IsOk())
        DrawPreview();
    const wxRect r = GetPreviewRect();
    previewCanvas.CopyTo(dc, r.x, r.y, 0, 0, PREVIEW_WIDTH, PREVIEW_HEIGHT);
}

// ---- strengths and movement ----

void MyUnitDlg::OnAttackChanged(wxCommandEvent &) {
    const int v = FieldValue(attack, UNIT_STRENGTH_MAX);
    fullPreview.SetAttack(v);
    // A new full attack always overwrites the cadre attack field with its suggestion, replacing
    // any value typed there. For example, attack 7 makes the cadre attack 3.
    cadrePreview.SetCadreAttack(Suggest(cadreAttack, full2cadre(v), UNIT_CADRE_MAX));
    UpdatePreview();
}

void MyUnitDlg::OnDefenseChanged(wxCommandEvent &) {
    const int v = FieldValue(defence, UNIT_STRENGTH_MAX);
    fullPreview.SetDefense(v);
    cadrePreview.SetCadreDefense(Suggest(cadreDefence, full2cadre(v), UNIT_CADRE_MAX));
    UpdatePreview();
}

void MyUnitDlg::OnAAChanged(wxCommandEvent &) {
    const int v = FieldValue(aa, UNIT_AA_MAX);
    fullPreview.SetAA(v);
    // AA follows the same halving as attack but is clamped to the cadre AA limit.
    cadrePreview.SetCadreAA(Suggest(cadreAA, full2cadre(v), UNIT_CADRE_AA_MAX));
    UpdatePreview();
}

void MyUnitDlg::OnCadreAttackChanged(wxCommandEvent &) {
    // A typed cadre value changes only the cadre counter, and it lasts until the matching full
    // field is edited again.
    cadrePreview.SetCadreAttack(FieldValue(cadreAttack, UNIT_CADRE_MAX));
    UpdatePreview();
}

void MyUnitDlg::OnCadreDefenseChanged(wxCommandEvent &) {
    cadrePreview.SetCadreDefense(FieldValue(cadreDefence, UNIT_CADRE_MAX));
    UpdatePreview();
}

void MyUnitDlg::OnCadreAAChanged(wxCommandEvent &) {
    cadrePreview.SetCadreAA(FieldValue(cadreAA, UNIT_CADRE_AA_MAX));
    UpdatePreview();
}

void MyUnitDlg::OnMovementChanged(wxCommandEvent &) {
    const int v = FieldValue(movement, UNIT_STRENGTH_MAX);
    fullPreview.SetMA(v);
    // A cadre of a ten-point unit moves eight.
    cadrePreview.SetCadreMA(Suggest(cadreMovement, v == 10 ? 8 : v, UNIT_CADRE_MAX));
    UpdatePreview();
}

void MyUnitDlg::OnCadreMovementChanged(wxCommandEvent &) {
    cadrePreview.SetCadreMA(FieldValue(cadreMovement, UNIT_CADRE_MAX));
    UpdatePreview();
}

// ---- supply ----

void MyUnitDlg::OnOutOfSupplyTurnChanged(wxCommandEvent &) {
    int turns = UnitFieldNumber(oosTurn->GetValue());
    // The same rule as in BuildPreviews: a negative count is shown as "0" and is used as 0.
    if (turns < 0) {
        oosTurn->ChangeValue("0");
        turns = 0;
    }
    ForBothPreviews([&](MyUnit &p) { p.SetOutOfSupplyCount(turns); });
    UpdatePreview();
}

void MyUnitDlg::OnRegularSupply(wxCommandEvent &) {
    // Only the status changes. The turn count keeps its value when switching to regular or special
    // supply.
    ForBothPreviews([](MyUnit &p) { p.SetSupply(SUPPLY_REGULAR); });
    UpdatePreview();
}

void MyUnitDlg::OnSpecialSupply(wxCommandEvent &) {
    ForBothPreviews([](MyUnit &p) { p.SetSupply(SUPPLY_SPECIAL); });
    UpdatePreview();
}

void MyUnitDlg::OnOutOfSupply(wxCommandEvent &) {
    ForBothPreviews([](MyUnit &p) { p.SetSupply(SUPPLY_OUT); });
    // Out of supply means at least its first turn.
    if (UnitFieldNumber(oosTurn->GetValue()) < 1) {
        oosTurn->ChangeValue("1");
        ForBothPreviews([](MyUnit &p) { p.SetOutOfSupplyCount(1); });
    }
    UpdatePreview();
}

void MyUnitDlg::OnIsolated(wxCommandEvent &) {
    const int on = isolated->GetValue();
    ForBothPreviews([&](MyUnit &p) { p.SetIsolated(on); });
    UpdatePreview();
}

// ---- attributes ----

void MyUnitDlg::OnFlagBox(wxCommandEvent &event) {
    // The five plain attribute boxes. The supported and unsupported boxes have their own handlers
    // because they clear one another.
    static const struct {
        int id;
        uint32_t flag;
    } flags[] = {{ID_UD_MOTORIZED, UF_MOTORIZED},
                 {ID_UD_RAILONLY, UF_RAIL_ONLY},
                 {ID_UD_MOUNTAIN, UF_MOUNTAIN},
                 {ID_UD_REPLRESERVE, UF_RESERVE},
                 {ID_UD_TRAINING, UF_TRAINING}};
    // If the id does not belong to a checkbox, the cast gives null, no flag changes, and the
    // preview is still redrawn.
    auto *box = dynamic_cast<wxCheckBox *>(FindWindow(event.GetId()));
    for (const auto &f : flags) {
        if (f.id == event.GetId() && box) {
            const bool on = box->GetValue();
            ForBothPreviews([&](MyUnit &p) { on ? p.SetFlag(f.flag) : p.ClearFlag(f.flag); });
        }
    }
    UpdatePreview();
}

void MyUnitDlg::OnHasCadre(wxCommandEvent &) {
    const bool on = hasCadre->GetValue();
    // The cadre fields and the cadre-unsupported box are enabled with the box. The cadre counter
    // itself is drawn or left out by DrawPreview from the box's state.
    EnableCadreControls(on);
    cadreUnsupported->Enable(on);
    on ? fullPreview.SetFlag(UF_HAS_CADRE) : fullPreview.ClearFlag(UF_HAS_CADRE);
    UpdatePreview();
}

void MyUnitDlg::OnUnsupported(wxCommandEvent &) {
    // Unsupported and self-supported exclude each other. Checking unsupported also unchecks the
    // cadre box, but it marks the cadre counter unsupported anyway. SetValue on a checkbox sends
    // no event, so the other handlers do not run.
    if (unsupported->GetValue()) {
        selfSupported->SetValue(false);
        cadreUnsupported->SetValue(false);
        fullPreview.ClearFlag(UF_SELF_SUPPORTED);
        fullPreview.SetFlag(UF_UNSUPPORTED);
        cadrePreview.SetFlag(UF_CADRE_UNSUPPORTED);
    } else {
        fullPreview.ClearFlag(UF_UNSUPPORTED);
        cadrePreview.ClearFlag(UF_CADRE_UNSUPPORTED);
    }
    UpdatePreview();
}

void MyUnitDlg::OnSelfSupported(wxCommandEvent &) {
    if (selfSupported->GetValue()) {
        // Checking self-supported unchecks both unsupported boxes. In every case the cadre counter
        // loses its unsupported mark below.
        unsupported->SetValue(false);
        cadreUnsupported->SetValue(false);
        fullPreview.SetFlag(UF_SELF_SUPPORTED);
        fullPreview.ClearFlag(UF_UNSUPPORTED);
    } else {
        fullPreview.ClearFlag(UF_SELF_SUPPORTED);
        cadreUnsupported->SetValue(false);
    }
    cadrePreview.ClearFlag(UF_CADRE_UNSUPPORTED);
    UpdatePreview();
}

void MyUnitDlg::OnCadreUnsupported(wxCommandEvent &) {
    // Unchecking leaves the mark in place while the unit itself is unsupported, because
    // OnUnsupported set it for that case.
    if (cadreUnsupported->GetValue())
        cadrePreview.SetFlag(UF_CADRE_UNSUPPORTED);
    else if (!unsupported->GetValue())
        cadrePreview.ClearFlag(UF_CADRE_UNSUPPORTED);
    UpdatePreview();
}

// ---- lists ----

void MyUnitDlg::OnTypeSelected(wxCommandEvent &) {
    const int type = GetSelectedType();
    // The RE list is enabled from the type even when no type is selected.
    EnableREList(type);
    if (type >= 0)
        ForBothPreviews([&](MyUnit &p) { p.SetType(type); });
    UpdatePreview();
}

void MyUnitDlg::OnNationalitySelected(wxCommandEvent &) {
    const int nat = GetSelectedNationality();
    ForBothPreviews([&](MyUnit &p) { p.SetNationality(nat); });
    UpdatePreview();
}

void MyUnitDlg::OnRESelected(wxCommandEvent &) {
    // The index is the RE in halves: index 3 gives 1.5 RE. reChoice remembers it. With nothing
    // selected, the previews keep their RE.
    const int re2 = reList->GetSelection();
    if (re2 != wxNOT_FOUND) {
        reChoice = re2;
        ForBothPreviews([&](MyUnit &p) { p.SetCustomRE(re2 * 0.5f); });
    }
    UpdatePreview();
}

void MyUnitDlg::OnSizeSelected(wxCommandEvent &) {
    const int size = sizeList->GetSelection();
    if (size != wxNOT_FOUND)
        ApplySize(size);
}

void MyUnitDlg::ApplySize(int size) {
    // Choosing any size enables the cadre box, and the cadre controls follow its current state.
    const bool cadre = hasCadre->GetValue();
    hasCadre->Enable();
    EnableCadreControls(cadre);
    cadreUnsupported->Enable(cadre);
    // Relies on the size codes being ordered, with every size up to SIZE_BRIGADE counting as
    // small. A small unit's ZOC box is enabled and cleared. The unsupported boxes are cleared and
    // disabled without an event, so the previews' flags are not changed here.
    if (size <= SIZE_BRIGADE) {
        // Small units may have a ZOC of their own but are never unsupported.
        hasZOC->Enable();
        hasZOC->SetValue(false);
        unsupported->SetValue(false);
        unsupported->Disable();
        cadreUnsupported->Disable();
    } else {
        // For a larger unit the ZOC box keeps its value but cannot be changed.
        hasZOC->Disable();
        unsupported->Enable();
    }
    const int re2 = size2re2(size);
    // Selects the size's usual RE, or clears the selection when the list is too short for it.
    // Setting the selection in code sends no event, so reChoice and the previews' RE change only
    // when the user picks from the list.
    reList->SetSelection(re2 >= 0 && re2 < (int)reList->GetCount() ? re2 : wxNOT_FOUND);
    ForBothPreviews([&](MyUnit &p) { p.SetSize(size); });
    UpdatePreview();
}
