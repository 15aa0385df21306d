// Line reading shared by the chart and table readers: their lines have a
// length limit, and a longer line goes on as the next line, each piece
// handled (and counted) as a line of its own.
#pragma once

#include "model/tokenreader.h"

#include <string>

class LinePieceReader {
  public:
    explicit LinePieceReader(size_t maxLen) : maxLen(maxLen ? maxLen : 1) {}
    bool Open(const char *path) { return in.Open(path); }
    // The next line, or the next piece of an over-long one, without its
    // line end; false at the end of the file.
    bool Next(std::string *piece);

  private:
    TokenReader in;
    size_t maxLen;
    std::string rest;  // what an over-long line still holds
};

// The text past leading blanks and tabs.
const char *skipblanks(const char *text);
