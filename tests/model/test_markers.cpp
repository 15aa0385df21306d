// Resource points, construction, hit and status markers: texts, records and
// the edits they refuse.
#include "countertest.h"

#include "model/gamestate.h"
#include "model/hit.h"
#include "model/misc.h"
#include "model/pts.h"
#include "model/rp.h"

#include <cstring>
#include <memory>

namespace {

using MarkerTest = HxmTest;

// Markers answer every question about forces with the base's neutral answer.
TEST_F(MarkerTest, MarkersGiveBaseAnswers) {
    std::unique_ptr<Counter> markers[] = {std::make_unique<MyRP>(), std::make_unique<MyMisc>(),
                                          std::make_unique<MyHit>(HIT_PORT), std::make_unique<MyPts>()};
    for (auto &m : markers) {
        SCOPED_TRACE(m->GetKind());
        // Every setter is first called with a nonzero value, so the expected -1 and 0 answers show
        // that the getters ignore what was set.
        m->SetMP(5);
        m->SetMA(5);
        m->SetAttack(3);
        m->SetOrders(2);
        EXPECT_EQ(-1, m->GetMP());
        EXPECT_EQ(-1, m->GetMA());
        EXPECT_EQ(0, m->GetAttack());
        EXPECT_EQ(0, m->GetOrders());
        EXPECT_EQ(0, m->IsFlying());
        EXPECT_EQ(0.0f, m->GetDefenseStrength());
        EXPECT_EQ(0.0f, m->GetRE());
    }
}

TEST_F(MarkerTest, NewMarkersTakeTheSideAtTheControlsButStatusMarkers) {
    CurrentPlayer = 0;
    MyRP rp;
    MyMisc misc;
    MyHit hit(HIT_RAIL);
    MyPts pts;
    EXPECT_EQ(CNT_RP, rp.GetKind());
    EXPECT_EQ(CNT_MISC, misc.GetKind());
    EXPECT_EQ(CNT_HIT, hit.GetKind());
    EXPECT_EQ(CNT_PTS, pts.GetKind());
    EXPECT_EQ(0, rp.GetSide());
    EXPECT_EQ(0, misc.GetSide());
    EXPECT_EQ(0, hit.GetSide());
    // With player 0 at the controls, the status marker still starts on side 1.
    EXPECT_EQ(1, pts.GetSide());
    EXPECT_EQ(MISC_FORT, misc.GetType());
    EXPECT_EQ(1, hit.GetCount());
    EXPECT_EQ(1, pts.GetPoints());
    EXPECT_EQ(PTS_NONE, pts.GetType());
    // When a kind is passed to the constructor, it replaces the PTS_NONE default.
    EXPECT_EQ(PTS_AA, MyPts(PTS_AA).GetType());
}

TEST_F(MarkerTest, ResourcePoints) {
    MyRP rp;
    EXPECT_EQ("1 resource pts        ", ShortText(rp));
    EXPECT_EQ("1 resource pts        ", LongText(rp, 1));
    EXPECT_EQ("1 ", RecordOf(rp));

    // The first token, 300, keeps its low 8 bits: 300 - 256 = 44. The second read takes the next
    // token, 12.
    TokenReader in("300 12");
    ASSERT_TRUE(ReadRPRecord(in, rp));
    EXPECT_EQ(44, rp.GetPoints());  // the low 8 bits
    EXPECT_EQ("44 resource pts        ", ShortText(rp));
    ASSERT_TRUE(ReadRPRecord(in, rp));
    EXPECT_EQ(12, rp.GetPoints());
    // An empty record, a number with trailing letters and a bare dash are each refused. The points
    // stay at 12.
    for (const char *bad : {"", "12x", "-"}) {
        TokenReader broken(bad);
        EXPECT_FALSE(ReadRPRecord(broken, rp)) << bad;
        EXPECT_EQ(12, rp.GetPoints());
    }
}

TEST_F(MarkerTest, ConstructionMarkerTexts) {
    struct Case {
        int type;
        const char *text;
    } cases[] = {
        {1, "Fort            "},          {2, "Airfield 3 cap  "},     {5, "Airfield 12cap  "},
        {6, "Tmp. Airfield   "},          {12, "Mulberry        "},    {15, "Improved Fort   "},
        {16, "Balloon Barrage "},         {17, "Zeppelin base   "},    {18, "Contested Hex   "},
        {9, "ufo base!       "},          {0, "ufo base!       "},     {255, "ufo base!       "},
    };
    for (const Case &c : cases) {
        MyMisc m(c.type);
        EXPECT_EQ(c.text, ShortText(m)) << c.type;
        EXPECT_EQ(c.text, LongText(m, 1)) << c.type;
    }
}

TEST_F(MarkerTest, ConstructionMarkerRecord) {
    MyMisc m(MISC_ZEPPELIN_BASE);
    // The record is the type followed by one space.
    EXPECT_EQ("17 ", RecordOf(m));
    // A hexadecimal token is accepted and cut to its low byte: 0x10f is 271, and 271 & 0xff is 15,
    // the improved fort.
    TokenReader in("0x10f");
    ASSERT_TRUE(ReadMiscRecord(in, m));
    EXPECT_EQ(15, m.GetType());
    TokenReader broken("fort");
    // A word where the number belongs is refused, and the type stays 15.
    EXPECT_FALSE(ReadMiscRecord(broken, m));
    EXPECT_EQ(15, m.GetType());
}

TEST_F(MarkerTest, HitMarkersRefuseEditing) {
    MyHit hit(HIT_AIRFIELD);
    int result = 0;
    wxTEST_DIALOG(result = hit.Edit(), ExpectMessage("You can't directly edit this counter.\nInstead, use commands "
                                                     "in Hex-menu in the\nsetup mode to change hex properties",
                                                     "HXM", wxOK, wxID_OK));
    // Edit returns 1 after the message, even though nothing was changed.
    EXPECT_EQ(1, result);
}

// The construct dialog opens with the marker's own choice, and the first
// choice made in the dialog's order gives the new type.
TEST_F(MarkerTest, ConstructDialogChoices) {
    // A default-constructed MiscChoices serves as the picture of no choice at all.
    MiscChoices none;
    for (int type : {1, 2, 3, 4, 5, 6, 13, 14, 15, 17}) {
        SCOPED_TRACE(type);
        MyMisc m(type);
        const MiscChoices c = m.GetChoices();
        // Exactly one of the ten flags must be set for each type that has one.
        const int chosen = c.fort + c.permAF3 + c.tempAF + c.permAF12 + c.permAF6 + c.permAF9 + c.fieldworks +
                           c.entrenchment + c.improvedFort + c.zeppelinBase;
        EXPECT_EQ(1, chosen);
        // Setting the type to contested first means TakeChoices has to rebuild the type from the
        // flag alone.
        m.SetType(MISC_CONTESTED);
        m.TakeChoices(c);
        EXPECT_EQ(type, m.GetType());  // confirming unchanged keeps the type
    }
    // These four types have no flag, so their choices match the empty set.
    for (int type : {12, 16, 18, 9}) {
        const MiscChoices got = MyMisc(type).GetChoices();
        EXPECT_EQ(0, memcmp(&none, &got, sizeof none)) << type;
    }

    MyMisc fort;
    MiscChoices c = fort.GetChoices();
    c.fort = 0;
    c.permAF9 = 1;
    // Clearing fort and setting permAF9 turns the default fort into perm AF 9, and GetChoices then
    // reports that flag alone.
    fort.TakeChoices(c);
    EXPECT_EQ(MISC_PERM_AF9, fort.GetType());
    c = fort.GetChoices();
    EXPECT_EQ(1, c.permAF9);
    EXPECT_EQ(0, c.fort);

    // A temporary airfield stays one for every choice but Fort.
    MyMisc temp(MISC_TEMP_AF);
    c = temp.GetChoices();
    // c still holds tempAF from GetChoices. With permAF6 added, tempAF comes first and wins.
    // Setting fort, which comes earlier still, then wins over both.
    c.permAF6 = 1;
    temp.TakeChoices(c);
    EXPECT_EQ(MISC_TEMP_AF, temp.GetType());
    c.fort = 1;
    temp.TakeChoices(c);
    EXPECT_EQ(MISC_FORT, temp.GetType());

    // A balloon barrage or contested hex confirmed without a choice keeps
    // its type; choosing Perm AF 3 makes any marker that airfield.
    for (int type : {MISC_BALLOON_BARRAGE, MISC_CONTESTED}) {
        MyMisc m(type);
        // These types have no flag, so confirming an empty set changes nothing.
        m.TakeChoices(m.GetChoices());
        EXPECT_EQ(type, m.GetType());
        MiscChoices af3;
        // af3 starts with no flag set, so permAF3 is the only choice it carries.
        af3.permAF3 = 1;
        m.TakeChoices(af3);
        EXPECT_EQ(MISC_PERM_AF3, m.GetType());
    }
}

TEST_F(MarkerTest, HitMarkerTexts) {
    struct Case {
        int type, count;
        const char *shortText, *longText;
    } cases[] = {
        {1, 1, "Rail/road hit          ", "railroad broken"},
        {2, 1, "1 AF hit        ", "1 hit of damage on the airfield"},
        {2, 3, "3 AF hits      ", "3 hits of damage on the airfield"},
        {3, 2, "2 port hits    ", "2 hits of damage on the port"},
        {4, 5, "5 CD hits      ", "5 hits on the coastal defences"},
        {5, 1, "1 harasmnt hit ", "1 harassment hits"},
        {5, 4, "4 harsmnt hits ", "4 harassment hits"},
        {6, 1, "1 axis mine     ", "1 axis mine point"},
        {6, 2, "2 axis mines   ", "2 axis mine points"},
        {7, 1, "Port destroyed", "Port destroyed"},
        {10, 1, "1 allied mine    ", "1 allied mine point"},
        {10, 7, "7 allied mines  ", "7 allied mine points"},
        {8, 1, "untouched", "untouched"},
        {9, 2, "untouched", "untouched"},
        {0, 2, "untouched", "untouched"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shortText);
        MyHit h(c.type);
        h.SetCount(c.count);
        EXPECT_EQ(c.shortText, ShortText(h));
        EXPECT_EQ(c.longText, LongText(h, 1));
    }
}

TEST_F(MarkerTest, StatusMarkerTexts) {
    MyPts p(PTS_DEFENCE);
    p.SetPoints(3);
    p.SetCaption("Bridgehead");
    // The short text is the caption padded to 31 characters. The long text without the flag holds
    // only the points and the caption.
    EXPECT_EQ("Bridgehead                     ", ShortText(p));
    EXPECT_EQ("3 pts status marker: Bridgehead", LongText(p));
    EXPECT_EQ("3 pts status marker: Bridgehead\nAdded to defence strength", LongText(p, 1));

    struct Case {
        int kind;
        const char *line;
    } cases[] = {
        {0, ""},
        {1, "\nAdded to attack strength"},
        {3, "\nAdded to AA strength"},
        {4, "\nAdded to CD strength"},
        {5, "\nAdded to die roll modifier"},
        {6, ""},
        {200, ""},
    };
    // Kinds 0, 6 and 200 add no second line.
    for (const Case &c : cases) {
        p.SetType(c.kind);
        EXPECT_EQ(std::string("3 pts status marker: Bridgehead") + c.line, LongText(p, 1)) << c.kind;
    }
    p.SetCaption("A caption of thirty characters");
    // The caption is cut to 19 characters, the length of "A caption of thirty".
    EXPECT_STREQ("A caption of thirty", p.GetCaption());
}

TEST_F(MarkerTest, StatusMarkerRecordByVersion) {
    ScenarioVersion = 9;
    MyPts p(PTS_AA);
    p.SetPoints(-2);
    p.SetCaption("Flak belt");
    const std::string record = RecordOf(p);
    // The record holds the points, the kind (3 for AA) and the caption with spaces written as
    // underscores. The stored caption keeps its spaces after writing.
    EXPECT_EQ("-2 3 Flak_belt ", record);
    EXPECT_STREQ("Flak belt", p.GetCaption());
    MyPts back;
    TokenReader in(record);
    ASSERT_TRUE(ReadPtsRecord(in, back));
    EXPECT_EQ(-2, back.GetPoints());
    EXPECT_EQ(PTS_AA, back.GetType());
    EXPECT_STREQ("Flak belt", back.GetCaption());

    // Before version 3 there is no kind: every marker adds to nothing.
    ScenarioVersion = 2;
    TokenReader old("5 Old_marker 7");
    MyPts o(PTS_ATTACK);
    ASSERT_TRUE(ReadPtsRecord(old, o));
    EXPECT_EQ(5, o.GetPoints());
    // The kind becomes PTS_NONE, even though o was built as an attack marker.
    EXPECT_EQ(PTS_NONE, o.GetType());
    EXPECT_STREQ("Old marker", o.GetCaption());
}

TEST_F(MarkerTest, StatusMarkerPlaceholderLimitAndDamage) {
    ScenarioVersion = 9;
    MyPts p;
    // An empty default caption is written as "-". Reading it back gives the caption "-", not an
    // empty one.
    EXPECT_EQ("1 0 - ", RecordOf(p));
    TokenReader in("1 0 - 4 2 A_caption_longer_than_nineteen");
    ASSERT_TRUE(ReadPtsRecord(in, p));
    EXPECT_STREQ("-", p.GetCaption());
    ASSERT_TRUE(ReadPtsRecord(in, p));
    // The second record's caption is cut to 19 characters.
    EXPECT_STREQ("A caption longer th", p.GetCaption());

    // Records that are missing fields or hold a non-numeric points or kind field are refused. q
    // keeps its caption, its point and its kind.
    for (const char *bad : {"4 2", "4", "", "x 2 Cap", "4 two Cap"}) {
        SCOPED_TRACE(bad);
        MyPts q;
        q.SetCaption("Kept");
        TokenReader broken(bad);
        EXPECT_FALSE(ReadPtsRecord(broken, q));
        EXPECT_STREQ("Kept", q.GetCaption());
        EXPECT_EQ(1, q.GetPoints());
        EXPECT_EQ(PTS_NONE, q.GetType());
    }
}

}  // namespace
