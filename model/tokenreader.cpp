/*
 * Loads a whole text into one string and walks it with a single position. NextToken skips
 * whitespace and hands out a pointer and length into that buffer, which the integer and token
 * readers convert or copy; ReadLine and SkipLine move the same position by lines. Each reader
 * returns false once the failed flag is set, and only Open clears it again.
 */
#include "model/tokenreader.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool TokenReader::Open(const char *path) {
    buf.clear();
    pos = 0;
    // Stays failed until the whole file is in, so a file that can't be opened leaves an empty,
    // failed reader.
    failed = true;
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    // The size only reserves space: if seeking fails, the chunked loop below still reads
    // everything.
    if (fseek(f, 0, SEEK_END) == 0) {
        const long size = ftell(f);
        if (size > 0)
            buf.reserve((size_t)size);
        rewind(f);
    }
    char chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0)
        buf.append(chunk, n);
    bool ok = !ferror(f);
    fclose(f);
    failed = !ok;
    return ok;
}

bool TokenReader::NextToken(const char **start, size_t *len) {
    if (failed)
        return false;
    while (pos < buf.size() && is_space(buf[pos]))
        ++pos;
    // Running out of tokens counts as a failure, so a short record fails the whole reader.
    if (pos >= buf.size()) {
        failed = true;
        return false;
    }
    size_t begin = pos;
    while (pos < buf.size() && !is_space(buf[pos]))
        ++pos;
    *start = buf.data() + begin;
    *len = pos - begin;
    return true;
}

bool TokenReader::ReadInt(int *value) {
    const char *s;
    size_t len;
    if (!NextToken(&s, &len))
        return false;
    // Most numbers of the files are short decimals: read them at once. A
    // leading 0 (octal, "0x") or anything longer goes to strtol.
    if (len <= 9 && (s[0] != '0' || len == 1)) {
        const bool negative = s[0] == '-';
        size_t i = negative ? 1 : 0;
        long v = 0;
        // A first digit '0' (as in "-0") or a non-digit (as in "+5" or "12x") ends the fast path
        // and leaves the token to strtol. Nine characters always fit an int. Example: "-37" sets
        // negative, v = 37, result -37.
        bool digits = i < len && s[i] != '0';
        for (; digits && i < len; ++i) {
            if (s[i] < '0' || s[i] > '9')
                digits = false;
            v = v * 10 + (s[i] - '0');
        }
        if (digits || (len == 1 && s[0] == '0')) {
            *value = (int)(negative ? -v : v);
            return true;
        }
    }
    // The token is followed by whitespace or the text's closing zero, where
    // strtol stops anyway: it is read in place, without a copy.
    char *end = nullptr;
    errno = 0;
    long v = strtol(s, &end, 0);
    // Example: "12x" stops strtol at 'x', one short of the token's end, so the read fails; "0x1f"
    // gives 31 and "017" gives 15.
    if (end != s + len || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
        failed = true;
        return false;
    }
    *value = (int)v;
    return true;
}

bool TokenReader::ReadUInt(unsigned *value) {
    const char *s;
    size_t len;
    if (!NextToken(&s, &len))
        return false;
    std::string tok(s, len);
    char *end = nullptr;
    errno = 0;
    // A negative value wraps as the C library reads it; the masks in the
    // files are written either way.
    long long v = strtoll(tok.c_str(), &end, 0);
    // The range INT_MIN to UINT_MAX lets both forms through: "-1" and "0xffffffff" both end as
    // 0xffffffff.
    if (end != tok.c_str() + tok.size() || errno == ERANGE || v < INT_MIN || v > (long long)UINT_MAX) {
        failed = true;
        return false;
    }
    *value = (unsigned)v;
    return true;
}

bool TokenReader::ReadToken(char *out, size_t size) {
    // When size allows, the buffer holds "" on every failure; a size of 0 always fails.
    if (size)
        out[0] = 0;
    const char *s;
    size_t len;
    if (!NextToken(&s, &len))
        return false;
    // The token is already consumed when it doesn't fit.
    if (len + 1 > size) {
        failed = true;
        return false;
    }
    memcpy(out, s, len);
    out[len] = 0;
    return true;
}

bool TokenReader::ReadToken(std::string *out) {
    const char *s;
    size_t len;
    out->clear();
    if (!NextToken(&s, &len))
        return false;
    out->assign(s, len);
    return true;
}

bool TokenReader::ReadLine(std::string *line) {
    line->clear();
    // Starts at the current position, so right after a token it returns what follows that token on
    // its line, or "" when the token ended the line.
    if (failed || pos >= buf.size()) {
        failed = true;
        return false;
    }
    size_t nl = buf.find('\n', pos);
    size_t end = nl == std::string::npos ? buf.size() : nl;
    line->assign(buf, pos, end - pos);
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    pos = nl == std::string::npos ? buf.size() : nl + 1;
    return true;
}

// Neither checks nor sets the failed flag; at the end of the text the position stays there.
void TokenReader::SkipLine() {
    size_t nl = buf.find('\n', pos);
    pos = nl == std::string::npos ? buf.size() : nl + 1;
}

// Only looks ahead: neither the position nor the failed flag changes.
bool TokenReader::AtEnd() {
    size_t p = pos;
    while (p < buf.size() && is_space(buf[p]))
        ++p;
    return p >= buf.size();
}
