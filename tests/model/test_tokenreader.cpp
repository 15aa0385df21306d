/*
 * Checks TokenReader on text in memory and on a file. ReadInt picks its base from the number's
 * form and rejects bad or overflowing numbers. One failure makes every later read fail. Tokens and
 * lines are split around CR LF, and a reader whose Open failed on a missing file can still open
 * and read a real one.
 */
#include "common/hxmtest.h"

#include "model/tokenreader.h"

#include <cstdio>
#include <string>

namespace {

TEST(TokenReaderTest, IntegersTakeTheirBaseFromTheirForm) {
    // A leading 0 means octal and 0x hex, so "017" gives 15 and "-017" gives -15. Trailing
    // characters, an 8 after a leading 0 or a value beyond int fail.
    struct Case {
        const char *text;
        bool ok;
        int value;
    } cases[] = {
        {"17", true, 17},     {"017", true, 15},   {"0x1f", true, 31}, {"-12", true, -12},
        {"+5", true, 5},      {"0", true, 0},      {"12x", false, 0},  {"abc", false, 0},
        {"", false, 0},       {"99999999999", false, 0},
        // Short decimals take a quicker road: the same answers.
        {"999999999", true, 999999999}, {"-99999999", true, -99999999}, {"2147483647", true, 2147483647},
        {"-0", true, 0},      {"-", false, 0},     {"1-2", false, 0},  {"08", false, 0},
        {"-017", true, -15},
    };
    for (const Case &c : cases) {
        TokenReader r(c.text);
        // v starts at -777 so a successful read is seen to store its value; on failure the value
        // is not checked.
        int v = -777;
        EXPECT_EQ(c.ok, r.ReadInt(&v)) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.value, v) << c.text;
        }
        EXPECT_EQ(!c.ok, r.Failed()) << c.text;
    }
}

TEST(TokenReaderTest, FailureIsSticky) {
    TokenReader r("1 x 3");
    int a = 0, b = 0, c = 0;
    EXPECT_TRUE(r.ReadInt(&a));
    EXPECT_FALSE(r.ReadInt(&b));
    EXPECT_FALSE(r.ReadInt(&c));  // "3" is never taken after a failure
    EXPECT_EQ(0, c);
}

TEST(TokenReaderTest, TokensAndLinesWithCrLf) {
    TokenReader r("HXM/SCN:09.00\r\nname_with\xA4line 0xffffffff\r\nlast line\r\n");
    std::string tok;
    ASSERT_TRUE(r.ReadToken(&tok));
    EXPECT_EQ("HXM/SCN:09.00", tok);
    char small[8];
    // A 12-character token does not fit the 8-byte buffer, so this read fails.
    EXPECT_FALSE(TokenReader("toolongtoken").ReadToken(small, sizeof small));
    ASSERT_TRUE(r.ReadToken(&tok));
    EXPECT_EQ("name_with\xA4line", tok);
    unsigned mask = 0;
    ASSERT_TRUE(r.ReadUInt(&mask));
    EXPECT_EQ(0xffffffffu, mask);
    // SkipLine drops what is left of the line, CR LF included, so ReadLine starts at "last line"
    // and returns it without the CR.
    r.SkipLine();
    std::string line;
    ASSERT_TRUE(r.ReadLine(&line));
    EXPECT_EQ("last line", line);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.ReadLine(&line));
}

TEST(TokenReaderTest, MissingFileFails) {
    TokenReader r;
    EXPECT_FALSE(r.Open("/nonexistent/dir/file.map"));
    EXPECT_TRUE(r.Failed());
    std::string path = testing::TempDir() + "tokens.txt";
    FILE *f = fopen(path.c_str(), "w");
    fputs("40 40\n", f);
    fclose(f);
    ASSERT_TRUE(r.Open(path.c_str()));
    int h = 0, w = 0;
    EXPECT_TRUE(r.ReadInt(&h) && r.ReadInt(&w));
    EXPECT_EQ(40, w);
    remove(path.c_str());
}

}  // namespace
