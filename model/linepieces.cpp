/*
 * Hands out lines no longer than maxLen: a line that fits is passed whole, and a longer one is
 * kept in rest and cut from the front.
 */
#include "model/linepieces.h"

bool LinePieceReader::Next(std::string *piece) {
    if (rest.empty()) {
        if (!in.ReadLine(&rest)) {
            piece->clear();
            return false;
        }
        if (rest.size() <= maxLen) {
            piece->swap(rest);
            rest.clear();
            return true;
        }
    }
    // With maxLen 10, a 25-byte line yields 10, 10, then 5.
    size_t n = rest.size() < maxLen ? rest.size() : maxLen;
    piece->assign(rest, 0, n);
    rest.erase(0, n);
    return true;
}

const char *skipblanks(const char *text) {
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}
