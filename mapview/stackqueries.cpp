// What the map recalculation asks of a hex besides the combat strengths:
// whether it is attacked from the air.
#include "mapview/mymap.h"

#include "model/counter.h"
#include "model/sit.h"

int MyMap::HasAirMission(int c, int r) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0;
    Counter *chains[2] = {sit->GetStack(), c == cur.x && r == cur.y ? LineSelected : nullptr};
    for (Counter *chain : chains)
        for (Counter *cnt = chain; cnt; cnt = cnt->GetNext())
            if (cnt->GetKind() == CNT_AIRUNIT && cnt->GetOrders() != 0)
                return 1;
    return 0;
}
