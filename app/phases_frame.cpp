// The main frame's commands of the player turn: End Phase with its hand-overs
// and the date advance, Setup Mode, Change Player, and the title and texts
// that show the game state.
#include "app/hxm.h"

#include "mapview/appstate.h"
#include "app/infobar.h"
#include "app/phases.h"
#include "dialogs/turnenddlg.h"
#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"

#include <wx/msgdlg.h>

#include <cstdlib>

void MyFrame::CmEndPhase(wxCommandEvent &) { EndPhase(); }

void MyFrame::EndPhase() {
    const int old = Phase;
    // The controls go back to the phasing side even when the phase stays.
    CurrentPlayer = PhasingPlayer;
    auto stay = [this]() {
        UpdateTitle();
        EnableMenus();
    };
    if (map && !map->CanEndPhase()) {
        wxMessageBox("Can't switch to the next phase yet!", "HXM", wxOK);
        stay();
        return;
    }

    bool quit = false;  // the hand-over offer was taken
    switch (old) {
    case PHASE_SETUP:
        Phase = SetupSavedPhase;
        break;
    case PHASE_NOGAME:
        Phase = PHASE_INITIAL;
        break;
    case PHASE_EXPLOITATION:
        if (wxMessageBox("This will end your player turn!", "HXM", wxOK | wxCANCEL | wxICON_ERROR) != wxOK) {
            stay();
            return;
        }
        // The game turn is complete when the second player's turn ends.
        if (CurrentPlayer != FirstPlayer)
            AdvanceDate();
        Phase = PHASE_INITIAL;
        PhasingPlayer = CurrentPlayer = OtherSide(CurrentPlayer);
        quit = OfferHandOver(false);
        break;
    default: {
        // A phase number no command sets has no successor.
        if (old < PHASE_INITIAL || old > PHASE_EXPLOITATION) {
            stay();
            return;
        }
        const int next = NextPhase(old);
        wxString question = wxString::Format("Really move to the %s phase?", PhaseName(next));
        if (wxMessageBox(question, "HXM", wxYES_NO | wxICON_QUESTION) != wxYES) {
            stay();
            return;
        }
        if (next == PHASE_REACTION || old == PHASE_REACTION) {
            // The other side plays the reaction phase.
            PhasingPlayer = CurrentPlayer = OtherSide(CurrentPlayer);
            Phase = next;
            quit = OfferHandOver(true);
        } else {
            if (next == PHASE_REACT_MOVE || next == PHASE_REACT_COMBAT)
                CurrentPlayer = OtherSide(PhasingPlayer);
            Phase = next;
        }
        break;
    }
    }
    if (old == PHASE_MOVEMENT && map)
        map->EndMovementHook();
    BeginPhase(old == PHASE_SETUP);
    if (quit && SaveAs() == 1)
        exit(0);
}

bool MyFrame::OfferHandOver(bool reaction) {
    EndOfTurnDlg offer(this);
    if (offer.ShowModal() != wxID_OK)
        return false;
    return !reaction || wxMessageBox("Save and exit now?", "HXM", wxYES_NO | wxICON_QUESTION) == wxYES;
}

void MyFrame::BeginPhase(bool fromSetup) {
    if (map)
        map->UnselectAllUnits();
    // The movement points are refilled where movement begins: in the first
    // naval phase when the naval phases are played apart, else in Movement.
    auto movementStart = [this, fromSetup](int exploitation) {
        if (!fromSetup) {
            if (map)
                map->ResetMovementPoints(exploitation);
            MovementMode = MOVE_TACTICAL;
        }
        if (map)
            map->SetMovementMode(MovementMode);
    };
    switch (Phase) {
    case PHASE_INITIAL:
        if (!fromSetup && map)
            map->ResetMovementPoints(0);
        if (Year == 44 && Month == 6)
            wxMessageBox("Becouse of infantry antitank weapons\nall german units without ATEC capability\n"
                         "are now ATEC neutral",
                         "HXM", wxOK | wxICON_INFORMATION);
        break;
    case PHASE_NAVAL1:
        movementStart(0);
        break;
    case PHASE_MOVEMENT:
        if (SeparateNavalPhases) {
            if (map)
                map->SetMovementMode(MovementMode);
        } else {
            movementStart(0);
        }
        break;
    case PHASE_EXPLOITATION:
        movementStart(1);
        break;
    default:
        break;
    }
    if (!fromSetup && map)
        map->StartPhase();
    PhasingPlayer = CurrentPlayer;
    UpdateTitle();
    ShowStateTexts();
    if (!fromSetup && map)
        map->Refresh(true);
    EnableMenus();
    SetupToolBar();
}

void MyFrame::CmSetupMode(wxCommandEvent &) {
    if (Phase == PHASE_SETUP) {
        EndPhase();
        return;
    }
    SetupSavedPhase = Phase;
    Phase = PHASE_SETUP;
    ShowStateTexts();
    EnableMenus();
    SetupToolBar();
}

void MyFrame::CmChangePlayer(wxCommandEvent &) {
    CurrentPlayer = OtherSide(CurrentPlayer);
    ShowStateTexts();
    EnableMenus();
    UpdateTitle();
}

void MyFrame::UpdateTitle() {
    SetTitle(wxString::Format("HXM - %s - %s playing", fileName, CurrentPlayer == SIDE_AXIS ? "Axis" : "Allied"));
}

void MyFrame::ShowStateTexts() {
    char date[STATE_TEXT_SIZE], phase[STATE_TEXT_SIZE];
    datetext(date, sizeof date);
    phasetext(phase, sizeof phase);
    if (infoBar)
        infoBar->SetTopTexts(date, phase);
}
