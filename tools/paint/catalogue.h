// Every picture file of the runtime folder: its path, its size and how it
// is drawn. The tables in catalogue.cpp are the one list of the program's
// art files.
#pragma once

#include "gfx/canvas.h"
#include "tools/paint/probe.h"

#include <functional>
#include <string>
#include <vector>

namespace paint {

struct ArtFile {
    std::string path;  // relative to the runtime folder, e.g. "bitmaps/map/hit.bmp"
    int w, h;
    std::function<void(HxCanvas &)> paint;  // draws on a white canvas of w x h
};

// All files, folder by folder.
std::vector<ArtFile> Catalogue();

}  // namespace paint
