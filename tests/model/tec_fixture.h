// A fresh chart on terrain records as the program starts them, and chart
// files written for the test.
#pragma once

#include "common/hxmtest.h"
#include "common/tempfiles.h"
#include "model/hextype.h"
#include "model/tec.h"

#include <string>

class TecTest : public HxmTest {
  protected:
    void SetUp() override;
    // Writes a chart file in the test folder and returns its path.
    std::string File(const char *name, const std::string &text) { return files.Write(name, text); }
    // The 18 costs of a type, weather classes separated by " | ".
    static std::string Costs(int type);
    // Every value of the chart as text, to compare whole charts.
    std::string Chart() const;

    TerrainEffectsChart chart;
    TempFiles files;
};
