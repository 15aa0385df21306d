// The tool bar's pictures, loaded from bitmaps/toolbar/ by the first fill of
// the tool bar and kept until the program ends.
#pragma once

// Frees the pictures; the next fill of a tool bar loads them again.
void FreeToolPictures();
