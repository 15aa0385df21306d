// Pieces of the scenario reader that insertion shares.
#pragma once

#include <string>

class TokenReader;

// Skips the tokens up to "<Data" (the old loss sections inside included) and
// reads the loss tables into the two LossTable arrays given as flat ints
// (null: read and dropped). False when the text ends or a value is damaged.
bool ReadLossTables(TokenReader &in, int *losses, int *isolated);
// Whether the file is long enough for width x height hex lines: a damaged
// size must not make a huge map out of a short file.
bool ScenarioFitsFile(const char *path, int width, int height);
// "Scenario file ... is damaged or ends early (section)", and that the
// action (Load, Insert) was aborted.
void ShowDamagedScenario(const char *path, const char *section, const char *action);
// ScenarioVersion and ScenarioMinorVersion from the magic token.
void SetScenarioVersion(const std::string &magic);
