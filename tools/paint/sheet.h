// The contact sheet: every picture at twice its size (or another zoom) with its file name,
// folder by folder, followed by small maps and counters put together the way
// the program draws them, for reviewing the art.
#pragma once

#include "tools/paint/catalogue.h"

#include <string>

namespace paint {

struct SheetOptions {
    std::string filter;   // only the files whose path starts with it
    bool previews = true;  // add the preview maps and counters
    int zoom = 2;          // pixels of the sheet per pixel of a picture
    int width = 1500;      // of the sheet
};

HxCanvas ContactSheet(const std::vector<ArtFile> &files, const SheetOptions &opt);

}  // namespace paint
