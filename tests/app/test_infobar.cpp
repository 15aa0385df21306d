/*
 * Checks the info bar panel: where its nine fields sit and how they look when it is built, which
 * captions stand beside them, and how SetHexInfo and SetTopTexts fill them. SetUp builds a fresh
 * frame with the bar as its child. TearDown destroys the frame, and the bar goes with it as a
 * child window. The tests read every field through the bar's getters and compare label text as
 * bytes.
 */
#include "app/infobar.h"
#include "common/hxmtest.h"

#include <wx/frame.h>
#include <wx/stattext.h>

#include <memory>

namespace {

class InfoBarTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "test");
        bar = new MyInfoBar(frame, wxID_ANY, wxPoint(0, 0), wxSize(255, 150));
    }
    void TearDown() override {
        frame->Destroy();
        HxmTest::TearDown();
    }
    // Bytes gives the byte string the expectations use, so accented names compare as written.
    static std::string Text(wxStaticText *t) { return Bytes(t->GetLabelText()); }

    wxFrame *frame = nullptr;
    MyInfoBar *bar = nullptr;
};

TEST_F(InfoBarTest, FieldsStartEmptyAtTheirPlaces) {
    struct Case {
        wxStaticText *field;
        int x, y, w;
        bool bold;
    } cases[] = {
        {bar->GetDateField(), 3, 5, 70, true},         {bar->GetPhaseField(), 75, 5, 130, true},
        {bar->GetHexIdField(), 3, 30, 60, false},      {bar->GetTerrainField(), 70, 30, 120, false},
        {bar->GetHexsideField(), 70, 50, 120, false},  {bar->GetRoadField(), 70, 70, 120, false},
        {bar->GetOtherField(), 70, 90, 120, false},    {bar->GetWeatherField(), 70, 110, 120, false},
        {bar->GetContentsField(), 3, 130, 185, true},
    };
    for (const Case &c : cases) {
        // x * 1000 + y gives each field its own trace number, since no two fields share a place.
        SCOPED_TRACE(c.x * 1000 + c.y);
        EXPECT_EQ("", Text(c.field));
        EXPECT_EQ(wxPoint(c.x, c.y), c.field->GetPosition());
        // Every field is 17 pixels high.
        EXPECT_EQ(wxSize(c.w, 17), c.field->GetSize());
        EXPECT_EQ(*wxWHITE, c.field->GetBackgroundColour());
        EXPECT_EQ(c.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, c.field->GetFont().GetWeight());
    }
    EXPECT_EQ("infobar", bar->GetName());
}

TEST_F(InfoBarTest, LabelsStandBesideTheirFields) {
    std::vector<std::string> labels;
    // Any static text that is not one of the nine fields counts as a caption, taken in the order
    // of the children.
    for (wxWindow *w : bar->GetChildren()) {
        auto *t = dynamic_cast<wxStaticText *>(w);
        if (t && t != bar->GetDateField() && t != bar->GetPhaseField() && t != bar->GetHexIdField() &&
            t != bar->GetTerrainField() && t != bar->GetHexsideField() && t != bar->GetRoadField() &&
            t != bar->GetOtherField() && t != bar->GetWeatherField() && t != bar->GetContentsField())
            labels.push_back(Text(t) + "@" + std::to_string(t->GetPosition().y));
    }
    // Each caption sits one pixel below its field: 51 against 50, and so on.
    EXPECT_EQ((std::vector<std::string>{"Hexside:@51", "Road:@71", "Other:@91", "Weather:@111"}), labels);
}

TEST_F(InfoBarTest, HexInfoFillsTheSevenFields) {
    // The arguments do not fill fields in order: the fifth goes to Other, the sixth to Road, the
    // first two join with a colon, and the weather gets its zone appended in brackets.
    bar->SetHexInfo("2B", "0314", "Forest", "River", "Dot city", "Road", "K\xf6ln & Deutz", "C", "Mud, no ice");
    EXPECT_EQ("2B:0314", Text(bar->GetHexIdField()));
    EXPECT_EQ("Forest", Text(bar->GetTerrainField()));
    EXPECT_EQ("River", Text(bar->GetHexsideField()));
    EXPECT_EQ("Road", Text(bar->GetRoadField()));
    EXPECT_EQ("Dot city", Text(bar->GetOtherField()));
    EXPECT_EQ("K\xf6ln & Deutz", Text(bar->GetContentsField()));
    EXPECT_EQ("Mud, no ice [C]", Text(bar->GetWeatherField()));
    // The top texts are not touched.
    EXPECT_EQ("", Text(bar->GetDateField()));
}

TEST_F(InfoBarTest, TopTextsAndLongTextsKeepTheFieldSize) {
    // Fills only the date and the phase; a phase longer than its field leaves the field at 130
    // pixels.
    bar->SetTopTexts("Jun III 42", "Axis Exploitation and a good deal more text than fits");
    EXPECT_EQ("Jun III 42", Text(bar->GetDateField()));
    EXPECT_EQ("Axis Exploitation and a good deal more text than fits", Text(bar->GetPhaseField()));
    EXPECT_EQ(wxSize(130, 17), bar->GetPhaseField()->GetSize());
}

}  // namespace
