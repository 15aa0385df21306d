/*
 * Loads BMP files into heap canvases that the caller then owns. LoadBitmapFile runs the silent
 * load and then CheckBitmap, whose prompt may end the process. ReplaceBitmap deletes the slot's
 * old canvas before storing the new one.
 */
#include "mapview/bitmapcheck.h"

#include "gfx/canvas.h"

#include <wx/msgdlg.h>

#include <cstdlib>

void CheckBitmap(const HxCanvas *bitmap, const char *name) {
    if (bitmap && bitmap->IsOk())
        return;
    // A null name shows as empty text.
    wxString text = wxString::Format(
        "loading of bitmap for %s failed,\nplease check your installation\n\nExit program now (recommend)?",
        wxString(name ? name : "", wxConvISO8859_1));
    if (wxMessageBox(text, "Bitmap load failed", wxYES_NO) == wxYES)
        exit(-1);
}

HxCanvas *LoadBitmapSilent(const char *path) {
    HxCanvas *bitmap = new HxCanvas;
    if (bitmap->LoadBMP(path) && bitmap->IsOk())
        return bitmap;
    delete bitmap;
    return nullptr;
}

HxCanvas *LoadBitmapFile(const char *path) {
    HxCanvas *bitmap = LoadBitmapSilent(path);
    CheckBitmap(bitmap, path);
    return bitmap;
}

void ReplaceBitmap(HxCanvas **slot, HxCanvas *bitmap) {
    delete *slot;
    *slot = bitmap;
}
