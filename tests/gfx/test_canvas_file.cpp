// BMP files, image conversions and copying to a window's device context.
#include "canvastest.h"
#include "common/hxmtest.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class CanvasFile : public ::testing::Test {
  protected:
    void SetUp() override { path = std::string(wxFileName::CreateTempFileName("hxcanvas").utf8_str()); }
    void TearDown() override { remove(path.c_str()); }
    void Write(const std::vector<uint8_t> &bytes) {
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    std::string path;
};

void Put16(std::vector<uint8_t> &b, unsigned v) {
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}

void Put32(std::vector<uint8_t> &b, unsigned v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

// A 1-bit BMP of 10 x 3 written by hand: palette 0 dark blue, 1 yellow;
// rows bottom-up, each padded to 4 bytes.
std::vector<uint8_t> OneBitBmp() {
    const uint8_t rows[3][2] = {
        {0x80, 0x40},  // bottom row: x 0 and x 9 set
        {0xFF, 0xC0},  // all ten set
        {0x00, 0x00},  // top row: none set
    };
    std::vector<uint8_t> b = {'B', 'M'};
    const unsigned data = 3 * 4, offset = 14 + 40 + 8;
    Put32(b, offset + data);
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, 10);
    Put32(b, 3);
    Put16(b, 1);
    Put16(b, 1);
    for (unsigned v : {0u, data, 2835u, 2835u, 2u, 0u})
        Put32(b, v);
    const uint8_t palette[8] = {0x80, 0, 0, 0, 0, 0xFF, 0xFF, 0};  // blue-green-red-zero
    b.insert(b.end(), palette, palette + 8);
    for (const auto &r : rows) {
        b.push_back(r[0]);
        b.push_back(r[1]);
        b.push_back(0);
        b.push_back(0);
    }
    return b;
}

TEST_F(CanvasFile, TrueColourRoundTrip) {
    HxCanvas out(7, 3, HX_WHITE);  // odd width: rows are padded
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            out.SetPixel(x, y, HxColour((uint8_t)(x * 30), (uint8_t)(y * 80), (uint8_t)(x + y)));
    ASSERT_TRUE(out.SaveBMP(path.c_str()));
    HxCanvas in;
    ASSERT_TRUE(in.LoadBMP(path.c_str()));
    ASSERT_EQ(7, in.GetWidth());
    ASSERT_EQ(3, in.GetHeight());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(out.GetPixel(x, y), in.GetPixel(x, y)) << x << "," << y;
}

TEST_F(CanvasFile, OneBitFileTakesItsPalette) {
    Write(OneBitBmp());
    HxCanvas in;
    ASSERT_TRUE(in.LoadBMP(path.c_str()));
    ASSERT_EQ(10, in.GetWidth());
    ASSERT_EQ(3, in.GetHeight());
    const HxColour blue(0, 0, 0x80), yellow(0xFF, 0xFF, 0);
    EXPECT_EQ(10, CountColour(in, blue, 0, 0, 10, 1));
    EXPECT_EQ(10, CountColour(in, yellow, 0, 1, 10, 1));
    EXPECT_EQ(yellow, in.GetPixel(0, 2));
    EXPECT_EQ(yellow, in.GetPixel(9, 2));
    EXPECT_EQ(8, CountColour(in, blue, 1, 2, 8, 1));
}

TEST_F(CanvasFile, MissingOrBrokenFileIsRefusedQuietly) {
    HxCanvas cv(4, 4);
    EXPECT_FALSE(cv.LoadBMP("/nonexistent/folder/nothing.bmp"));
    EXPECT_FALSE(cv.IsOk());

    std::vector<uint8_t> truncated = OneBitBmp();
    truncated.resize(20);
    Write(truncated);
    EXPECT_FALSE(cv.LoadBMP(path.c_str()));
    Write({'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
    EXPECT_FALSE(cv.LoadBMP(path.c_str()));
    EXPECT_FALSE(cv.LoadBMP(nullptr));
}

TEST(CanvasImage, ToImageAndBack) {
    HxCanvas cv(3, 2, HX_WHITE);
    cv.SetPixel(2, 1, HX_RED);
    wxImage img;
    cv.ToImage(img);
    ASSERT_TRUE(img.IsOk());
    EXPECT_EQ(255, img.GetRed(2, 1));
    EXPECT_EQ(0, img.GetGreen(2, 1));
    EXPECT_EQ(255, img.GetGreen(1, 1));
    HxCanvas back;
    back.FromImage(img);
    EXPECT_EQ(3, back.GetWidth());
    EXPECT_EQ(HX_RED, back.GetPixel(2, 1));
    EXPECT_EQ(HX_WHITE, back.GetPixel(0, 0));
}

// What a paint handler does with a dirty rectangle, read back from a bitmap.
TEST(CanvasImage, CopyToPutsTheRectangleOnTheDeviceContext) {
    HxCanvas cv(6, 6, HX_WHITE);
    cv.FillRect(2, 2, 2, 2, HX_RED);
    wxBitmap bmp(8, 8, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        cv.CopyTo(dc, 1, 1, 2, 2, 3, 3);  // red 2 x 2, then white
        cv.CopyTo(dc, -1, 6, 1, 0, 9, 9);  // clipped to the canvas, the rest off the bitmap
    }
    HxCanvas back;
    back.FromImage(bmp.ConvertToImage());
    EXPECT_EQ(4, CountColour(back, HX_RED, 1, 1, 2, 2));
    EXPECT_EQ(5, CountColour(back, HX_WHITE, 1, 1, 3, 3));
    EXPECT_EQ(HX_BLACK, back.GetPixel(0, 0));
    EXPECT_EQ(HX_BLACK, back.GetPixel(4, 4));
    EXPECT_EQ(HX_WHITE, back.GetPixel(0, 6));
}

}  // namespace
