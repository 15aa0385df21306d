// Base of every piece a scenario holds: ground units, air groups, ships and
// fleets, resource points, construction, hit and status markers, notes.
#pragma once

#include <cstdint>

class HxCanvas;

enum CounterKind {
    CNT_NONE = 0,
    CNT_UNIT = 1,
    CNT_AIRUNIT = 2,
    CNT_SHIP = 3,
    CNT_RP = 5,
    CNT_MISC = 6,
    CNT_HIT = 7,
    CNT_PTS = 8,
    CNT_NOTE = 9
};

const int REPLAY_LEN = 50;  // direction letters kept, newest first

// Size of the buffers given to GetShortText and GetLongText; no kind writes
// more, the closing zero included (the longest is a note's title and text).
const int COUNTER_TEXT_SIZE = 1024;

class Counter {
  public:
    Counter() = default;
    Counter(const Counter &) = delete;
    Counter &operator=(const Counter &) = delete;
    virtual ~Counter();

    virtual void SetPosition(int x, int y) {
        col = (int16_t)x;
        row = (int16_t)y;
    }
    virtual void GetPosition(int *x, int *y) {
        *x = col;
        *y = row;
    }
    virtual void SetMP(int) {}
    virtual int GetMP() { return -1; }
    virtual void SetMA(int) {}
    virtual int GetMA() { return -1; }
    virtual void SetUsedAdminMove(int) {}
    virtual int HasUsedAdminMove() { return 0; }
    virtual void SetUsedTacticalMove(int) {}
    virtual int HasUsedTacticalMove() { return 0; }
    virtual void SetUsedStrategicMove(int) {}
    virtual int HasUsedStrategicMove() { return 0; }
    virtual int GetRailFactor() { return 0; }
    virtual void SetRailRemainder(int) {}
    virtual int GetRailRemainder() { return 0; }
    virtual void SetHalfMP(int) {}
    virtual int HasHalfMP() { return 0; }
    virtual void SetOnTrain(int) {}
    virtual int IsOnTrain() { return 0; }
    virtual void SetOnShip(int) {}
    virtual int IsOnShip() { return 0; }
    virtual void SetSize(int) {}
    virtual int GetSize() { return 0; }
    virtual void SetAA(int) {}
    virtual int GetAA() { return 0; }
    virtual void SetAttack(int) {}
    virtual int GetAttack() { return 0; }
    virtual void SetDefense(int) {}
    virtual int GetDefense() { return 0; }
    virtual float GetAAStrength() { return 0.0f; }
    virtual float GetAttackStrength() { return 0.0f; }
    virtual float GetDefenseStrength() { return 0.0f; }
    virtual void SetAttackDir(int) {}
    virtual int GetAttackDir() { return 0; }
    virtual void SetOrders(int) {}
    virtual int GetOrders() { return 0; }
    virtual void SetAborted(int) {}
    virtual int IsAborted() { return 0; }
    virtual void SetFlying(int) {}
    virtual int IsFlying() { return 0; }
    // 1 when the user confirmed the kind's property dialog.
    virtual int Edit() = 0;
    // One-line row text of the unit list.
    virtual void GetShortText(char *str) = 0;
    // Description; a non-zero detail adds the kind's detail line.
    virtual void GetLongText(char *, int) {}
    // The 28 x 27 picture with its top left corner at x, y.
    virtual void Draw(HxCanvas *, int, int, int) {}
    virtual float GetRE() { return 0.0f; }
    virtual int GetAECA() { return 0; }
    virtual int GetAECD() { return 0; }
    virtual int GetATEC() { return 0; }

    int GetKind() const { return kind; }
    Counter *GetNext() const { return next; }
    void SetNext(Counter *c) { next = c; }

    int TestFlags(int bits) const { return (flags & bits) != 0; }
    void SetFlags(int bits) { flags |= (uint8_t)bits; }
    void ClearFlags(int bits) { flags &= (uint8_t)~bits; }
    void ClearFlag(int bits) { ClearFlags(bits); }
    int GetFlagByte() const { return flags; }
    void SetFlagByte(int b) { flags = (uint8_t)b; }

    int GetSide() const { return IsAxis() ? 0 : 1; }
    void SetSide(int side) {
        if (side == 0)
            SetAxis();
        else
            SetAllied();
    }
    int IsAxis() const { return TestFlags(1); }
    int IsAllied() const { return !TestFlags(1); }
    void SetAxis() { SetFlags(1); }
    void SetAllied() { ClearFlags(1); }

    void PushReplay(char letter);
    int GetReplay(int pos) const;
    void ClearReplay();
    void SetReplay(const char *text);
    int HasReplayRecord() const { return replay != nullptr; }

  protected:
    uint8_t kind = CNT_NONE;
    uint8_t flags = 0;
    int16_t col = 0;
    int16_t row = 0;
    Counter *next = nullptr;
    char *replay = nullptr;  // REPLAY_LEN letters and a closing zero
};

// Takes c out of the chain of counters that starts at head and clears its
// link; false, with nothing changed, when c is not in that chain.
bool UnlinkCounter(Counter *&head, Counter *c);
