/*
 * Keeps the state of one map hex: a singly linked stack of counters that the hex deletes when
 * cleared, and packed status bytes holding owner, supply, harassment, mines, gauge, airfield
 * capacity and hits, port usage, bridge breaks and display values. Setters clamp or reject their
 * input and rewrite only their own bits. InsertCounter keeps units ordered by size and attack, and
 * the queries walk the stack to count counters, find markers and sum strengths and RE. UpdateStack
 * rebuilds the display bytes from the stack plus an optional extra chain and gives markers and
 * notes the owner's side, so it has to run after the stack or the owner changes.
 */
#include "model/sit.h"

#include "model/counter.h"
#include "model/gamestate.h"
#include "model/misc.h"
#include "model/rulevalues.h"
#include "model/sitkinds.h"
#include "model/unit.h"
#include "model/aec.h"

#include <wx/msgdlg.h>

namespace {

// Unit types the hex treats apart.
const int UT_POSITIONAL_AA_LIGHT = 45;
const int UT_POSITIONAL_AA_HEAVY = 46;

// Construction types.
const int MISC_PERM_AF_FIRST = 2;
const int MISC_PERM_AF_LAST = 5;

const int SIZE_DIV_HQ = 1;

// A counter that isn't a SitUnit gets type 0.
int unit_type(Counter *c) {
    SitUnit *u = SitUnitOf(c);
    return u ? u->GetType() : 0;
}

int is_positional_aa(int type) { return type == UT_POSITIONAL_AA_LIGHT || type == UT_POSITIONAL_AA_HEAVY; }

int in_overstack(Counter *c) {
    SitUnit *u = SitUnitOf(c);
    return u && u->IsInOverstack();
}

// A ground unit that counts in the hex: one in overstack doesn't.
int stands(Counter *c) { return c->GetKind() == CNT_UNIT && !in_overstack(c); }

// Positional AA and trucks don't count toward a hex's RE.
float unit_weight(Counter *c) {
    // The weight is the counter's RE, except that trucks and positional AA weigh 0 and so drop out
    // of every RE sum below.
    int type = unit_type(c);
    return is_positional_aa(type) || type == UT_TRUCK ? 0.0f : c->GetRE();
}

// Sums indexed by a unit's class: 0 none, 1 full, 2 half, 3 neutral; a mixed
// unit is a third full and two thirds none.
void add_by_class(float sums[4], int cls, float weight) {
    // Worked example: a mixed unit of 3 RE adds 1 to full and 2 to none. A class outside these
    // five adds nothing.
    if (cls >= AEC_NONE && cls <= AEC_NEUTRAL) {
        sums[cls] += weight;
    } else if (cls == AEC_MIXED) {
        sums[AEC_FULL] += weight / 3;
        sums[AEC_NONE] += weight * 2 / 3;
    }
}

int is_marker_kind(int kind) { return kind == CNT_MISC || kind == CNT_HIT || kind == CNT_PTS || kind == CNT_RP; }

// A counter that is neither a ground unit nor an air unit gives nationality 0.
int nationality_of(Counter *c) {
    if (SitUnit *u = SitUnitOf(c))
        return u->GetNationality();
    if (SitAirUnit *a = SitAirUnitOf(c))
        return a->GetNationality();
    return 0;
}

}  // namespace

MySit::MySit() {
    SetGauge(0);
    SetOwner(SIDE_ALLIED);
}

void MySit::Clear() {
    DeleteCounters();
    // Status bytes 9 and 10 have no field here.
    st0 = st1 = st2 = topNationality = st4 = st5 = st6 = st7 = st8 = 0;
    reach = 0;
    // stackAEC and unitsPresent are only zeroed here; UpdateStack is what rebuilds them.
    st11 = st12 = shownStrength = stackAEC = 0;
    unitsPresent = 0;
    // The defaults must come after DeleteCounters, because SetOwner does nothing while a ground
    // unit is still in the stack.
    SetGauge(0);
    SetOwner(SIDE_ALLIED);
}

// Numbers 9, 10 and any number outside 0 to 13 read as 0 and are ignored on write. Byte 3 is the
// top nationality and byte 13 the shown strength, both filled by UpdateStack.
int MySit::GetStatusByte(int n) const {
    switch (n) {
    case 0: return st0;
    case 1: return st1;
    case 2: return st2;
    case 3: return topNationality;
    case 4: return st4;
    case 5: return st5;
    case 6: return st6;
    case 7: return st7;
    case 8: return st8;
    case 11: return st11;
    case 12: return st12;
    case 13: return shownStrength;
    default: return 0;
    }
}

void MySit::SetStatusByte(int n, int value) {
    uint8_t v = (uint8_t)value;
    switch (n) {
    case 0: st0 = v; break;
    case 1: st1 = v; break;
    case 2: st2 = v; break;
    case 3: topNationality = v; break;
    case 4: st4 = v; break;
    case 5: st5 = v; break;
    case 6: st6 = v; break;
    case 7: st7 = v; break;
    case 8: st8 = v; break;
    case 11: st11 = v; break;
    case 12: st12 = v; break;
    case 13: shownStrength = v; break;
    default: break;
    }
}

// The owner of a hex can't change under a ground unit; markers follow the
// owner (neutral and the unnamed owner 3 make them Allied), notes wait for
// the next stack update.
void MySit::SetOwner(int owner) {
    if (owner < 0 || owner > 3) {
        wxMessageBox("Illegal owner in MySit::SetOwner()", "BUG", wxOK);
        return;
    }
    // With a ground unit present the call returns silently, leaving the owner bits and marker
    // sides as they were.
    if (GetFirstUnit())
        return;
    // The owner is the low two bits of st0.
    st0 = (uint8_t)((st0 & ~3) | owner);
    for (Counter *c = stack; c; c = c->GetNext())
        if (is_marker_kind(c->GetKind()))
            c->SetSide(owner);
}

void MySit::SetSupply(int supply) {
    // Supply is clamped to 0 to 3 and kept in bits 2 and 3 of st0; a request of 5 is stored as 3,
    // i.e. 0x0c.
    supply = supply < 0 ? 0 : supply > 3 ? 3 : supply;
    st0 = (uint8_t)((st0 & ~0x0c) | (supply << 2));
}

void MySit::SetHarassmentHits(int hits) {
    hits = hits < 0 ? 0 : hits > MAX_HARASSMENT ? MAX_HARASSMENT : hits;
    // Harassment hits are shifted to bit 6, and the 0x3f mask keeps the owner and supply bits
    // below them.
    st0 = (uint8_t)((st0 & 0x3f) | (hits << 6));
}

// A negative count silently becomes 0, while a count over MAX_MINES is reported and capped.
int MySit::ClampMines(int mines) {
    if (mines < 0)
        return 0;
    if (mines > MAX_MINES) {
        wxMessageBox("Number of mines limited to 15 per hex", "HXM", wxOK);
        return MAX_MINES;
    }
    return mines;
}

// Axis mines use the low nibble of st1, and Allied mines the low nibble of st7.
void MySit::SetAxisMines(int mines) { st1 = (uint8_t)((st1 & ~15) | ClampMines(mines)); }

void MySit::SetAlliedMines(int mines) { st7 = (uint8_t)((st7 & ~15) | ClampMines(mines)); }

void MySit::SetGauge(int gauge) {
    if (gauge != 0 && gauge != 1) {
        wxMessageBox("MySit::SetGauge", "illegal value", wxOK | wxICON_ERROR);
        return;
    }
    // The flag passed for bit 0x40 of st1 is gauge == 0, the opposite of the gauge value.
    SetBits(st1, 0x40, gauge == 0);
}

void MySit::SetAFCapacity(int used) {
    // An out-of-range value is reported and then clamped to 0 or MAX_AF_CAPACITY. The capacity
    // fills the low nibble of st2, and SetAFHits uses the high nibble.
    if (used < 0 || used > MAX_AF_CAPACITY) {
        wxMessageBox("Airfield size out of range in SetAFCapacity", "Note!", wxOK);
        used = used < 0 ? 0 : MAX_AF_CAPACITY;
    }
    st2 = (uint8_t)((st2 & ~15) | used);
}

void MySit::SetAFHits(int hits) {
    hits = hits < 0 ? 0 : hits > MAX_AF_HITS ? MAX_AF_HITS : hits;
    st2 = (uint8_t)((st2 & 15) | (hits << 4));
}

// Six bits over two bytes: the low three in byte 5, the high three in byte 4.
void MySit::SetPortUsage(int used) {
    // Worked example: used 13 (binary 001101) puts 5 in the top three bits of st5 and 1 in those
    // of st4. The low five bits of each byte are kept, and bits above the sixth are lost.
    st5 = (uint8_t)((st5 & 0x1f) | ((used & 7) << 5));
    st4 = (uint8_t)((st4 & 0x1f) | (((used >> 3) & 7) << 5));
}

// Each of the three directions owns one bit of st6. Any other direction gives 0, which both
// callers report as a bug.
static int bridge_bit(int dir) {
    switch (dir) {
    case BRIDGE_SE: return 0x10;
    case BRIDGE_SW: return 0x20;
    case BRIDGE_W: return 0x40;
    default: return 0;
    }
}

int MySit::GetBridgeBreak(int dir) const {
    int bit = bridge_bit(dir);
    if (!bit) {
        wxMessageBox("You have found a bug:\nIllegal bridge direction in MySit::GetBridgeBreak()",
                     "HXM intenal error", wxOK);
        return 0;
    }
    // Returns the bit itself (0x20 for BRIDGE_SW), not 1, so callers have to test for non-zero.
    return st6 & bit;
}

void MySit::SetBridgeBreak(int dir, int flag) {
    int bit = bridge_bit(dir);
    if (!bit) {
        wxMessageBox("You have found a bug:\nIllegal bridge direction in MySit::SetBridgeBreak()",
                     "HXM intenal error", wxOK);
        return;
    }
    SetBits(st6, bit, flag);
}

// Bigger formations first, then by attack; a newcomer goes behind its equals,
// and a unit in overstack behind everything.
int MySit::InsertCounter(Counter *c) {
    // An empty stack takes the counter as its only member.
    if (!stack) {
        stack = c;
        c->SetNext(nullptr);
        return 1;
    }
    const bool last = in_overstack(c);
    const int size = c->GetSize();
    const int attack = c->GetAttack();
    Counter *q = nullptr;
    for (Counter *p = stack;; q = p, p = p->GetNext()) {
        int psize = p->GetSize();
        // The comparisons are strict, so a newcomer goes after counters of equal size and attack.
        // For example, size 3 with attack 5 inserted into 3/7, 3/5, 2/9 lands between 3/5 and 2/9.
        if (!last && (size > psize || (size == psize && attack > p->GetAttack()))) {
            c->SetNext(p);
            if (q)
                q->SetNext(c);
            else
                stack = c;
            return 1;
        }
        // Reaching the tail appends the counter there; this is the only way an overstack unit gets
        // in.
        if (!p->GetNext()) {
            p->SetNext(c);
            c->SetNext(nullptr);
            return 1;
        }
    }
}

int MySit::RemoveCounter(Counter *c) { return UnlinkCounter(stack, c) ? 1 : 0; }

void MySit::AppendCounter(Counter *c) {
    // Unlike InsertCounter, this appends without ordering. The next pointer is cleared first so
    // the counter brings no followers from another chain.
    c->SetNext(nullptr);
    if (!stack) {
        stack = c;
        return;
    }
    Counter *p = stack;
    while (p->GetNext())
        p = p->GetNext();
    p->SetNext(c);
}

void MySit::DeleteCounters() {
    while (Counter *c = stack) {
        // The head moves on before the delete, so the loop never reads a freed counter.
        stack = c->GetNext();
        c->SetNext(nullptr);
        delete c;
    }
}

int MySit::CountCounters() const {
    int n = 0;
    for (Counter *c = stack; c; c = c->GetNext())
        ++n;
    return n;
}

// Counts ground units other than positional AA and trucks. Units in overstack count here, unlike
// in the strength and AEC sums.
int MySit::CountCombatUnits() const {
    int n = 0;
    for (Counter *c = stack; c; c = c->GetNext()) {
        if (c->GetKind() != CNT_UNIT)
            continue;
        int type = unit_type(c);
        if (!is_positional_aa(type) && type != UT_TRUCK)
            ++n;
    }
    return n;
}

// Markers, planes, ships and notes, with positional AA counted among them;
// trucks are in neither count.
int MySit::CountOtherCounters() const {
    int n = 0;
    for (Counter *c = stack; c; c = c->GetNext())
        if (c->GetKind() != CNT_UNIT || is_positional_aa(unit_type(c)))
            ++n;
    return n;
}

Counter *MySit::FirstOfKind(int kind) const {
    for (Counter *c = stack; c; c = c->GetNext())
        if (c->GetKind() == kind)
            return c;
    return nullptr;
}

int MySit::HasHit(int type) const {
    for (Counter *c = stack; c; c = c->GetNext()) {
        if (c->GetKind() != CNT_HIT)
            continue;
        // Type 0 matches any hit marker.
        if (type == 0)
            return 1;
        SitMarker *m = SitHitOf(c);
        if (m && m->GetType() == type)
            return 1;
    }
    return 0;
}

int MySit::HasMiscType(int type) const {
    for (Counter *c = stack; c; c = c->GetNext()) {
        SitMarker *m = SitMiscOf(c);
        if (m && m->GetType() == type)
            return 1;
    }
    return 0;
}

// Either a fort marker or a fortified-area unit is enough, and such a unit counts even in
// overstack.
int MySit::HasFort() const {
    if (HasMiscType(MISC_FORT))
        return 1;
    for (Counter *c = stack; c; c = c->GetNext())
        if (c->GetKind() == CNT_UNIT && unit_type(c) == UT_FORTIFIED_AREA)
            return 1;
    return 0;
}

// Only permanent airfields of types 2 to 5 count here; a temporary one does not.
int MySit::HasAirfield() const {
    for (Counter *c = stack; c; c = c->GetNext()) {
        SitMarker *m = SitMiscOf(c);
        if (m && m->GetType() >= MISC_PERM_AF_FIRST && m->GetType() <= MISC_PERM_AF_LAST)
            return 1;
    }
    return 0;
}

// A permanent airfield of type 2 to 5 gives 3, 6, 9 or 12; a temporary one
// what the rules say.
int MySit::SumAirfieldMarkers() const {
    int sum = 0;
    for (Counter *c = stack; c; c = c->GetNext()) {
        SitMarker *m = SitMiscOf(c);
        if (!m)
            continue;
        int type = m->GetType();
        if (type >= MISC_PERM_AF_FIRST && type <= MISC_PERM_AF_LAST)
            sum += (type - 1) * 3;
        else if (type == MISC_TEMP_AF)
            sum += TmpAFCap;
    }
    return sum;
}

float MySit::GetDefenseStrength(int full) const {
    float sum = 0.0f;
    for (Counter *c = stack; c; c = c->GetNext()) {
        if (!stands(c))
            continue;
        SitUnit *u = SitUnitOf(c);
        float d = c->GetDefenseStrength();
        // Without `full`, an unsupported unit counts half: a defense of 6 plus an unsupported 4
        // sums to 8. A counter that isn't a SitUnit counts whole.
        sum += !full && u && !u->IsSupported() ? d * 0.5f : d;
    }
    return sum;
}

// Whether a ground unit standing in the hex answers the question.
static int any_standing(Counter *stack, int (SitUnit::*question)() const) {
    // The member-function pointer lets one loop serve both HasZOCUnit and HasReducedZOCUnit.
    for (Counter *c = stack; c; c = c->GetNext()) {
        SitUnit *u = SitUnitOf(c);
        if (stands(c) && u && (u->*question)())
            return 1;
    }
    return 0;
}

int MySit::HasZOCUnit() const { return any_standing(stack, &SitUnit::HasZOC); }

int MySit::HasReducedZOCUnit() const { return any_standing(stack, &SitUnit::HasReducedZOC); }

// Weighs standing units of both the stack and the extra chain. Counters of size SIZE_DIV_HQ are
// left out, and an unknown aec_type is reported and counted as no class.
int MySit::GetAEC(Counter *extra, int aec_type) const {
    float sums[4] = {0, 0, 0, 0};
    Counter *chains[2] = {stack, extra};
    for (Counter *chain : chains) {
        for (Counter *c = chain; c; c = c->GetNext()) {
            if (!stands(c))
                continue;
            int cls;
            switch (aec_type) {
            case 1: cls = c->GetAECA(); break;
            case 2: cls = c->GetAECD(); break;
            case 3: cls = c->GetATEC(); break;
            default:
                wxMessageBox("MySit::GetAEC: unknown aec_type", "Bug found", wxOK);
                cls = AEC_NONE;
                break;
            }
            if (c->GetSize() != SIZE_DIV_HQ)
                add_by_class(sums, cls, unit_weight(c));
        }
    }
    return aecratio2class(sums[AEC_FULL], sums[AEC_HALF], sums[AEC_NEUTRAL], sums[AEC_NONE]);
}

void MySit::SumAECARE(float &full, float &half, float &neutral, float &none, int dir) const {
    // The sums start from the caller's values, so repeated calls accumulate. Overstack units are
    // included here, unlike in GetAEC.
    float sums[4] = {none, full, half, neutral};
    for (Counter *c = stack; c; c = c->GetNext())
        if (c->GetKind() == CNT_UNIT && c->GetAttackDir() == dir)
            add_by_class(sums, c->GetAECA(), unit_weight(c));
    none = sums[AEC_NONE];
    full = sums[AEC_FULL];
    half = sums[AEC_HALF];
    neutral = sums[AEC_NEUTRAL];
}

// Assault engineers count double, the plain engineer types single; artillery
// stays out of both sums.
void MySit::SumEngineerRE(float &engineer, float &other, int dir) const {
    // Both outputs are added to, never reset. A counter without a SitUnit isn't excluded as
    // artillery.
    for (Counter *c = stack; c; c = c->GetNext()) {
        SitUnit *u = SitUnitOf(c);
        if (c->GetKind() != CNT_UNIT || c->GetAttackDir() != dir || (u && u->IsArtillery()))
            continue;
        float w = unit_weight(c);
        switch (unit_type(c)) {
        case 2:
        case 5:
        case 6: engineer += 2 * w; break;
        case 14:
        case 15: engineer += w; break;
        default: other += w; break;
        }
    }
}

void MySit::SumAttackerRE(float &sum, int dir) const {
    // Adds to the caller's sum, overstack units included.
    for (Counter *c = stack; c; c = c->GetNext())
        if (c->GetKind() == CNT_UNIT && c->GetAttackDir() == dir)
            sum += unit_weight(c);
}

void MySit::UpdateStack(int strength, Counter *extra) {
    stackAEC = (uint8_t)GetAECA(extra);
    unitsPresent = 0;
    // The strength is cut to a byte, so 300 is stored as 44.
    shownStrength = (uint8_t)strength;
    SetHasAirUnits(0);
    Counter *chains[2] = {stack, extra};
    for (Counter *chain : chains) {
        for (Counter *c = chain; c; c = c->GetNext()) {
            int kind = c->GetKind();
            if (kind == CNT_UNIT || kind == CNT_RP)
                unitsPresent = 1;
            if (kind == CNT_AIRUNIT) {
                SetHasAirUnits(1);
                // With air units of both sides present, the last one walked decides the air side.
                SetAirSide(c->IsAllied());
            }
        }
    }
    // The top is the stack's head, or the extra chain's head when the hex stack is empty; with
    // neither present, the old value stays.
    if (Counter *top = stack ? stack : extra)
        topNationality = (uint8_t)nationality_of(top);
    // This is where notes take the owner's side, which SetOwner leaves to this update.
    for (Counter *c = stack; c; c = c->GetNext())
        if (is_marker_kind(c->GetKind()) || c->GetKind() == CNT_NOTE)
            c->SetSide(GetOwner());
}
