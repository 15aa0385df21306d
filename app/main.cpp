/*
 * Installs the application object, then hands control to the toolkit's entry point.
 */
#include "app/hxm.h"

int main(int argc, char **argv) {
    wxApp::SetInstance(new MyApp);
    return wxEntry(argc, argv);
}
