// Saving: the backup of the file being replaced, the names saved under, and
// a save that can't be completed leaving the old file whole.
#include "scenariofixture.h"

#include "app/settings.h"
#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/scenario.h"

#include <wx/filefn.h>

#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

// Names in the folder that start with a dot: the save's temporary files.
int HiddenFiles(const std::string &dir) {
    int n = 0;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (e->d_name[0] == '.' && strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
                ++n;
        closedir(d);
    }
    return n;
}

}  // namespace

TEST(ScenarioNames, BackupName) {
    const struct {
        const char *name, *bak;
    } cases[] = {
        {"game.scn", "game.bak"},
        {"/home/p/Kald 1943.scn", "/home/p/Kald 1943.bak"},
        {"game", "game.bak"},
        {"scenario", "scenario.bak"},  // not "scen.bak"
        {"a.scenario", "a.scenario.bak"},
        {"dir.old/game", "dir.old/game.bak"},
        {".scn", ".scn.bak"},
        {"x", "x.bak"},
        {"game.bak", "game.bak.bak"},  // never onto the file itself
    };
    for (const auto &k : cases)
        EXPECT_EQ(bakname(k.name), k.bak) << k.name;
}

TEST(ScenarioNames, PasswordScramblingIsPrintableAndReversible) {
    // Every byte at every position a password can have.
    for (int ch = 1; ch < 256; ++ch) {
        const std::string pw(MAX_PASSWORD_LEN, (char)ch);
        const std::string s = pw2cmpw(pw);
        ASSERT_EQ(s.size(), 2u * MAX_PASSWORD_LEN);
        for (char o : s)
            ASSERT_TRUE(o > ' ' && o < 127) << "byte " << ch << " gives " << (int)(unsigned char)o;
        ASSERT_EQ(cmpw2pw(s), pw) << ch;
    }
    EXPECT_EQ(pw2cmpw(""), "");
    EXPECT_EQ(cmpw2pw(""), "");
    // A damaged value can't overfill the password.
    EXPECT_EQ(cmpw2pw(pw2cmpw(std::string(MAX_PASSWORD_LEN, 'x')) + std::string(200, 'Q')),
              std::string(MAX_PASSWORD_LEN, 'x'));
}

TEST_F(ScenarioTest, LossEntriesOfTheDate) {
    const struct {
        int year, month, turn, y, m, slot;
    } cases[] = {
        {41, 0, 1, 41, 0, 1},
        {41, 11, 2, 42, 0, 0},  // turn 2 of December is the next year's first slot
        {1941, 5, 0, 41, 5, 0},
        {99, 11, 1, 99, 11, 1},
        {99, 11, 2, -1, 0, 0},  // beyond the tables
        {50, 3, 60, 52, 9, 0},
        {-1, 0, 0, -1, 0, 0},
        {50, 12, 0, -1, 0, 0},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(std::to_string(k.year) + "/" + std::to_string(k.month) + "/" + std::to_string(k.turn));
        Year = k.year;
        Month = k.month;
        Turn = k.turn;
        for (int side = 0; side < 2; ++side)
            for (int iso = 0; iso < 2; ++iso) {
                int *e = map->CurrentLossEntry(side, iso);
                if (k.y < 0) {
                    EXPECT_EQ(e, nullptr);
                    continue;
                }
                EXPECT_EQ(e, &(iso ? map->isolatedLosses : map->losses)[k.y][k.m][k.slot][side]);
            }
    }
    EXPECT_EQ(map->CurrentLossEntry(2, 0), nullptr);
}

TEST_F(ScenarioTest, SaveAsNamesTheGameAndBacksUpOnlyLaterSaves) {
    MakeBackups = 1;
    const std::string path = PathOf("game.scn");
    map->modified = 1;
    ASSERT_EQ(map->SaveScenario(path.c_str(), MakeBackups), 1);
    EXPECT_EQ(map->scenarioNamed, 1);
    EXPECT_EQ(map->scenarioFileName, path);
    EXPECT_EQ(map->modified, 0);
    EXPECT_FALSE(Exists(PathOf("game.bak"))) << "Save As has nothing of this game to back up";
    const std::string first = ReadText("game.scn");

    // The next save backs up the file it replaces, from its own folder,
    // even when the working folder holds a file of the same name.
    wxSetWorkingDirectory(PathOf("."));
    mkdir(PathOf("elsewhere").c_str(), 0755);
    wxSetWorkingDirectory(PathOf("elsewhere"));
    FILE *decoy = fopen("game.scn", "w");
    fputs("decoy", decoy);
    fclose(decoy);
    Year = 44;
    ASSERT_EQ(map->SaveScenario(nullptr, MakeBackups), 1);
    EXPECT_EQ(ReadText("game.bak"), first);
    EXPECT_NE(ReadText("game.scn"), first);
    EXPECT_FALSE(Exists(PathOf("elsewhere/game.bak")));

    MakeBackups = 0;
    remove(PathOf("game.bak").c_str());
    ASSERT_EQ(map->SaveScenario(nullptr, MakeBackups), 1);
    EXPECT_FALSE(Exists(PathOf("game.bak")));
    MakeBackups = 1;
}

TEST_F(ScenarioTest, FailedBackupIsReportedAndTheSaveGoesOn) {
    MakeBackups = 1;
    const std::string path = PathOf("game.scn");
    ASSERT_EQ(map->SaveScenario(path.c_str(), MakeBackups), 1);
    mkdir(PathOf("game.bak").c_str(), 0755);  // a folder where the backup would go
    wxTEST_DIALOG(EXPECT_EQ(map->SaveScenario(nullptr, MakeBackups), 1),
                  ExpectMessage("Failed to create backup file, error 21", "HXM", wxOK, wxID_OK));
}

TEST_F(ScenarioTest, NoNameToSaveUnder) {
    map->scenarioNamed = 0;
    map->scenarioFileName = PathOf("stale.scn");
    wxTEST_DIALOG(EXPECT_EQ(map->SaveScenario(nullptr, MakeBackups), 0),
                  ExpectMessage("Somehow no file name was defined!", "HXM", wxOK, wxID_OK));
    EXPECT_FALSE(Exists(PathOf("stale.scn")));
}

TEST_F(ScenarioTest, FailedSaveLeavesTheOldFileWhole) {
    MakeBackups = 0;
    const std::string path = PathOf("game.scn");
    ASSERT_EQ(map->SaveScenario(path.c_str(), MakeBackups), 1);
    const std::string old = ReadText("game.scn");
    Year = 44;
    map->modified = 1;

    if (geteuid() != 0) {
        // A folder the user may not write into.
        chmod(dir.c_str(), 0555);
        wxTEST_DIALOG(EXPECT_EQ(map->SaveScenario(nullptr, MakeBackups), 0),
                      ExpectMessage("Couldn't open file \"" + path + "\"!\n\nSave aborted.", "HXM", wxOK, wxID_OK));
        chmod(dir.c_str(), 0755);
        EXPECT_EQ(ReadText("game.scn"), old);
        EXPECT_EQ(map->modified, 1);
    }
    // A file system no one may write into, whoever runs the test.
    wxTEST_DIALOG(EXPECT_EQ(map->SaveScenario("/proc/game.scn", MakeBackups), 0),
                  ExpectMessage("Couldn't open file \"/proc/game.scn\"!\n\nSave aborted.", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(map->modified, 1);

    // The new text is complete but can't take the old file's place (a
    // folder of that name): the old one stays, no temporary file is left.
    mkdir(PathOf("taken.scn").c_str(), 0755);
    FILE *inside = fopen(PathOf("taken.scn/keep").c_str(), "w");
    fclose(inside);
    const std::string taken = PathOf("taken.scn");
    wxTEST_DIALOG(EXPECT_EQ(map->SaveScenario(taken.c_str(), MakeBackups), 0),
                  ExpectMessage("Couldn't write file \"" + taken + "\" (error 21)!\n\nSave aborted.", "HXM", wxOK,
                                wxID_OK));
    EXPECT_TRUE(Exists(PathOf("taken.scn/keep")));
    EXPECT_EQ(HiddenFiles(dir), 0);
    EXPECT_EQ(map->modified, 1);
    EXPECT_EQ(ReadText("game.scn"), old);
}

TEST_F(ScenarioTest, SavedFileKeepsItsPermissions) {
    const std::string path = PathOf("game.scn");
    ASSERT_EQ(map->SaveScenario(path.c_str(), MakeBackups), 1);
    chmod(path.c_str(), 0640);
    ASSERT_EQ(map->SaveScenario(nullptr, MakeBackups), 1);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}
