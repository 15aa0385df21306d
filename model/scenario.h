// The scenario file: a whole game in play as text. The map window reads and
// writes it (MyMap::LoadScenario, SaveScenario, InsertScenario); the writer
// itself only needs the hexes and the names, so the sample-data generator
// writes files through the same code without a window.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class MySit;

extern const char *const ScenarioMagic;  // "HXM/SCN:09.00"

// The backup name of a scenario file: a name ending in a three-letter
// extension has it replaced by ".bak" ("game.scn" gives "game.bak"); any
// other name, and one that would be its own backup, gets ".bak" appended.
std::string bakname(const std::string &name);

// The combat-marker password as the file keeps it: two printable, blank-free
// characters per password character. Not a secret: anyone with the file can
// turn it back.
std::string pw2cmpw(const std::string &password);
// The password of a scrambled value; a value longer than the password field
// allows is cut, a lone last character ignored.
std::string cmpw2pw(const std::string &scrambled);
const int MAX_PASSWORD_LEN = 49;

// What the writer takes besides the game-state and rule globals and the
// replacement pools.
struct ScenarioImage {
    int width = 0, height = 0;
    std::string mapFile;  // written without its folder
    std::string crtName, tecName;
    std::string password;
    const int *losses = nullptr;          // LossTable, not isolated
    const int *isolatedLosses = nullptr;  // LossTable, isolated
    std::function<MySit *(int c, int r)> sit;
    // Called after each row of hexes is written (progress bar); may be empty.
    std::function<void(int row)> rowDone;
};

// Writes the whole file.
void WriteScenario(std::ostream &out, const ScenarioImage &image);

// Replaces the file at `path` with what `write` puts into the stream,
// through a temporary file in the same folder that is renamed over it only
// after a complete, checked write: the old file stays whole on any failure.
// 0 on success; otherwise 1 when the temporary file could not be made, 2
// when writing or renaming failed, and *err holds the system's error number.
int ReplaceFileContents(const std::string &path, const std::function<void(std::ostream &)> &write, int *err);

// Copies the file to `to`, replacing it; 0 on success, else the system's
// error number.
int CopyFileBytes(const std::string &from, const std::string &to);
