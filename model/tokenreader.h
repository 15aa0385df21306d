// The one reader of the program's text files (scenarios, maps, charts,
// tables): whitespace-separated tokens and whole lines, integers taking their
// base from their form (0x1f hexadecimal, 017 octal, 17 decimal, as strtol
// with base 0). Windows line ends are accepted: a line's trailing '\r' is
// dropped. Once a read fails the reader stays failed, so a caller can check
// once after a record.
#pragma once

#include <string>

class TokenReader {
  public:
    TokenReader() = default;
    // Reads from a text held in memory.
    explicit TokenReader(std::string text) : buf(std::move(text)) {}

    // Reads the whole file; false (and failed) when it can't be opened or read.
    bool Open(const char *path);

    // Next token as an integer. False when there is no token or it is not a
    // whole integer ("12x"), or the value doesn't fit an int.
    bool ReadInt(int *value);
    // Same, for an unsigned value written in any base (masks like 0xffffffff).
    bool ReadUInt(unsigned *value);
    // Next token into buf (size bytes with the closing zero). False when there
    // is none or it doesn't fit; the buffer then holds "".
    bool ReadToken(char *out, size_t size);
    bool ReadToken(std::string *out);
    // The rest of the current line (without '\n' and a trailing '\r'); false
    // at the end of the text.
    bool ReadLine(std::string *line);
    // Skips to the start of the next line.
    void SkipLine();

    // True when only whitespace is left.
    bool AtEnd();
    bool Failed() const { return failed; }
    void Fail() { failed = true; }
    size_t Position() const { return pos; }

  private:
    bool NextToken(const char **start, size_t *len);
    std::string buf;
    size_t pos = 0;
    bool failed = false;
};
