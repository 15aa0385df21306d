// The probe art set: every picture file is one solid colour of its own,
// taken from its path, so that a painting test can tell which file was
// drawn where. Header only, so tests use it without linking the generator.
#pragma once

#include "gfx/canvas.h"

#include <cstdint>
#include <string>

namespace paint {

// From the FNV-1a hash of the path relative to the runtime folder (for
// example "bitmaps/map/hit.bmp"); each channel lies in 16..239, away from
// black and white.
inline HxColour ProbeColour(const std::string &path) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : path) {
        h ^= ch;
        h *= 16777619u;
    }
    return HxColour((uint8_t)(16 + h % 224), (uint8_t)(16 + h / 224 % 224), (uint8_t)(16 + h / 50176 % 224));
}

}  // namespace paint
