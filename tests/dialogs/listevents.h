// A row of a list control selected or activated as the user would: under the
// test hook no click reaches the list, so the event is sent by hand; it
// rises from the list to its dialog.
#pragma once

#include <wx/listctrl.h>

#include <string>

inline void SendListEvent(wxListCtrl *list, wxEventType type, long row) {
    wxListEvent ev(type, list->GetId());
    ev.m_itemIndex = row;
    ev.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(ev);
}

// "text=value" of a report list's first two columns, as the program's bytes.
inline std::string RowText(wxListCtrl *list, long row) {
    return std::string(list->GetItemText(row, 0).mb_str(wxConvISO8859_1)) + "=" +
           std::string(list->GetItemText(row, 1).mb_str(wxConvISO8859_1));
}
