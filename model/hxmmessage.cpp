/*
 * Formats text into a string of exactly the needed length and shows message boxes captioned HXM,
 * whose byte text is converted from Latin-1.
 */
#include "model/hxmmessage.h"

#include "model/cnumeric.h"

#include <wx/msgdlg.h>

#include <cstdarg>
#include <cstdio>

std::string StrPrintf(const char *fmt, ...) {
    const CNumericScope cNumbers;
    va_list ap;
    va_start(ap, fmt);
    va_list again;
    // The first vsnprintf uses up ap, so the second pass needs this copy.
    va_copy(again, ap);
    int n = vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::string out;
    // n excludes the terminator, so the buffer gets n+1 bytes and is then trimmed; when n <= 0 the
    // result is empty.
    if (n > 0) {
        out.resize((size_t)n + 1);
        vsnprintf(&out[0], out.size(), fmt, again);
        out.resize((size_t)n);
    }
    va_end(again);
    return out;
}

void ShowHxmMessage(const std::string &text, long icon) { ShowMessageBox(text, "HXM", wxOK | icon); }
void ShowHxmError(const std::string &text) { ShowHxmMessage(text, wxICON_ERROR); }

int ShowMessageBox(const std::string &text, const char *caption, long style) {
    return wxMessageBox(wxString(text.c_str(), wxConvISO8859_1), caption, style);
}
