// Notes and reports: texts, record, the report box and the picture.
#include "countertest.h"

#include "model/gamestate.h"
#include "model/note.h"

namespace {

using NoteTest = HxmTest;

// A new note takes its side from CurrentPlayer and starts with an empty title and text, MP -1 and
// attack 0.
TEST_F(NoteTest, NewNoteTakesTheSideAtTheControls) {
    CurrentPlayer = 0;
    MyNote n;
    EXPECT_EQ(CNT_NOTE, n.GetKind());
    EXPECT_EQ(NOTE_TEXT, n.GetType());
    EXPECT_EQ(0, n.GetSide());
    EXPECT_STREQ("", n.GetTitle());
    EXPECT_STREQ("", n.GetText());
    EXPECT_EQ(-1, n.GetMP());
    EXPECT_EQ(0, n.GetAttack());
}

// Type 1 pads its own title with blanks. Types 2 to 5 ignore the title and use a fixed label
// padded to 21 characters, for example "Combat report" is 13 characters plus 8 blanks. Long text
// is the title or label, a newline, then the text. Types 0 and 6 write neither.
TEST_F(NoteTest, TextsByType) {
    struct Case {
        int type;
        const char *shortText, *longText;
    } cases[] = {
        {1, "Bridge at Arnhem                   ", "Bridge at Arnhem\nHold until relieved"},
        {2, "Combat report        ", "Combat report\nHold until relieved"},
        {3, "Air combat report    ", "Air combat report\nHold until relieved"},
        {4, "Bombing report       ", "Bombing report\nHold until relieved"},
        {5, "Nvl combat report    ", "Nvl combat report\nHold until relieved"},
        {0, "untouched", "untouched"},
        {6, "untouched", "untouched"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        MyNote n(c.type);
        n.SetTitle("Bridge at Arnhem");
        n.SetText("Hold until relieved");
        EXPECT_EQ(c.shortText, ShortText(n));
        EXPECT_EQ(c.longText, LongText(n));
    }
}

// The title holds 49 characters and the text 499, whoever sets them.
TEST_F(NoteTest, TitleAndTextKeepWhatTheirFieldsHold) {
    MyNote n;
    const std::string title(60, 'T'), text(600, 'x');
    n.SetTitle(title.c_str());
    n.SetText(text.c_str());
    EXPECT_EQ(title.substr(0, NOTE_TITLE_LEN), n.GetTitle());
    EXPECT_EQ(text.substr(0, NOTE_TEXT_LEN), n.GetText());
    n.SetTitle("Combat report");
    EXPECT_STREQ("Combat report", n.GetTitle());
    // The longest description fits the text buffer.
    EXPECT_EQ(title.substr(0, NOTE_TITLE_LEN) + "\n" + text.substr(0, NOTE_TEXT_LEN),
              (n.SetTitle(title.c_str()), LongText(n)));
}

// The record is type, title and text as space-ended tokens, with spaces written as underscores and
// newlines as byte 0xA4. Writing leaves the note's own text untouched, and reading restores spaces
// and newlines.
TEST_F(NoteTest, RecordReadsBack) {
    MyNote n(NOTE_AIR_COMBAT_REPORT);
    n.SetTitle("Aircombat rep");
    n.SetText("Two Bf 109 lost\nOne Spitfire aborted");
    const std::string record = RecordOf(n);
    EXPECT_EQ("3 Aircombat_rep Two_Bf_109_lost\xA4One_Spitfire_aborted ", record);
    EXPECT_STREQ("Two Bf 109 lost\nOne Spitfire aborted", n.GetText());

    MyNote back;
    TokenReader in(record);
    ASSERT_TRUE(ReadNoteRecord(in, back));
    EXPECT_EQ(NOTE_AIR_COMBAT_REPORT, back.GetType());
    EXPECT_STREQ("Aircombat rep", back.GetTitle());
    EXPECT_STREQ("Two Bf 109 lost\nOne Spitfire aborted", back.GetText());
}

// A blank title or text is written as "-", and reading "-" gives back "-", not an empty string.
// The second record reads overlong tokens clamped to the field lengths.
TEST_F(NoteTest, RecordPlaceholdersLimitsAndDamage) {
    MyNote empty;
    empty.SetTitle(" ");
    EXPECT_EQ("1 - - ", RecordOf(empty));
    MyNote n;
    TokenReader in("1 - - 1 " + std::string(60, 'T') + " " + std::string(600, 'x'));
    ASSERT_TRUE(ReadNoteRecord(in, n));
    EXPECT_STREQ("-", n.GetTitle());
    EXPECT_STREQ("-", n.GetText());
    ASSERT_TRUE(ReadNoteRecord(in, n));
    EXPECT_EQ(std::string(NOTE_TITLE_LEN, 'T'), n.GetTitle());
    EXPECT_EQ(std::string(NOTE_TEXT_LEN, 'x'), n.GetText());

    // Each bad record fails at some token. Reading returns false and leaves the note's title and
    // type as they were.
    for (const char *bad : {"", "2", "2 Title", "two Title Text"}) {
        SCOPED_TRACE(bad);
        MyNote kept;
        kept.SetTitle("Kept");
        TokenReader broken(bad);
        EXPECT_FALSE(ReadNoteRecord(broken, kept));
        EXPECT_STREQ("Kept", kept.GetTitle());
        EXPECT_EQ(NOTE_TEXT, kept.GetType());
    }
}

using NotePictureTest = CounterPictureTest;

// The note draws a black point at (x, y), a white point at (x + 3, y + 3), and its 20x20 type
// bitmap at offset (4, 3), so exactly 400 pixels of that colour appear. Types 3 and 4 both use the
// air report bitmap.
TEST_F(NotePictureTest, PictureByType) {
    const HxColour note(1, 2, 3), ground(4, 5, 6), air(7, 8, 9), naval(10, 11, 12);
    Solid(NoteBitmaps[NOTE_NOTE], 20, 20, note);
    Solid(NoteBitmaps[NOTE_GNDREPORT], 20, 20, ground);
    Solid(NoteBitmaps[NOTE_AIRREPORT], 20, 20, air);
    Solid(NoteBitmaps[NOTE_NAVREPORT], 20, 20, naval);
    struct Case {
        int type;
        HxColour colour;
    } cases[] = {{1, note}, {2, ground}, {3, air}, {4, air}, {5, naval}};
    const int x = 5, y = 6;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        cv.Clear(TEST_PAPER);
        MyNote n(c.type);
        n.Draw(&cv, x, y, 0);
        EXPECT_EQ(HX_BLACK, cv.GetPixel(x, y));
        EXPECT_EQ(400, CountColour(cv, c.colour, x + 4, y + 3, 20, 20));
        EXPECT_EQ(400, CountColour(cv, c.colour));
        EXPECT_EQ(HX_WHITE, cv.GetPixel(x + 3, y + 3));
    }
    // For types outside 1 to 5, drawing with a last argument of 1 leaves a 26x25 all-white area
    // starting at (x + 1, y + 1).
    for (int type : {0, 6, 255}) {
        cv.Clear(TEST_PAPER);
        MyNote n(type);
        n.Draw(&cv, x, y, 1);
        EXPECT_EQ(26 * 25, CountColour(cv, HX_WHITE, x + 1, y + 1, 26, 25)) << type;
    }
}

}  // namespace
