// Nationality lists of the counter dialogs. Each entry shows a table name
// and stands for the table index behind it, so two entries of one name stay
// apart and a counter's own nationality can be listed where the table or
// the filter would leave it out: a counter whose nationality the user
// doesn't touch keeps it.
#pragma once

#include <functional>
#include <vector>

class wxChoice;

using NationalityName = std::function<const char *(int index)>;

// The indices sorted by name, ignoring case; equal names stay in index order.
void SortByName(std::vector<int> &indices, const NationalityName &nameAt);

// Empties the list and adds one entry per index, in the order given.
void FillNationalityList(wxChoice *list, const std::vector<int> &indices, const NationalityName &nameAt);

// Selects the entry of the index; false, and the selection unchanged, when
// the list has none.
bool SelectNationality(wxChoice *list, int index);

// The index behind the selected entry; -1 when no entry is selected.
int SelectedNationality(const wxChoice *list);

// The same, but with no entry selected it says "No nationality selected,
// using default!" (caption "HXM", OK) and gives 0, the side's first
// nationality.
int ChosenNationality(const wxChoice *list);

// Adds the counter's own index to the indices when it is not among them
// (nothing for a negative index).
void AddOwnNationality(std::vector<int> &indices, int own);

// The ship and fleet dialogs' list: the ship nationalities of the side at
// the controls (CurrentPlayer) in table order, and the counter's own index
// after them when the table leaves it out.
void FillShipNationalityList(wxChoice *list, int own);
