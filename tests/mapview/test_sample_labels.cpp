// The sample game as a new user first sees it: opened at full size, every
// name and caption on the map stands clear of the other texts, of the city
// symbols and of what stands in the hexes. The painted map is written to the
// build folder for review.
#include "common/mapwindow.h"

#include "mapview/mymap.h"
#include "mapview/painter.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SampleLabelsTest : public MapWindowTest {
  protected:
    // The whole map painted at full size in one go, with the boxes of what
    // the painter put where.
    std::vector<PaintedBox> PaintWholeMap() {
        map->SetZoom(1.0f);
        const wxSize size(32 * map->width + 16, 32 * map->height + 8);
        frame->SetSize(size.x + 260, size.y + 60);
        map->SetSize(size);
        map->SetMapScrollbars(0, 0);
        PaintNow();
        const wxSize client = map->GetClientSize();
        EXPECT_GE(client.x, size.x);
        EXPECT_GE(client.y, size.y);
        std::vector<PaintedBox> boxes;
        SetPaintRecord(&boxes);
        map->PaintBuffer(wxRect(wxPoint(0, 0), client));
        SetPaintRecord(nullptr);
        return boxes;
    }
    void WritePicture(const char *name) {
        wxImage img;
        map->GetBuffer().ToImage(img);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        const std::string out = std::string(getenv("HXM_RUNTIME")) + "/../" + name;
        EXPECT_TRUE(img.SaveFile(out, wxBITMAP_TYPE_PNG)) << out;
    }
};

bool Overlap(const PaintedBox &a, const PaintedBox &b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The box lies whole within the cell of the hex that holds its top-left
// corner.
bool InCellOf(const PaintedBox &inner, const PaintedBox &owner) {
    const int r = owner.y / 32, c = (owner.x - 16 * (r & 1)) / 32;
    const int x = HexCellX(c, r), y = HexCellY(r);
    return inner.x >= x && inner.y >= y && inner.x + inner.w <= x + 32 && inner.y + inner.h <= y + 32;
}

// A name stands clear of everything; a caption stands clear of names,
// captions and symbols, and may lie only on a counter of its own hex, which
// it labels.
bool Clash(const PaintedBox &a, const PaintedBox &b) {
    if (!Overlap(a, b))
        return false;
    if (a.kind == PaintedBox::NAME || b.kind == PaintedBox::NAME)
        return true;
    if (a.kind == PaintedBox::CAPTION && b.kind == PaintedBox::COUNTER)
        return !InCellOf(a, b);
    if (b.kind == PaintedBox::CAPTION && a.kind == PaintedBox::COUNTER)
        return !InCellOf(b, a);
    return a.kind == PaintedBox::CAPTION || b.kind == PaintedBox::CAPTION;
}

std::string Describe(const PaintedBox &b) {
    static const char *const kinds[] = {"name", "caption", "symbol", "counter"};
    std::ostringstream s;
    s << kinds[b.kind];
    if (!b.text.empty())
        s << " \"" << b.text << "\"";
    s << " at " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    return s.str();
}

std::vector<std::string> Clashes(const std::vector<PaintedBox> &boxes) {
    std::vector<std::string> found;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (Clash(boxes[i], boxes[j]))
                found.push_back(Describe(boxes[i]) + " overlaps " + Describe(boxes[j]));
    return found;
}

int CountKind(const std::vector<PaintedBox> &boxes, PaintedBox::Kind kind) {
    int n = 0;
    for (const PaintedBox &b : boxes)
        n += b.kind == kind;
    return n;
}

#define SKIP_WITHOUT_SAMPLE()                                                                                      \
    if (!RuntimeHasArt() || !wxFileExists("kald.scn"))                                                             \
    GTEST_SKIP() << "the runtime folder has no art or no sample game"

TEST_F(SampleLabelsTest, NoNameOrCaptionOverlapsAnotherOrASymbolOrACounter) {
    SKIP_WITHOUT_SAMPLE();
    ASSERT_EQ(1, map->LoadScenario("kald.scn"));
    const std::vector<PaintedBox> boxes = PaintWholeMap();
    WritePicture("sample-labels.png");
    // What the painter records is there at all.
    EXPECT_GT(CountKind(boxes, PaintedBox::NAME), 20);
    EXPECT_GT(CountKind(boxes, PaintedBox::SYMBOL), 20);
    EXPECT_GT(CountKind(boxes, PaintedBox::COUNTER), 20);
    for (const std::string &clash : Clashes(boxes))
        ADD_FAILURE() << clash;
}

// The check sees a name that a counter covers: a unit put into a dot
// city's hex hides the name under its dot.
TEST_F(SampleLabelsTest, ANameUnderACounterIsFound) {
    SKIP_WITHOUT_SAMPLE();
    ASSERT_EQ(1, map->LoadScenario("kald.scn"));
    int dotC = -1, dotR = -1;
    std::string name;
    for (int r = 0; r < map->height && dotC < 0; ++r)
        for (int c = 0; c < map->width && dotC < 0; ++c)
            for (const MyCity *city = map->GetHex(c, r)->GetCities(); city; city = city->GetNext())
                if (city->GetKind() == CITY_DOT && !map->GetSit(c, r)->GetStack() && !city->GetNext()) {
                    dotC = c;
                    dotR = r;
                    name = city->GetName();
                }
    ASSERT_GE(dotC, 0) << "the sample has a dot city with nothing in its hex";
    MyUnit *unit = new MyUnit;
    unit->SetSide(SIDE_ALLIED);
    unit->SetType(20);
    map->InsertUnit(dotC, dotR, unit);
    const std::vector<std::string> clashes = Clashes(PaintWholeMap());
    ASSERT_EQ(1u, clashes.size()) << name << ": " << ::testing::PrintToString(clashes);
    EXPECT_EQ(0u, clashes[0].find("name \"" + name + "\"")) << clashes[0];
    EXPECT_NE(std::string::npos, clashes[0].find("overlaps counter")) << clashes[0];
}

}  // namespace
