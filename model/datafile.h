// Data files named inside other files (the chart and table a scenario names)
// come from Windows, where names don't tell letter case apart: "QV.TEC" must
// find qv.tec.
#pragma once

#include <string>

// The path to open for a data file name: the name itself when it can be
// opened, else an entry of its folder whose name matches it ignoring
// letter case, else the name unchanged (so the open fails and is reported).
std::string DataFilePath(const std::string &name);

// A data file name read from a file is a bare file name: one with a folder
// part (either separator) or ".." is refused and treated as missing.
bool IsPlainFileName(const std::string &name);

// The file-name part of a path: the text after its last '\' or '/' (the
// first character never counts as one), or the whole path. The result lives
// in a buffer that the next call overwrites.
const char *path2filename(const char *path);
