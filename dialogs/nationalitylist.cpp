/*
 * Fills a wxChoice with nationality names and keeps each entry's table index as its client data.
 * Selecting and reading therefore work by index, never by the shown text. Names come from a
 * function supplied by the caller, and a null name counts as empty both for display and for
 * sorting. ChosenNationality falls back to 0, with a message, when nothing is selected.
 */
#include "dialogs/nationalitylist.h"

#include "dialogs/dlgprotocol.h"
#include "model/gamestate.h"
#include "model/nationalities.h"

#include <wx/choice.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdint>

namespace {

const char *NationalityNameOf(const NationalityName &nameAt, int index) {
    const char *name = nameAt(index);
    return name ? name : "";
}

}  // namespace

void SortByName(std::vector<int> &indices, const NationalityName &nameAt) {
    // The sort is stable, so indices with equal names keep their incoming order.
    std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) {
        return CompareNoCaseBytes(NationalityNameOf(nameAt, a), NationalityNameOf(nameAt, b)) < 0;
    });
}

void FillNationalityList(wxChoice *list, const std::vector<int> &indices, const NationalityName &nameAt) {
    list->Clear();
    for (int index : indices)
        list->Append(RecordText(NationalityNameOf(nameAt, index)), reinterpret_cast<void *>((intptr_t)index));
}

bool SelectNationality(wxChoice *list, int index) {
    // This is a linear scan, and the first entry carrying the index is the one selected.
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        if ((intptr_t)list->GetClientData(i) == index) {
            list->SetSelection((int)i);
            return true;
        }
    }
    return false;
}

int SelectedNationality(const wxChoice *list) {
    const int sel = list->GetSelection();
    // Both no selection and a position past the entries give -1.
    if (sel == wxNOT_FOUND || sel >= (int)list->GetCount())
        return -1;
    return (int)(intptr_t)list->GetClientData((unsigned)sel);
}

int ChosenNationality(const wxChoice *list) {
    const int index = SelectedNationality(list);
    if (index >= 0)
        return index;
    wxMessageBox("No nationality selected, using default!", "HXM", wxOK, nullptr);
    return 0;
}

void AddOwnNationality(std::vector<int> &indices, int own) {
    if (own >= 0 && std::find(indices.begin(), indices.end(), own) == indices.end())
        indices.push_back(own);
}

void FillShipNationalityList(wxChoice *list, int own) {
    std::vector<int> indices;
    // The indices run 0 to count-1 in table order and are not sorted. The counter's own index goes
    // last, added only when it falls outside that range.
    for (int i = 0; i < ShipNationalitiesInUse(CurrentPlayer); ++i)
        indices.push_back(i);
    AddOwnNationality(indices, own);
    FillNationalityList(list, indices, [](int i) { return GetShipSubType(CurrentPlayer, i).name; });
}
