/*
 * Guarded lookups into the three bitmap tables: each returns the slot's canvas, or null for a
 * negative index or one at or past the count.
 */
#include "art/counterart.h"

HxCanvas *PortBitmaps[PB_COUNT];
HxCanvas *SymbolBitmaps[SYM_COUNT];
HxCanvas *NoteBitmaps[NOTE_COUNT];

HxCanvas *PortBitmap(int slot) { return slot >= 0 && slot < PB_COUNT ? PortBitmaps[slot] : nullptr; }

HxCanvas *SymbolBitmap(int slot) { return slot >= 0 && slot < SYM_COUNT ? SymbolBitmaps[slot] : nullptr; }

HxCanvas *NoteBitmap(int slot) { return slot >= 0 && slot < NOTE_COUNT ? NoteBitmaps[slot] : nullptr; }
