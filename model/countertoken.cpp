/*
 * Turns counter texts into single scenario-file tokens and back, and writes and reads the replay
 * letters as one token.
 */
#include "model/countertoken.h"

#include "model/counter.h"
#include "model/texttoken.h"

#include <cstring>
#include <ostream>
#include <vector>

std::string TextAsToken(const char *text, const char *placeholder) {
    if (!hastext(text))
        return placeholder;
    // text2token changes its buffer in place, so it works on a copy that includes the closing
    // zero.
    std::vector<char> copy(text, text + strlen(text) + 1);
    text2token(copy.data());
    return copy.data();
}

void CopyText(char *field, size_t size, const char *text) {
    if (size == 0)
        return;
    // The whole field is zeroed first and at most size - 1 bytes are copied, so the last byte
    // always stays zero.
    memset(field, 0, size);
    if (text)
        memcpy(field, text, strnlen(text, size - 1));
}

void TokenToField(const std::string &token, char *field, size_t size) { CopyText(field, size, token.c_str()); }

void TokenToText(const std::string &token, char *field, size_t size) {
    TokenToField(token, field, size);
    token2text(field);
}

void WriteReplayToken(std::ostream &out, const Counter &c) {
    if (c.GetReplay(0) == 0) {
        out << "_ ";
        return;
    }
    // Letters are written up to the first zero or REPLAY_LEN of them; a counter without a record
    // writes "_", since GetReplay gives 0.
    for (int i = 0; i < REPLAY_LEN && c.GetReplay(i) != 0; ++i)
        out << (char)c.GetReplay(i);
    out << ' ';
}

void ReadReplayToken(Counter &c, const std::string &token) {
    // ClearReplay on a counter without a record makes none, while SetReplay makes one.
    if (token == "_")
        c.ClearReplay();
    else
        c.SetReplay(token.c_str());
}
