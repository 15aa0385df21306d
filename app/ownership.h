// What the ownership, gauge and damage commands share.
#pragma once

class Counter;

// The selected counters, most recently selected first (the unit list keeps
// them).
extern Counter *LineSelected;

// "Select hex first!" (caption "HXM").
void ShowSelectHexText();
