/*
 * Builds the CounterRecordIO of each kind from three templates and registers them by kind code:
 * create is a nothrow new of the kind, read casts the counter to the kind and calls its record
 * reader, write passes it to the kind's operator<<.
 */
#include "model/counterkinds.h"

#include "model/airunit.h"
#include "model/counterio.h"
#include "model/misc.h"
#include "model/note.h"
#include "model/pts.h"
#include "model/rp.h"
#include "model/ship.h"
#include "model/unit.h"

#include <new>
#include <ostream>

namespace {

template <class K>
Counter *create_kind() {
    return new (std::nothrow) K();
}

template <class K, bool (*Read)(TokenReader &, K &)>
bool read_kind(TokenReader &in, Counter *c) {
    // c must really be a K, since the static_cast does no check.
    return Read(in, *static_cast<K *>(c));
}

template <class K>
void write_kind(std::ostream &out, Counter *c) {
    out << *static_cast<K *>(c);
}

// One constant per kind and reader, living for the whole program, so the registry may keep its
// address.
template <class K, bool (*Read)(TokenReader &, K &)>
const CounterRecordIO kind_record_io = {create_kind<K>, read_kind<K, Read>, write_kind<K>};

}  // namespace

// CNT_HIT and code 4 get nothing, so GetCounterRecordIO gives null for them.
void RegisterCounterRecords() {
    SetCounterRecordIO(CNT_UNIT, &kind_record_io<MyUnit, ReadUnitRecord>);
    SetCounterRecordIO(CNT_AIRUNIT, &kind_record_io<MyAirUnit, ReadAirUnitRecord>);
    SetCounterRecordIO(CNT_SHIP, &kind_record_io<MyShip, ReadShipRecord>);
    SetCounterRecordIO(CNT_RP, &kind_record_io<MyRP, ReadRPRecord>);
    SetCounterRecordIO(CNT_MISC, &kind_record_io<MyMisc, ReadMiscRecord>);
    SetCounterRecordIO(CNT_PTS, &kind_record_io<MyPts, ReadPtsRecord>);
    SetCounterRecordIO(CNT_NOTE, &kind_record_io<MyNote, ReadNoteRecord>);
}
