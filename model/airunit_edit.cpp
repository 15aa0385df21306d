// Editing an air group through the air unit dialog.
#include "model/airunit.h"

int MyAirUnit::Edit() {
    // The air unit dialog is not there yet: until it is, no edit is ever
    // confirmed and the group stays as it is.
    return 0;
}
