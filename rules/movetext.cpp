/*
 * Builds the counter texts and the yes/no and OK message boxes that the movement commands share.
 * CancelConstruction asks before it clears a counter's construction orders, and its result tells
 * the caller whether the move may go on.
 */
#include "rules/movetext.h"

#include "model/counter.h"
#include "model/hxmmessage.h"

#include <wx/msgdlg.h>

std::string MoveLongText(Counter *cnt) {
    char text[COUNTER_TEXT_SIZE] = "";
    cnt->GetLongText(text, 0);
    return text;
}

bool AskYesNo(const std::string &question, const char *caption) {
    return ShowMessageBox(question, caption, wxYES_NO) == wxYES;
}

void ShowDefaultCaption(const std::string &text) { ShowMessageBox(text, "Message", wxOK); }

bool CancelConstruction(Counter *cnt) {
    if (!cnt->GetOrders())
        return true;
    if (!AskYesNo(StrPrintf("Cancel construction work?\n%s", MoveLongText(cnt).c_str())))
        return false;
    cnt->SetOrders(0);
    return true;
}
