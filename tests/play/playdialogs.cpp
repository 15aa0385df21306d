#include "play/playdialogs.h"

#include "common/hxmtest.h"
#include "dialogs/numberprompt.h"
#include "dialogs/turnenddlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

namespace {

RandomDialogHook *numberHook = nullptr;

int PickBelow(std::mt19937 &rng, int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }

// What a player types: mostly small numbers, sometimes what breaks things.
const char *const TypedTexts[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "15", "20", "30", "-1", "-5", "99", "100",
    "127", "128", "255", "256", "1000", "18484", "99999999999", "", " ", "abc", "x y", "a_b", "3x", "0x1f",
    "012", "Kampfgruppe Nord Sued Ost West Mitte 1234", "\xe9t\xe9", "\xa4", "_", "???", "-",
};

// Ids that end a dialog by the toolkit's own handling.
bool IsEndingId(int id) { return id == wxID_OK || id == wxID_CANCEL || id == wxID_YES || id == wxID_NO; }

void CollectButtons(wxWindow *w, std::vector<wxButton *> &out) {
    for (wxWindow *c : w->GetChildren()) {
        if (auto *b = dynamic_cast<wxButton *>(c))
            if (b->IsEnabled())
                out.push_back(b);
        if (!dynamic_cast<wxDialog *>(c))
            CollectButtons(c, out);
    }
}

void SendCommand(wxWindow *control, wxEventType type, int value) {
    wxCommandEvent ev(type, control->GetId());
    ev.SetEventObject(control);
    ev.SetInt(value);
    control->GetEventHandler()->ProcessEvent(ev);
}

long RandomNumberAnswer(const wxString &, const wxString &, const wxString &, long value, long min, long max,
                        wxWindow *) {
    std::mt19937 *rng = numberHook ? numberHook->Stream() : nullptr;
    if (!rng)
        return -1;
    switch (PickBelow(*rng, 6)) {
    case 0: return -1;  // Cancel, or a number out of the range
    case 1: return value;
    case 2: return min;
    case 3: return max;
    default: return std::uniform_int_distribution<long>(min, max < min ? min : max)(*rng);
    }
}

}  // namespace

wxString RandomTypedText(std::mt19937 &rng) {
    const int n = sizeof TypedTexts / sizeof TypedTexts[0];
    return wxString(TypedTexts[PickBelow(rng, n)], wxConvISO8859_1);
}

void InstallRandomNumberPrompt(RandomDialogHook *hook) {
    static const NumberPromptFunction toolkit = NumberPrompt;
    numberHook = hook;
    NumberPrompt = hook ? RandomNumberAnswer : toolkit;
}

RandomDialogHook::RandomDialogHook() { Register(); }
RandomDialogHook::~RandomDialogHook() { Unregister(); }

int RandomDialogHook::Pick(int n) { return rng ? PickBelow(*rng, n) : 0; }
bool RandomDialogHook::Chance(int percent) { return rng && PickBelow(*rng, 100) < percent; }

int RandomDialogHook::Enter(wxDialog *dlg) {
    seen.push_back(Bytes(dlg->GetTitle()));
    if (!rng)
        return wxID_CANCEL;
    if (dynamic_cast<wxMessageDialog *>(dlg))
        return AnswerMessage(dlg);
    // "Save and Quit" ends the program once saved: the player goes on.
    if (dynamic_cast<EndOfTurnDlg *>(dlg))
        return wxID_CANCEL;
    if (dynamic_cast<wxFileDialog *>(dlg))
        return AnswerFileSelector(dlg);
    if (auto *t = dynamic_cast<wxTextEntryDialog *>(dlg)) {
        if (!agreeing && Chance(25))
            return wxID_CANCEL;
        t->SetValue(RandomTypedText(*rng));
        return wxID_OK;
    }
    if (auto *s = dynamic_cast<wxSingleChoiceDialog *>(dlg)) {
        if (!agreeing && Chance(25))
            return wxID_CANCEL;
        for (wxWindow *c : s->GetChildren())
            if (auto *list = dynamic_cast<wxListBox *>(c))
                if (list->GetCount())
                    s->SetSelection(Pick(list->GetCount()));
        return wxID_OK;
    }
    return AnswerOwnDialog(dlg);
}

int RandomDialogHook::AnswerMessage(wxDialog *dlg) {
    auto *m = static_cast<wxMessageDialog *>(dlg);
    seen.back() += "|" + Bytes(m->GetMessage());
    const long style = m->GetMessageDialogStyle();
    std::vector<int> answers;
    if (style & wxYES_NO) {
        answers = {wxID_YES, wxID_NO};
        if (style & wxCANCEL)
            answers.push_back(wxID_CANCEL);
    } else {
        answers = {wxID_OK};
        if (style & wxCANCEL)
            answers.push_back(wxID_CANCEL);
    }
    return agreeing ? answers[0] : answers[Pick((int)answers.size())];
}

int RandomDialogHook::AnswerFileSelector(wxDialog *dlg) {
    auto *f = static_cast<wxFileDialog *>(dlg);
    if (!agreeing && Chance(25))
        return wxID_CANCEL;
    const bool saving = (f->GetWindowStyle() & wxFD_SAVE) != 0;
    // Saving offers scenario names only: a player who saves over the map
    // file only spoils the rest of the game.
    static const char *const saveNames[] = {"play-a.scn", "play-b.scn", "kald.scn", "new.scn"};
    // Opening offers files that exist: the toolkit's chooser takes only
    // those. A scenario saved in this game may be missing yet.
    static const char *const openNames[] = {"play-a.scn", "kald.scn", "kald.map", "qv.crt", "qv.tec"};
    const char *name = saving ? saveNames[Pick(4)] : openNames[Pick(5)];
    const wxString path = folder + "/" + name;
    if (!saving && !wxFileExists(path))
        return wxID_CANCEL;
    f->SetPath(path);
    // The chooser takes the file once it has looked at the folder; a
    // loaded machine may take a while.
    for (int i = 0; i < 1000 && f->GetPath() != path; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
    return f->GetPath() == path ? wxID_OK : wxID_CANCEL;
}

void RandomDialogHook::FillControls(wxWindow *w) {
    for (wxWindow *c : w->GetChildren()) {
        if (dynamic_cast<wxDialog *>(c))
            continue;
        if (!c->IsEnabled()) {
        } else if (auto *t = dynamic_cast<wxTextCtrl *>(c)) {
            if (t->IsEditable() && Chance(35))
                t->SetValue(RandomTypedText(*rng));
        } else if (auto *b = dynamic_cast<wxCheckBox *>(c)) {
            if (Chance(25)) {
                b->SetValue(!b->GetValue());
                SendCommand(b, wxEVT_CHECKBOX, b->GetValue());
            }
        } else if (auto *b = dynamic_cast<wxRadioButton *>(c)) {
            if (Chance(20)) {
                b->SetValue(true);
                SendCommand(b, wxEVT_RADIOBUTTON, 1);
            }
        } else if (auto *b = dynamic_cast<wxRadioBox *>(c)) {
            if (b->GetCount() && Chance(30)) {
                const int i = Pick(b->GetCount());
                if (b->IsItemEnabled(i)) {
                    b->SetSelection(i);
                    SendCommand(b, wxEVT_RADIOBOX, i);
                }
            }
        } else if (auto *s = dynamic_cast<wxSpinCtrl *>(c)) {
            if (Chance(30)) {
                s->SetValue(s->GetMin() + Pick(s->GetMax() - s->GetMin() + 1));
                SendCommand(s, wxEVT_SPINCTRL, s->GetValue());
            }
        } else if (auto *l = dynamic_cast<wxControlWithItems *>(c)) {
            if (l->GetCount() && Chance(35)) {
                const int i = Pick(l->GetCount());
                l->SetSelection(i);
                const wxEventType type = dynamic_cast<wxListBox *>(c) ? wxEVT_LISTBOX
                                         : dynamic_cast<wxComboBox *>(c) ? wxEVT_COMBOBOX
                                                                          : wxEVT_CHOICE;
                SendCommand(l, type, i);
            }
        }
        FillControls(c);
    }
}

int RandomDialogHook::AnswerOwnDialog(wxDialog *dlg) {
    dlg->InitDialog();
    FillControls(dlg);
    // Dialogs that draw what they offer (the air combat's groups, the dice)
    // take clicks on the drawing.
    const wxSize size = dlg->GetClientSize();
    for (int clicks = Chance(30) ? 1 + Pick(4) : 0; clicks > 0 && size.x > 0 && size.y > 0; --clicks) {
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.m_x = Pick(size.x);
        click.m_y = Pick(size.y);
        click.m_leftDown = true;
        click.SetEventObject(dlg);
        dlg->GetEventHandler()->ProcessEvent(click);
    }
    std::vector<wxButton *> buttons;
    CollectButtons(dlg, buttons);
    std::vector<wxButton *> others, ending;
    for (wxButton *b : buttons)
        (IsEndingId(b->GetId()) ? ending : others).push_back(b);
    // Buttons of the dialog's own (Browse, Random, a direction, OK and
    // Cancel under ids of their own): pressed now and then. One that ends
    // the dialog sets its return code.
    for (int presses = Pick(3); presses > 0 && !others.empty(); --presses) {
        wxButton *b = others[Pick((int)others.size())];
        dlg->SetReturnCode(0);
        SendCommand(b, wxEVT_BUTTON, 0);
        if (dlg->GetReturnCode() != 0)
            return dlg->GetReturnCode();
        if (Chance(30))
            FillControls(dlg);
    }
    if (ending.empty())
        return wxID_CANCEL;  // the close box
    int id = ending[Pick((int)ending.size())]->GetId();
    if (agreeing)
        for (wxButton *b : ending)
            if (b->GetId() == wxID_OK || b->GetId() == wxID_YES)
                id = b->GetId();
    // The toolkit's OK handling: a field its validator refuses keeps the
    // dialog open, and the player cancels then.
    if (id == wxID_OK && !(dlg->Validate() && dlg->TransferDataFromWindow()))
        return wxID_CANCEL;
    return id;
}
