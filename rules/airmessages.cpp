/*
 * Turns a counter into its air group only when its kind is CNT_AIRUNIT, holds movement points
 * within 0 to 255 (300 gives 255, -4 gives 0), and wraps ShowMessageBox for the air commands'
 * boxes; AirQuestion is true only on Yes.
 */
#include "rules/airops.h"

#include "model/airunit.h"
#include "model/hxmmessage.h"

#include <wx/msgdlg.h>

MyAirUnit *AirGroup(Counter *cnt) {
    return cnt && cnt->GetKind() == CNT_AIRUNIT ? dynamic_cast<MyAirUnit *>(cnt) : nullptr;
}

int ClampAirMP(long points) { return points < 0 ? 0 : points > 255 ? 255 : (int)points; }

void AirNote(const std::string &text) { ShowMessageBox(text, "Message", wxOK); }
void AirMessage(const std::string &text) { ShowMessageBox(text, "HXM", wxOK); }
void AirError(const std::string &text) { ShowMessageBox(text, "HXM", wxOK | wxICON_ERROR); }
void AirInfo(const std::string &text) { ShowMessageBox(text, "HXM", wxOK | wxICON_INFORMATION); }
bool AirQuestion(const std::string &text) {
    return ShowMessageBox(text, "HXM", wxYES_NO | wxICON_QUESTION) == wxYES;
}
