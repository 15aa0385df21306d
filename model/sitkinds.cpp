/*
 * Each getter tests the kind code first, so null or another kind gives null; a matching kind
 * without the interface gets null from dynamic_cast.
 */
#include "model/sitkinds.h"

SitUnit *SitUnitOf(Counter *c) { return c && c->GetKind() == CNT_UNIT ? dynamic_cast<SitUnit *>(c) : nullptr; }

SitAirUnit *SitAirUnitOf(Counter *c) {
    return c && c->GetKind() == CNT_AIRUNIT ? dynamic_cast<SitAirUnit *>(c) : nullptr;
}

SitMarker *SitMiscOf(Counter *c) { return c && c->GetKind() == CNT_MISC ? dynamic_cast<SitMarker *>(c) : nullptr; }

SitMarker *SitHitOf(Counter *c) { return c && c->GetKind() == CNT_HIT ? dynamic_cast<SitMarker *>(c) : nullptr; }
