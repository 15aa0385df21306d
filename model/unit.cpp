/*
 * Packs the unit's values into their bit fields, clamping each to the field's width and keeping
 * the other bits of the byte. The supply byte holds the status in bits 0-1, the out-of-supply
 * count in bits 2-5, the isolated mark in bit 6, and in bit 7 the mark UpdateOutOfSupplyCount sets
 * when it steps the count.
 */
#include "model/unit.h"

#include <wx/msgdlg.h>

#include <cstring>

MyUnit::MyUnit() {
    kind = CNT_UNIT;
    SetSize(SIZE_NOT_SET);
}

void MyUnit::GetId(char *buf) const { memcpy(buf, id, sizeof id); }

void MyUnit::SetId(const char *text) {
    // strncpy stops at 10 bytes without a closing zero, which the next line adds.
    strncpy(id, text ? text : "", UNIT_ID_LEN);
    id[UNIT_ID_LEN] = 0;
    for (char *p = id; *p; ++p) {
        if (*p == ' ')
            *p = '_';
        else if (*p == '\n')
            *p = (char)0xA4;
    }
}

void MyUnit::SetAA(int aa) {
    if (aa > 15)
        aa = 15;
    if (aa < 0)
        aa = 0;
    aaSize = (uint8_t)((aaSize & 0xf0) | aa);
}

// The hexside bit of the attacked neighbour and the code kept in the low four
// bits of the direction byte.
static const struct {
    int dir, code;
} attack_codes[] = {{1, 3}, {2, 4}, {4, 2}, {8, 6}, {16, 5}, {32, 1}};

void MyUnit::SetAttackDir(int dir) {
    int code = 0;
    for (const auto &ac : attack_codes)
        if (ac.dir == dir)
            code = ac.code;
    // An unlisted direction stores code 0, which GetAttackDir maps back to 0.
    dirMove = (uint8_t)((dirMove & 0xf0) | code);
}

int MyUnit::GetAttackDir() {
    int code = dirMove & 0x0f;
    for (const auto &ac : attack_codes)
        if (ac.code == code)
            return ac.dir;
    return 0;
}

void MyUnit::SetSupply(int status) {
    if (status < SUPPLY_REGULAR || status > SUPPLY_OUT) {
        wxMessageBox("Bug: illegal supply status", "MyUnit::SetSupply", wxOK);
        return;
    }
    supply = (uint8_t)((supply & ~0x03) | status);
}

void MyUnit::SetOutOfSupplyCount(int count) {
    if (count < 0)
        count = 0;
    if (count > 15)
        count = 15;
    supply = (uint8_t)((supply & ~0x3c) | (count << 2));
}

void MyUnit::UpdateOutOfSupplyCount() {
    const int counted = 0x80;
    if (GetSupply() == SUPPLY_OUT) {
        if (!(supply & counted)) {
            SetOutOfSupplyCount(GetOutOfSupplyCount() + 1);
            supply |= counted;
        }
    } else if (supply & counted) {
        // Supply came back before ClearSupplyCounted, so the step taken is undone and the count
        // rises at most once per period.
        SetOutOfSupplyCount(GetOutOfSupplyCount() - 1);
        supply &= (uint8_t)~counted;
    }
}

int MyUnit::GetOutOfSupplyLevel() const {
    // Counts 1-2 give U1, 3-4 U2, 5-6 U3, 7 and up U4; a count of 0 also gives U1.
    int level = (GetOutOfSupplyCount() - 1) / 2 + 1;
    return level > 4 ? 4 : level;
}

void MyUnit::SetCustomRE(float re) {
    float twice = re * 2;
    int half = 0;  // truncated toward zero, clamped before the conversion
    // Example: 2.5 REs give 5 halves; anything below 0.5, negative or NaN gives 0.
    if (twice >= 15)
        half = 15;
    else if (twice >= 1)
        half = (int)twice;
    turnsRE = (uint8_t)((turnsRE & ~0x3c) | (half << 2));
}
