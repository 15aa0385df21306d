// What every fuzz target of the file readers shares. Each target reads its
// input as one kind of file, through the reader the program uses, inside a
// started toolkit (an X display: run it under xvfb-run). Message boxes are
// answered at once: OK, or No to a question whose Yes would open a file
// selector; a toolkit assert aborts, so the fuzzer reports it as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/smallgame.h"

class MyMap;

// Starts the toolkit and makes a working folder of the fuzzer's own, once.
void FuzzStart();
// Writes the bytes into a file of the working folder; returns its name.
std::string FuzzFile(const char *name, const uint8_t *data, size_t size);
std::string FuzzFile(const char *name, const std::string &text);
// A map window on a frame of its own, made once.
MyMap *FuzzMap();
// A file of the source tree (data/qv.crt), to start a corpus from.
std::string SourceFileText(const char *relative);

// Defined by each target: writes its starting files into the folder.
void WriteSeeds(const std::string &dir);
