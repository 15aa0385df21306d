// The sample region Kald: a fictional coast with its hinterland, made hex by
// hex so that every terrain type, every hexside feature, cities of every
// kind and ports of every size appear on it.
#pragma once

#include <string>

const int KALD_WIDTH = 64;
const int KALD_HEIGHT = 44;

// The whole map file (version 11).
std::string MakeKaldMap();

// Terrain type of a hex of the sample map (the scenario places its ships on
// the water and its units on land).
int KaldTerrain(int c, int r);
