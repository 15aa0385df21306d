/*
 * Notes as map counters: a table indexed by note type gives each type its short-text format, its
 * long-text heading and its picture. Every text and drawing method looks the type up there, so an
 * unknown type gets no text and no picture. Records are written as type, title and text, the order
 * the reader takes them back in.
 */
#include "model/note.h"

#include "gfx/canvas.h"
#include "art/counterart.h"
#include "model/counterdraw.h"
#include "model/countertoken.h"
#include "model/gamestate.h"
#include "model/tokenreader.h"

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

MyNote::MyNote(int type) : type((uint8_t)type) {
    kind = CNT_NOTE;
    // A new note takes the side of the player in CurrentPlayer at the moment it is made.
    SetSide(CurrentPlayer);
}

void MyNote::SetTitle(const char *t) {
    CopyText(title, sizeof title, t);
}

void MyNote::SetText(const char *t) {
    CopyText(text, sizeof text, t);
}

namespace {

struct NoteKind {
    const char *shortText;  // "%s" takes the title
    const char *heading;    // of the description, before the text
    int picture;
};

const NoteKind NoteKinds[] = {
    {"%s                   ", nullptr, NOTE_NOTE},
    {"Combat report        ", "Combat report", NOTE_GNDREPORT},
    {"Air combat report    ", "Air combat report", NOTE_AIRREPORT},
    {"Bombing report       ", "Bombing report", NOTE_AIRREPORT},
    {"Nvl combat report    ", "Nvl combat report", NOTE_NAVREPORT},
};

const NoteKind *KindOf(int type) {
    // Types start at NOTE_TEXT, so NOTE_BOMBING_REPORT (4) gives index 3, "Bombing report"; any
    // type below 1 or above 5 gives null.
    const int i = type - NOTE_TEXT;
    return i >= 0 && i < (int)(sizeof NoteKinds / sizeof NoteKinds[0]) ? &NoteKinds[i] : nullptr;
}

}  // namespace

void MyNote::GetShortText(char *str) {
    if (const NoteKind *k = KindOf(type))
        snprintf(str, COUNTER_TEXT_SIZE, k->shortText, title);
}

// A text note shows its title above its text; a report its heading.
void MyNote::GetLongText(char *str, int) {
    if (const NoteKind *k = KindOf(type))
        snprintf(str, COUNTER_TEXT_SIZE, "%s\n%s", k->heading ? k->heading : title, text);
}

void MyNote::Draw(HxCanvas *dc, int x, int y, int) {
    if (!dc)
        return;
    DrawMarkerBox(dc, x, y);
    if (const NoteKind *k = KindOf(type))
        DrawCounterBitmap(dc, x + 4, y + 3, 20, 20, NoteBitmap(k->picture));
}

bool ReadNoteRecord(TokenReader &in, MyNote &n) {
    int type = 0;
    std::string title, text;
    // The fields land in locals first, so a read that fails midway leaves the note's type, title
    // and text untouched.
    if (!in.ReadInt(&type) || !in.ReadToken(&title) || !in.ReadToken(&text))
        return false;
    n.type = (uint8_t)type;
    TokenToText(title, n.title, sizeof n.title);
    TokenToText(text, n.text, sizeof n.text);
    return true;
}

std::ostream &operator<<(std::ostream &out, MyNote &n) {
    return out << n.GetType() << ' ' << TextAsToken(n.GetTitle(), "-") << ' ' << TextAsToken(n.GetText(), "-")
               << ' ';
}
