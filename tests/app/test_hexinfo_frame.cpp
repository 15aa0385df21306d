// The map's double click and its popup menu reach Hex Info through the
// frame's command, as the Hex menu does.
#include "framemapfixture.h"

#include "common/messagelog.h"

#include <string>
#include <vector>

namespace {

class HexInfoRouteTest : public FrameMapTest {};

bool IsHexInfo(const std::vector<std::string> &shown) {
    return shown.size() == 1 && shown[0].rfind("Hex info|*****", 0) == 0 &&
           shown[0].find(" (2, 1)\n") != std::string::npos;
}

TEST_F(HexInfoRouteTest, DoubleClickAndPopupShowTheReport) {
    {
        // GTK's double click: down, up, down, double click on hex (2, 1).
        MessageLog log;
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK}) {
            wxMouseEvent e(type);
            e.m_x = 32 * 2 + 16 + 16;
            e.m_y = 32 * 1 + 16;
            e.m_leftDown = type == wxEVT_LEFT_DOWN;
            e.SetEventObject(map);
            map->ProcessWindowEvent(e);
        }
        EXPECT_EQ(wxPoint(2, 1), cur);
        EXPECT_TRUE(IsHexInfo(log.shown)) << (log.shown.empty() ? "nothing" : log.shown[0]);
    }
    {
        // The popup menu's items reach the map window first.
        MessageLog log;
        wxCommandEvent item(wxEVT_MENU, CM_HEXINFO);
        item.SetEventObject(map);
        map->ProcessWindowEvent(item);
        EXPECT_TRUE(IsHexInfo(log.shown)) << (log.shown.empty() ? "nothing" : log.shown[0]);
    }
}

}  // namespace
