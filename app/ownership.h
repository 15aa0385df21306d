// What the ownership, gauge and damage commands share.
#pragma once

// "Select hex first!" (caption "HXM").
void ShowSelectHexText();
// "Wrong side (you can't control enemy units)!" (caption "HXM").
void ShowWrongSideText();
