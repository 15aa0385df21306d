// Notes: a text note a player places in a hex, or a report the program
// leaves where a combat or a bombing was resolved.
#pragma once

#include "model/counter.h"

#include <cstdint>
#include <iosfwd>

class TokenReader;

const int NOTE_TITLE_LEN = 49;
const int NOTE_TEXT_LEN = 499;

enum NoteType {
    NOTE_TEXT = 1,
    NOTE_COMBAT_REPORT = 2,
    NOTE_AIR_COMBAT_REPORT = 3,
    NOTE_BOMBING_REPORT = 4,
    NOTE_NAVAL_COMBAT_REPORT = 5
};

class MyNote : public Counter {
  public:
    MyNote() : MyNote(NOTE_TEXT) {}
    explicit MyNote(int type);

    // A text note opens its dialog; a report shows its text, captioned with
    // its title, and can't be changed (defined in dialogs/).
    int Edit() override;
    // For a type of no note the buffer is left as it was.
    void GetShortText(char *str) override;
    void GetLongText(char *str, int detail) override;
    void Draw(HxCanvas *dc, int x, int y, int outline) override;

    int GetType() const { return type; }
    const char *GetTitle() const { return title; }
    const char *GetText() const { return text; }
    // Keep the first NOTE_TITLE_LEN and NOTE_TEXT_LEN characters.
    void SetTitle(const char *t);
    void SetText(const char *t);

  private:
    friend bool ReadNoteRecord(TokenReader &in, MyNote &n);

    uint8_t type;
    char title[NOTE_TITLE_LEN + 1] = {};
    char text[NOTE_TEXT_LEN + 1] = {};
};

// The note's record in the hex line. The reader fails (false) on a missing
// or malformed token and leaves the note as it was. The writer leaves the
// note as it is.
bool ReadNoteRecord(TokenReader &in, MyNote &n);
std::ostream &operator<<(std::ostream &out, MyNote &n);
