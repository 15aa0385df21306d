// The text prompts of the map commands: the toolkit's text entry with OK and
// Cancel, shown while DialogActive is set so that the key handler leaves the
// typing to it.
#pragma once

#include <wx/string.h>

class wxWindow;

// Sets DialogActive for as long as it lives.
class DialogActiveGuard {
  public:
    DialogActiveGuard();
    ~DialogActiveGuard();
    DialogActiveGuard(const DialogActiveGuard &) = delete;
    DialogActiveGuard &operator=(const DialogActiveGuard &) = delete;
};

// The typed text; "" after Cancel. A password prompt hides what is typed.
wxString AskText(wxWindow *parent, const char *message, const char *caption, const wxString &value,
                 bool password = false);
