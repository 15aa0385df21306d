/*
 * Checks the record helpers the dialogs share: text is stored cut to its buffer and terminated,
 * numbers are parsed in decimal or with the base taken from the prefix and held to the int range,
 * and a choice by name falls back to a default after a message.
 */
#include "dialogs/dlgprotocol.h"
#include "tests/dialogs/dlgexpect.h"

#include <cstring>

namespace {

using DlgProtocolTest = HxmTest;

TEST_F(DlgProtocolTest, RecordTextsStayTerminatedAndKeepTheirBytes) {
    char field[255];
    std::memset(field, 'x', sizeof field);
    // 300 characters into a 255-byte field keep 254 of them and the terminator.
    StoreRecordText(field, wxString(std::string(300, 'a')));
    EXPECT_EQ(std::string(254, 'a'), field);

    // A Latin-1 character is stored as its single byte and reads back unchanged through
    // RecordText.
    StoreRecordText(field, wxString("K\xf6ln", wxConvISO8859_1));
    EXPECT_STREQ("K\xf6ln", field);
    EXPECT_EQ("K\xf6ln", Bytes(RecordText(field)));

    // A character no game text can hold doesn't cost the rest of the text.
    StoreRecordText(field, wxString::FromUTF8("A\xe2\x82\xac" "B"));
    EXPECT_STREQ("A?B", field);

    char small[4];
    // A 4-byte buffer keeps three characters and the terminator.
    StoreRecordText(small, "12345");
    EXPECT_STREQ("123", small);
}

TEST_F(DlgProtocolTest, NumbersAreReadAsTheCLibraryReadsThem) {
    const struct {
        const char *text;
        int decimal, autoBase;
    } cases[] = {
        {"", 0, 0},          {"42", 42, 42},     {"  -7", -7, -7},   {"+5", 5, 5},
        {"12abc", 12, 12},   {"abc", 0, 0},      {"0x10", 0, 16},    {"010", 10, 8},
        {"99999999999", 2147483647, 2147483647}, {"-99999999999", -2147483647 - 1, -2147483647 - 1},
    };
    // The char and wxString overloads of RecordNumber must give the same value.
    for (const auto &c : cases) {
        EXPECT_EQ(c.decimal, RecordNumber(c.text)) << c.text;
        EXPECT_EQ(c.autoBase, RecordNumberAutoBase(c.text)) << c.text;
        EXPECT_EQ(c.decimal, RecordNumber(wxString(c.text))) << c.text;
    }
}

TEST_F(DlgProtocolTest, ChoiceFallsBackWithItsMessage) {
    const char *names[] = {"Infantry", "Armor", nullptr, "Infantry"};
    auto nameAt = [&](int i) { return names[i]; };
    // The last matching entry wins.
    EXPECT_EQ(3, FindChoiceIndex("Infantry", 4, nameAt, "No type selected, using default!", 20));
    EXPECT_EQ(1, FindChoiceIndex("Armor", 4, nameAt, "No type selected, using default!", 20));
    // No entry matches the empty name, so the message is shown and the default 20 is returned.
    int index = -1;
    wxTEST_DIALOG(index = FindChoiceIndex("", 4, nameAt, "No type selected, using default!", 20),
                  ExpectMessage("No type selected, using default!", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(20, index);
}

}  // namespace
