// The pieces the counter records share in the scenario file: texts as one
// token with a placeholder for an empty text, and the replay letters.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

class Counter;

// The text as one token (blanks as '_', line breaks as the byte 0xA4), or
// the placeholder when it holds nothing but blanks and tabs. The text itself
// is not changed.
std::string TextAsToken(const char *text, const char *placeholder);
// The first size - 1 bytes of the token into the field, zero-terminated,
// back in text form ('_' as blanks, 0xA4 as line breaks).
void TokenToText(const std::string &token, char *field, size_t size);
// The same without turning the token back into text.
void TokenToField(const std::string &token, char *field, size_t size);

// The first size - 1 bytes of the text into the field, the rest of the
// field zeros; a null text empties the field.
void CopyText(char *field, size_t size, const char *text);

// The counter's replay letters, or "_" when it has none, then a blank.
void WriteReplayToken(std::ostream &out, const Counter &c);
// "_" clears the counter's replay letters, any other token becomes them.
void ReadReplayToken(Counter &c, const std::string &token);
