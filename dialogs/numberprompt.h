// The toolkit's number prompt behind a replaceable function: under the test
// hook the toolkit's prompt gives back its initial value whatever was typed,
// so tests put their own answer in its place.
#pragma once

class wxString;
class wxWindow;

// The typed number, or -1 after Cancel or for a number outside min..max.
using NumberPromptFunction = long (*)(const wxString &message, const wxString &prompt, const wxString &caption,
                                      long value, long min, long max, wxWindow *parent);

// wxGetNumberFromUser unless replaced.
extern NumberPromptFunction NumberPrompt;
