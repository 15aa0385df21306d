/*
 * Keeps each counter's replay record, a zeroed buffer of REPLAY_LEN letters plus a closing zero
 * that is made on first write, with the newest letter at position 0; also takes counters out of
 * their singly linked chain.
 */
#include "model/counter.h"

#include <wx/msgdlg.h>

#include <cstring>
#include <new>

Counter::~Counter() { delete[] replay; }

// A missing record is made on demand; the caller reports the failure with its
// own text, and the counter goes on without a record.
static char *alloc_replay() {
    char *buf = new (std::nothrow) char[REPLAY_LEN + 1];
    if (buf)
        memset(buf, 0, REPLAY_LEN + 1);
    return buf;
}

void Counter::PushReplay(char letter) {
    if (!replay) {
        replay = alloc_replay();
        if (!replay) {
            wxMessageBox("Failed to allocate memory for the replay data,\nreplay NOT saved", "HXM",
                         wxOK | wxICON_ERROR);
            return;
        }
    }
    // Each push moves every letter one place back and drops the one at REPLAY_LEN - 1; byte
    // REPLAY_LEN is never written, so the buffer stays terminated.
    memmove(replay + 1, replay, REPLAY_LEN - 1);
    replay[0] = letter;
}

// Position REPLAY_LEN reads the closing zero; bytes above 127 come back negative through signed
// char, and 0 also stands for no record at all.
int Counter::GetReplay(int pos) const {
    if (!replay || pos < 0 || pos > REPLAY_LEN)
        return 0;
    return (signed char)replay[pos];
}

void Counter::ClearReplay() {
    if (replay)
        memset(replay, 0, REPLAY_LEN);
}

void Counter::SetReplay(const char *text) {
    if (!replay) {
        replay = alloc_replay();
        if (!replay) {
            wxMessageBox("Failed to allocate memory for the replay data,\nreplay NOT loaded", "HXM",
                         wxOK | wxICON_ERROR);
            return;
        }
    }
    // A text longer than REPLAY_LEN is cut to its first REPLAY_LEN letters; a null or empty text
    // leaves the record all zeros.
    size_t n = text ? strnlen(text, REPLAY_LEN) : 0;
    memset(replay, 0, REPLAY_LEN);
    if (n)
        memcpy(replay, text, n);
}

// The walk keeps the previous node; when c is the head, the head moves to c's successor.
bool UnlinkCounter(Counter *&head, Counter *c) {
    Counter *prev = nullptr;
    for (Counter *p = head; p; prev = p, p = p->GetNext()) {
        if (p != c)
            continue;
        if (prev)
            prev->SetNext(p->GetNext());
        else
            head = p->GetNext();
        c->SetNext(nullptr);
        return true;
    }
    return false;
}
