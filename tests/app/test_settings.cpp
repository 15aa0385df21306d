// The user settings file: a first start, a write read back in the fixed
// order, and a damaged or hand-edited file.
#include "framefixture.h"

#include "mapview/tilepaths.h"

#include <wx/ffile.h>

#include <string>
#include <vector>

namespace {

// Reads the whole file as Latin-1 so each byte becomes one character and Bytes gives the same
// bytes back; a missing file gives an empty string.
std::string FileText(const wxString &path) {
    wxFFile f(path, "rb");
    wxString text;
    if (f.IsOpened())
        f.ReadAll(&text, wxConvISO8859_1);
    return Bytes(text);
}

// Writes the bytes as they are, NULs and bytes above 127 included, replacing any earlier content.
void WriteFile(const wxString &path, const std::string &bytes) {
    wxFFile f(path, "wb");
    f.Write(bytes.data(), bytes.size());
}

// Keys of the file in the order they stand there.
std::vector<std::string> KeysOf(const std::string &text) {
    std::vector<std::string> keys;
    size_t start = 0;
    // Splits at '\n'; a last line without a newline is still read. Only the text before the first
    // '=' is taken, so "a=b=c" gives "a", "=" gives an empty key, and a line without '=' gives
    // none.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            keys.push_back(line.substr(0, eq));
        start = end + 1;
    }
    return keys;
}

TEST_F(FrameTest, AFirstStartKeepsTheDefaultsAndWritesNothing) {
    MakeFrame();
    // Expected values in the same order as the globals listed below.
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 4, 1, 0, 1, 1, 0, 0, 0, 0}),
              (std::vector<int>{ShowAxisAtt, ShowAlliedAtt, ShowWeather, QScrollEna, QScrollMir, QScrollVel,
                                MakeBackups, TransparentText, GrayHexes, ClickToMove, ShowMpsOnMap, OldMapSymbols,
                                UseCorpsMarkers, TileSet}));
    for (const wxString *recent : {&RecentFile1, &RecentFile2, &RecentFile3, &RecentFile4, &RecentFile5})
        EXPECT_EQ("-", *recent);
    CloseFrame();
    // A first start with nothing changed leaves no settings file behind.
    EXPECT_FALSE(wxFileExists(settingsPath));
}

TEST_F(FrameTest, SettingsAreWrittenInTheFixedOrderAndReadBack) {
    ShowAxisAtt = 0;
    QScrollVel = 7;
    MakeBackups = 0;
    UseCorpsMarkers = 1;
    TileSet = 1;
    RecentFile1 = "/games/kald $HOME.scn";
    RecentFile3 = "C:\\old\\\xe9t\xe9.scn";
    // Writes the globals as they are now, without a frame.
    MyFrame::SaveSettings();
    EXPECT_EQ((std::vector<std::string>{"ShowAxisAtt", "ShowAlliedAtt", "ShowWeather", "QScrollEna", "QScrollMir",
                                        "QScrollVel", "MakeBackups", "TransparentText", "GrayHexes", "ClickToMove",
                                        "RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4", "RecentFile5",
                                        "ShowMpsOnMap", "OldMapSymbols", "UseCorpsMarkers", "TileSet"}),
              KeysOf(FileText(settingsPath)));

    // The defaults go back first, so each value checked below can only come from the file.
    SetDefaultSettings();
    MakeFrame();  // reads them while it is built
    EXPECT_EQ(0, ShowAxisAtt);
    EXPECT_EQ(7, QScrollVel);
    EXPECT_EQ(0, MakeBackups);
    EXPECT_EQ(1, UseCorpsMarkers);
    EXPECT_EQ(1, TileSet);
    // The tile set read from the file is also the one the map window loaded.
    EXPECT_EQ(1, SelectedTileSet());  // the map window loaded the other tiles
    EXPECT_EQ("/games/kald $HOME.scn", RecentFile1);
    EXPECT_EQ("-", RecentFile2);
    EXPECT_EQ("C:\\old\\\xe9t\xe9.scn", RecentFile3);
    CloseFrame();
    // The tile choice is shared between tests, so it is set back to the first set.
    SelectTileSet(0);
}

TEST_F(FrameTest, ADamagedFileIsReadAsFarAsItMakesSense) {
    // One damaged case per line: an unclosed header, a value that is not a number, a zero, a line
    // with no key, a key with no '=', a negative, an overlong number, bytes outside ASCII, a
    // header, and a value that holds '='.
    WriteFile(settingsPath, std::string("[unclosed\nShowAxisAtt=abc\nQScrollVel=0\n=\nGrayHexes\n"
                                        "TileSet=-1\nShowWeather=99999999999999999999\n\x01\xff\xfe=\x80\n"
                                        "[hxm]\nClickToMove=0\nRecentFile2=a=b\n"));
    MyFrame::LoadSettings();
    EXPECT_EQ(1, ShowAxisAtt);  // no number: the default stays
    EXPECT_EQ(0, QScrollVel);   // taken as it is
    // A negative value is kept as read.
    EXPECT_EQ(-1, TileSet);
    EXPECT_EQ(1, GrayHexes);
    // Group headers are no part of the file: skipped, the lines after them
    // read.
    EXPECT_EQ(0, ClickToMove);
    // Only the first '=' separates key from value, so the rest of the line, '=' included, is the
    // value.
    EXPECT_EQ("a=b", RecentFile2);

    // A file of 4096 NUL bytes yields no setting; ShowWeather then reads 1.
    WriteFile(settingsPath, std::string(4096, '\0'));
    MyFrame::LoadSettings();
    EXPECT_EQ(1, ShowWeather);
}

}  // namespace
