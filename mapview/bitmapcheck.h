// Loading the BMP files the map and the counters are drawn with, and the
// check that offers to end the program when one of them is missing.
#pragma once

class HxCanvas;

// Asks "loading of bitmap for <name> failed ..." when the bitmap is null or
// empty. Yes ends the program with exit code -1; No returns and the caller
// goes on without the bitmap. The name is text of the program (Latin-1).
void CheckBitmap(const HxCanvas *bitmap, const char *name);

// Reads the BMP file at the path without any message; null when it is
// missing or unreadable, so a slot either holds a usable bitmap or nothing.
HxCanvas *LoadBitmapSilent(const char *path);

// Reads the BMP file at the path and checks it under the path's name.
HxCanvas *LoadBitmapFile(const char *path);

// Puts a new bitmap into a slot, freeing the one it held.
void ReplaceBitmap(HxCanvas **slot, HxCanvas *bitmap);
