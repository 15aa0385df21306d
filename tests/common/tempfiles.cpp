/*
 * Writes test files into the test folder with the process id in their names, and removes every
 * written path when the object is destroyed.
 */
#include "common/tempfiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

TempFiles::~TempFiles() {
    for (const std::string &p : paths)
        remove(p.c_str());
}

std::string TempFiles::Write(const char *name, const std::string &text) {
    std::string path = testing::TempDir() + "hxm" + std::to_string(getpid()) + "_" + name;
    FILE *f = fopen(path.c_str(), "wb");
    EXPECT_TRUE(f) << path;
    if (f) {
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
    }
    paths.push_back(path);
    return path;
}
