/*
 * Holds per-side tables of ground, air and ship nationalities, each record filled at compile time
 * with names, colours and a group mask, and hands them out by side and number through
 * bounds-checked lookups. The ground table also gives the painter slots for corps-marker canvases,
 * while the air and ship symbols are built here through a caller-supplied compose function. Every
 * canvas held in a table is released with delete, so whatever compose or the painter stores must
 * come from new or be null. The free routines null each pointer they release, so composing and
 * freeing can run in any order and be repeated.
 */
#include "model/nationalities.h"

// Colours the tables share; constant, so the tables are complete before any
// code runs.
static constexpr HxColour BLACK(0, 0, 0);
// BLACK and WHITE are the foreground of most entries; the backgrounds are given inline as
// HxColour(r, g, b).
static constexpr HxColour WHITE(255, 255, 255);

// Symbol and text colour, background, group mask.
#define G(shortName, longName, fg, bg, mask) \
    { shortName, longName, fg, fg, bg, {}, mask }
// Text (and second) colour, background, group mask.
#define A(name, fg, bg, mask) \
    { name, fg, fg, bg, nullptr, nullptr, mask }
// Foreground, background, group mask.
#define S(name, fg, bg, mask) \
    { name, fg, bg, nullptr, mask }

// Indexed [side][nationality number], and scenario files store that number, so entries must not be
// reordered or removed. Each G entry copies its foreground into both symbolColour and textColour
// and starts with no corps markers. Side 0 writes 75 entries, so its slots 75 to 103 are
// zero-initialized: empty names, null markers, mask 0. Short names repeat (side 0 has four "Fr"),
// so only the number identifies a record. Side 1 leaves entries 79 and 80 empty, and with mask 0
// NationalityOffered never lists them.
SubType SubTypes[2][GROUND_NATIONALITIES] = {
    {
        G("Ger", "Wehrmacht", BLACK, HxColour(149, 162, 116), 0xfff),  // 0
        G("SS", "Waffen-SS", WHITE, BLACK, 0xfff),  // 1
        G("SA", "SA", BLACK, HxColour(164, 120, 72), 0xfff),  // 2
        G("Lw", "Luftwaffe", BLACK, HxColour(176, 196, 222), 0xfff),  // 3
        G("Fin", "Finnish", HxColour(58, 95, 205), HxColour(245, 245, 245), 0x91),  // 4
        G("Rum", "Rumanian", BLACK, HxColour(214, 192, 104), 0x2cb),  // 5
        G("Ita", "Italian", BLACK, HxColour(201, 211, 176), 0xfff),  // 6
        G("RSI", "RSI Italian", BLACK, HxColour(180, 196, 150), 0x2),  // 7
        G("Hun", "Hungarian", BLACK, HxColour(160, 192, 120), 0x2cb),  // 8
        G("Slo", "Slovakian", BLACK, HxColour(150, 172, 204), 0x2cb),  // 9
        G("Trk", "Turkish", BLACK, HxColour(230, 196, 160), 0x2cf),  // 10
        G("Iraqi", "Iraqi", BLACK, HxColour(190, 218, 150), 0x4),  // 11
        G("TJ", "Transjordan", BLACK, HxColour(210, 200, 150), 0x4),  // 12
        G("Iranian", "Iranian", BLACK, HxColour(150, 200, 172), 0x4),  // 13
        G("Swe", "Swedish", HxColour(255, 220, 0), HxColour(0, 90, 160), 0x10),  // 14
        G("Est", "Estonian", BLACK, HxColour(128, 170, 220), 0x50),  // 15
        G("ET", "Eastern troops", BLACK, HxColour(184, 184, 140), 0x3),  // 16
        G("Br", "Brandenburger", BLACK, HxColour(132, 148, 96), 0xfff),  // 17
        G("SS-Pol", "SS-Police", WHITE, HxColour(62, 80, 62), 0xfff),  // 18
        G("KM", "Kriegsmarine", WHITE, HxColour(40, 56, 104), 0xfff),  // 19
        G("OKW", "OKW Forces", BLACK, HxColour(168, 176, 136), 0xfff),  // 20
        G("HY", "Hitler Youth", BLACK, HxColour(196, 168, 100), 0x2),  // 21
        G("Ger.F", "German Foreign/Special Cont.", BLACK, HxColour(176, 168, 120), 0x2),  // 22
        G("CCNN", "Italian CCNN Blackshirts", WHITE, HxColour(40, 40, 40), 0x6),  // 23
        G("Alb", "Albanian", BLACK, HxColour(220, 120, 110), 0xa),  // 24
        G("Yu", "Yugoslav", BLACK, HxColour(170, 160, 204), 0x20e),  // 25
        G("Bul", "Bulgarian", BLACK, HxColour(140, 180, 110), 0x9),  // 26
        G("Sov", "Soviet", BLACK, HxColour(205, 133, 63), 0x40),  // 27
        G("Guards", "Soviet Guards", BLACK, HxColour(220, 150, 80), 0x40),  // 28
        G("NKVD", "Soviet NKVD", BLACK, HxColour(190, 110, 110), 0x40),  // 29
        G("Sov.Nav", "Soviet Naval", WHITE, HxColour(60, 70, 120), 0x40),  // 30
        G("Lith", "Lithuanian", BLACK, HxColour(230, 210, 90), 0x41),  // 31
        G("Ntnl", "Nationalist", BLACK, HxColour(232, 192, 72), 0x20),  // 32
        G("Clnl", "Spanish Colonial", BLACK, HxColour(220, 172, 84), 0x20),  // 33
        G("Fala", "Falangist", WHITE, HxColour(52, 52, 84), 0x20),  // 34
        G("Rqu", "Requete", BLACK, HxColour(204, 72, 72), 0x20),  // 35
        G("Mxd", "Mixed", BLACK, HxColour(200, 180, 140), 0x20),  // 36
        G("Spa", "Spanish", BLACK, HxColour(240, 200, 60), 0x100),  // 37
        G("Por", "Portuguese", BLACK, HxColour(120, 172, 92), 0x4100),  // 38
        G("Egy", "Egyptian", BLACK, HxColour(220, 220, 120), 0x4),  // 39
        G("Fr", "French Metropolitan", BLACK, HxColour(112, 160, 210), 0x100),  // 40
        G("Fr", "French Army Of Africa", BLACK, HxColour(210, 184, 120), 0x100),  // 41
        G("Fr", "French Colonial", BLACK, HxColour(96, 140, 190), 0x100),  // 42
        G("Fr", "French Foreign Legion", BLACK, HxColour(100, 170, 120), 0x100),  // 43
        G("Sui", "Swiss", WHITE, HxColour(200, 30, 40), 0x1100),  // 44
        G("Ger.W", "Wehrmacht Winterized", BLACK, HxColour(214, 222, 204), 0xfff),  // 45
        G("Dan", "Danish", WHITE, HxColour(190, 40, 52), 0x100),  // 46
        G("Fin.F", "Finnish Foreign Volunteers", HxColour(58, 95, 205), HxColour(220, 226, 240), 0x90),  // 47
        G("Latv", "Latvian", WHITE, HxColour(150, 40, 52), 0x50),  // 48
        G("Eti", "Ethiopian", BLACK, HxColour(120, 190, 80), 0x41),  // 49
        G("S.Ar", "Saudi Arabian", WHITE, HxColour(0, 110, 60), 0x100),  // 50
        G("Norw", "Norwegian", WHITE, HxColour(176, 40, 56), 0x100),  // 51
        G("Sov", "Soviet Winterized", BLACK, HxColour(232, 200, 170), 0x10),  // 52
        G("AH", "Austro-Hungarian", BLACK, HxColour(164, 172, 150), 0x1000),  // 53
        G("Bav", "Bavarian", BLACK, HxColour(140, 180, 230), 0x1000),  // 54
        G("Aus", "Austrian", BLACK, HxColour(200, 200, 176), 0x1000),  // 55
        G("Hun", "Hungarian ", BLACK, HxColour(176, 200, 140), 0x1000),  // 56
        G("Prus", "Prussian", BLACK, HxColour(128, 132, 120), 0x1000),  // 57
        G("Sax", "Saxon", BLACK, HxColour(120, 168, 120), 0x1000),  // 58
        G("Wurt", "Wurttemburg", BLACK, HxColour(208, 190, 130), 0x1000),  // 59
        G("Ger.Col", "German Colonial", BLACK, HxColour(216, 200, 150), 0x1000),  // 60
        G("Ire", "Irish Rebels", BLACK, HxColour(100, 180, 100), 0x1000),  // 61
        G("Ger.Cont", "German Foreign Contingent", BLACK, HxColour(170, 160, 130), 0x1000),  // 62
        G("Berber", "Berber Rebels", BLACK, HxColour(200, 150, 100), 0x1000),  // 63
        G("Ger.AF", "German Air Force", BLACK, HxColour(180, 200, 220), 0x1000),  // 64
        G("Ger.Nav", "German Navy", WHITE, HxColour(50, 60, 100), 0x1000),  // 65
        G("IJA", "Imprerial Japanese Army", BLACK, HxColour(255, 23, 62), 0x4000),  // 66
        G("IJN", "Imprerial Japanese Navy", WHITE, HxColour(200, 20, 50), 0x4000),  // 67
        G("Manch", "Manchuko", BLACK, HxColour(230, 190, 60), 0x4000),  // 68
        G("Form", "Formosan", BLACK, HxColour(240, 130, 110), 0x4000),  // 69
        G("Mong", "Mongolian", BLACK, HxColour(90, 150, 210), 0x4000),  // 70
        G("Chi", "Chinese", BLACK, HxColour(230, 220, 120), 0x4000),  // 71
        G("W.Rus", "White Russian", BLACK, HxColour(235, 235, 235), 0x4000),  // 72
        G("E.Hopei", "East Hopei", BLACK, HxColour(250, 170, 90), 0x4000),  // 73
        G("Jehol", "Jehol", BLACK, HxColour(220, 200, 160), 0x4000),  // 74
    },
    {
        G("Sov", "Soviet", BLACK, HxColour(205, 133, 63), 0x11),  // 0
        G("Guards", "Soviet Guards", BLACK, HxColour(220, 150, 80), 0x11),  // 1
        G("NKVD", "Soviet NKVD", BLACK, HxColour(190, 110, 110), 0x11),  // 2
        G("Sov.Nav", "Soviet Naval", WHITE, HxColour(60, 70, 120), 0x11),  // 3
        G("USA", "US Army", WHITE, HxColour(88, 89, 57), 0x4006),  // 4
        G("USAAF", "US Army Air Force", WHITE, HxColour(70, 90, 130), 0x4006),  // 5
        G("US Navy", "US Navy", WHITE, HxColour(50, 60, 110), 0x4006),  // 6
        G("Can", "Canadian", BLACK, HxColour(190, 170, 110), 0x1006),  // 7
        G("Br", "British", BLACK, HxColour(178, 163, 122), 0x520e),  // 8
        G("RAF", "Royal Air Forces", BLACK, HxColour(150, 170, 200), 0x420e),  // 9
        G("Ind", "Indian Army", BLACK, HxColour(200, 170, 110), 0x5206),  // 10
        G("NZ", "New Zealand", BLACK, HxColour(160, 160, 110), 0x420e),  // 11
        G("Fr", "French", BLACK, HxColour(79, 148, 205), 0x5206),  // 12
        G("Greek", "Greek", BLACK, HxColour(140, 190, 230), 0xa),  // 13
        G("Pol", "Polish", BLACK, HxColour(230, 140, 150), 0x246),  // 14
        G("Ita", "Italian", BLACK, HxColour(201, 211, 176), 0x206),  // 15
        G("Trk", "Turkish", BLACK, HxColour(230, 196, 160), 0x2cf),  // 16
        G("Iraqi", "Iraqi", BLACK, HxColour(190, 218, 150), 0x4),  // 17
        G("TJ", "Transjordan", BLACK, HxColour(210, 200, 150), 0x4),  // 18
        G("Iranian", "Iranian", BLACK, HxColour(150, 200, 172), 0x4),  // 19
        G("Swe", "Swedish", HxColour(255, 220, 0), HxColour(0, 90, 160), 0x2),  // 20
        G("Sov", "Soviet Winterized", BLACK, HxColour(232, 200, 170), 0x51),  // 21
        G("Sovf", "Soviet Foreign Contingent", BLACK, HxColour(190, 140, 90), 0x41),  // 22
        G("Mil", "Soviet Militia", BLACK, HxColour(210, 170, 120), 0x41),  // 23
        G("OSS", "USA OSS", WHITE, HxColour(60, 70, 50), 0x206),  // 24
        G("US-Can", "US-Canadian", WHITE, HxColour(110, 104, 70), 0x206),  // 25
        G("USMC", "US Marine Corps", BLACK, HxColour(190, 180, 100), 0x4206),  // 26
        G("RN", "Royal Navy", WHITE, HxColour(40, 50, 90), 0x4206),  // 27
        G("RMC", "Royal Marines", BLACK, HxColour(190, 60, 60), 0x4206),  // 28
        G("S.Afr", "South African", BLACK, HxColour(200, 180, 90), 0x1206),  // 29
        G("Ind St.", "Indian State Forces", BLACK, HxColour(215, 185, 130), 0x4206),  // 30
        G("Br Col.", "British Colonial", BLACK, HxColour(200, 190, 150), 0x5206),  // 31
        G("Br Emp.", "British Empire/Inter-Allied", BLACK, HxColour(170, 170, 140), 0x4206),  // 32
        G("Aus", "Australian", BLACK, HxColour(180, 150, 90), 0x4206),  // 33
        G("Fr", "French Army Of Africa", BLACK, HxColour(210, 184, 120), 0x1206),  // 34
        G("Fr", "French Colonial", BLACK, HxColour(96, 140, 190), 0x5206),  // 35
        G("Fr", "French Foreign Legion", BLACK, HxColour(100, 170, 120), 0x5206),  // 36
        G("GA", "General Allied Forces", BLACK, HxColour(200, 200, 200), 0x2),  // 37
        G("Bel", "Belgian", BLACK, HxColour(230, 200, 50), 0x2),  // 38
        G("Br", "Brazilian", BLACK, HxColour(100, 190, 100), 0x2),  // 39
        G("CZ", "Czechoslovakian", BLACK, HxColour(130, 150, 210), 0x2),  // 40
        G("Dut", "Dutch", BLACK, HxColour(240, 150, 50), 0x2),  // 41
        G("No", "Norwegian", WHITE, HxColour(176, 40, 56), 0x82),  // 42
        G("Yu", "Yugoslav", BLACK, HxColour(170, 160, 204), 0x20e),  // 43
        G("Bul", "Bulgarian", BLACK, HxColour(140, 180, 110), 0x8),  // 44
        G("Fin", "Finnish", HxColour(58, 95, 205), HxColour(245, 245, 245), 0x100),  // 45
        G("Lith", "Lithuanian", BLACK, HxColour(230, 210, 90), 0x41),  // 46
        G("Ppl", "People's Army", WHITE, HxColour(160, 30, 50), 0x20),  // 47
        G("Intr", "International", WHITE, HxColour(140, 40, 90), 0x20),  // 48
        G("Ast", "Asturian", BLACK, HxColour(120, 160, 220), 0x20),  // 49
        G("Basq", "Basque", WHITE, HxColour(30, 120, 60), 0x20),  // 50
        G("Cata", "Catalan", BLACK, HxColour(240, 200, 0), 0x20),  // 51
        G("Sant", "Santandero", BLACK, HxColour(170, 200, 120), 0x20),  // 52
        G("Anr", "Anarchist", WHITE, HxColour(20, 20, 20), 0x20),  // 53
        G("POUM", "POUM", WHITE, HxColour(190, 30, 30), 0x20),  // 54
        G("Spa", "Spanish", BLACK, HxColour(240, 200, 60), 0x1100),  // 55
        G("Por", "Portuguese", BLACK, HxColour(120, 172, 92), 0x100),  // 56
        G("Est", "Estonian", BLACK, HxColour(128, 170, 220), 0x100),  // 57
        G("Egy", "Egyptian", BLACK, HxColour(220, 220, 120), 0x4),  // 58
        G("F.Fr", "Free French", BLACK, HxColour(110, 170, 220), 0x4),  // 59
        G("Sui", "Swiss", WHITE, HxColour(200, 30, 40), 0x1100),  // 60
        G("Dan", "Danish", WHITE, HxColour(190, 40, 52), 0x180),  // 61
        G("Latv", "Latvian", WHITE, HxColour(150, 40, 52), 0x50),  // 62
        G("Eth", "Ethiopian", BLACK, HxColour(120, 190, 80), 0x100),  // 63
        G("Saudi", "Saudi Arabian", WHITE, HxColour(0, 110, 60), 0x100),  // 64
        G("Rus", "Russian Provisional Gov't", BLACK, HxColour(210, 190, 160), 0x1000),  // 65
        G("Ita", "Italian ", BLACK, HxColour(190, 200, 160), 0x1000),  // 66
        G("Bel", "Belgian ", BLACK, HxColour(220, 210, 120), 0x1000),  // 67
        G("Bel.FP", "Belgian Force Publique", BLACK, HxColour(210, 180, 100), 0x1000),  // 68
        G("RFC", "Royal Flying Corps", BLACK, HxColour(190, 200, 210), 0x1000),  // 69
        G("RN", "Royal Navy ", WHITE, HxColour(30, 40, 80), 0x1000),  // 70
        G("ANZAC", "ANZAC", BLACK, HxColour(190, 160, 100), 0x1000),  // 71
        G("Sp.Clnl", "Spanish Colonial", BLACK, HxColour(220, 172, 84), 0x120),  // 72
        G("Ind", "Indian Princely States", BLACK, HxColour(230, 190, 140), 0x1000),  // 73
        G("Ita", "Italian Colonial", BLACK, HxColour(220, 210, 170), 0x1000),  // 74
        G("Ita", "Italian Foreign Contingent", BLACK, HxColour(180, 190, 150), 0x1000),  // 75
        G("Dutch", "Dutch ", BLACK, HxColour(230, 160, 80), 0x1000),  // 76
        G("Dutch", "Dutch Colonial", BLACK, HxColour(210, 170, 110), 0x1000),  // 77
        G("Coss", "Cossack", BLACK, HxColour(170, 190, 230), 0x1000),  // 78
        {},  // 79 unused
        {},  // 80 unused
        G("E.San", "Eastern Sanussi", BLACK, HxColour(200, 220, 140), 0x1000),  // 81
        G("W.San", "Western Sanussi", BLACK, HxColour(180, 210, 120), 0x1000),  // 82
        G("Fr.AF", "French Air Force", BLACK, HxColour(150, 180, 220), 0x1000),  // 83
        G("Fr.Nav", "French Navy", WHITE, HxColour(40, 60, 120), 0x1000),  // 84
        G("Sp.Clnl", "Spanish Colonial", BLACK, HxColour(220, 172, 84), 0x1000),  // 85
        G("Br Emp.", "British Empire", BLACK, HxColour(190, 170, 130), 0x1000),  // 86
        G("Chinese", "China Central Army", WHITE, HxColour(100, 112, 162), 0x4000),  // 87
        G("Yunan", "Yunan", BLACK, HxColour(140, 200, 160), 0x4000),  // 88
        G("Kwei", "Kweichow", BLACK, HxColour(200, 160, 200), 0x4000),  // 89
        G("Kwang", "Kwangsi", BLACK, HxColour(160, 200, 220), 0x4000),  // 90
        G("Szechw", "Szechwan", BLACK, HxColour(220, 180, 140), 0x4000),  // 91
        G("Kwant", "Kwantung", BLACK, HxColour(180, 220, 120), 0x4000),  // 92
        G("Hunan", "Hunan", BLACK, HxColour(230, 170, 170), 0x4000),  // 93
        G("Chi.MSF", "Chinese Misc Southern Factions", BLACK, HxColour(190, 190, 150), 0x4000),  // 94
        G("Manch.Ex", "Manchurian Exiles", BLACK, HxColour(210, 210, 230), 0x4000),  // 95
        G("Shantung", "Shantung", BLACK, HxColour(170, 210, 200), 0x4000),  // 96
        G("Shansi", "Shansi", BLACK, HxColour(220, 200, 120), 0x4000),  // 97
        G("Hopei", "Hopei", BLACK, HxColour(200, 140, 120), 0x4000),  // 98
        G("Chi.MNF", "Chinese Misc Northern Factions", BLACK, HxColour(170, 170, 190), 0x4000),  // 99
        G("Mosl", "Chinese Moslems", BLACK, HxColour(120, 190, 140), 0x4000),  // 100
        G("Chi.Comm", "Chinese Communist", WHITE, HxColour(190, 40, 40), 0x4000),  // 101
        G("Multinat.", "Multinational", BLACK, HxColour(210, 210, 210), 0x4000),  // 102
        G("Phil", "Philippine", BLACK, HxColour(150, 170, 230), 0x4000),  // 103
    },
};

// Air records by [side][number]. Each A entry copies its foreground into textColour and
// secondColour and leaves both symbol pointers null until ComposeAirSymbols runs. Side 0 fills 31
// of the 39 slots; the rest are zeroed, have an empty name and so get no symbol. A mask such as
// 0x5fff (side 1, entry 7) matches every main-series group and both sister series.
AirSubType AirSubTypes[2][AIR_NATIONALITIES] = {
    {
        A("Luftwaffe", BLACK, HxColour(176, 196, 222), 0xfff),  // 0
        A("Italian", BLACK, HxColour(190, 205, 170), 0xfff),  // 1
        A("Rumanian", BLACK, HxColour(214, 192, 104), 0x2cb),  // 2
        A("Hungarian", BLACK, HxColour(160, 192, 120), 0x2cb),  // 3
        A("Finnish", HxColour(58, 95, 205), HxColour(245, 245, 245), 0x11),  // 4
        A("Turkish", BLACK, HxColour(230, 196, 160), 0x100),  // 5
        A("Nationalist", BLACK, HxColour(232, 192, 72), 0x20),  // 6
        A("Yugoslav", BLACK, HxColour(170, 160, 204), 0x20e),  // 7
        A("Bulgarian", BLACK, HxColour(140, 180, 110), 0x9),  // 8
        A("Spanish", BLACK, HxColour(240, 200, 60), 0x100),  // 9
        A("Portuguese", BLACK, HxColour(120, 172, 92), 0x100),  // 10
        A("Iranian", BLACK, HxColour(150, 200, 172), 0x4),  // 11
        A("Iraqi", BLACK, HxColour(190, 218, 150), 0x4),  // 12
        A("Egyptian", BLACK, HxColour(220, 220, 120), 0x4),  // 13
        A("Soviet", BLACK, HxColour(205, 133, 63), 0x100),  // 14
        A("Soviet Guards", BLACK, HxColour(220, 150, 80), 0x100),  // 15
        A("Swedish", HxColour(255, 220, 0), HxColour(0, 90, 160), 0x100),  // 16
        A("Estonian", BLACK, HxColour(128, 170, 220), 0x100),  // 17
        A("Lithuanian", BLACK, HxColour(230, 210, 90), 0x140),  // 18
        A("French", BLACK, HxColour(120, 160, 215), 0x100),  // 19
        A("Swiss", WHITE, HxColour(200, 30, 40), 0x100),  // 20
        A("Danish", WHITE, HxColour(190, 40, 52), 0x100),  // 21
        A("Latvian", WHITE, HxColour(150, 40, 52), 0x50),  // 22
        A("Ethiopian", BLACK, HxColour(120, 190, 80), 0x41),  // 23
        A("Saudi Arabian", WHITE, HxColour(0, 110, 60), 0x100),  // 24
        A("Norwegian", WHITE, HxColour(176, 40, 56), 0x100),  // 25
        A("German", BLACK, HxColour(152, 160, 140), 0x1000),  // 26
        A("Austro-Hungarian", BLACK, HxColour(164, 172, 150), 0x1000),  // 27
        A("Slovakian", BLACK, HxColour(150, 172, 204), 0x2cb),  // 28
        A("Imperial Japanese Army", BLACK, HxColour(255, 23, 62), 0x4000),  // 29
        A("Imperial Japanese Navy", WHITE, HxColour(200, 20, 50), 0x4000),  // 30
    },
    {
        A("Soviet", BLACK, HxColour(205, 133, 63), 0x51),  // 0
        A("Soviet Guards", BLACK, HxColour(220, 150, 80), 0x51),  // 1
        A("USAAF", WHITE, HxColour(70, 90, 130), 0x4206),  // 2
        A("US Navy", WHITE, HxColour(50, 60, 110), 0x4206),  // 3
        A("RCAF", BLACK, HxColour(160, 180, 210), 0x4206),  // 4
        A("RAF", BLACK, HxColour(205, 196, 176), 0x4ffe),  // 5
        A("RNZAF", BLACK, HxColour(170, 190, 200), 0x4206),  // 6
        A("French", BLACK, HxColour(120, 160, 215), 0x5fff),  // 7
        A("Greek", BLACK, HxColour(140, 190, 230), 0x8),  // 8
        A("Polish", BLACK, HxColour(230, 140, 150), 0x42),  // 9
        A("FAA", WHITE, HxColour(60, 80, 120), 0xffe),  // 10
        A("RAAF", BLACK, HxColour(180, 180, 210), 0x4206),  // 11
        A("SAAF", BLACK, HxColour(210, 200, 150), 0x5206),  // 12
        A("Belgian", BLACK, HxColour(230, 200, 50), 0x202),  // 13
        A("Dutch", BLACK, HxColour(240, 150, 50), 0x202),  // 14
        A("Czechoslovakian", BLACK, HxColour(130, 150, 210), 0x100),  // 15
        A("Norwegian", WHITE, HxColour(176, 40, 56), 0x80),  // 16
        A("Turkish", BLACK, HxColour(230, 196, 160), 0x100),  // 17
        A("People's Army", WHITE, HxColour(160, 30, 50), 0x20),  // 18
        A("Yugoslav", BLACK, HxColour(170, 160, 204), 0x20e),  // 19
        A("Spanish", BLACK, HxColour(240, 200, 60), 0x100),  // 20
        A("Portuguese", BLACK, HxColour(120, 172, 92), 0x4100),  // 21
        A("Iranian", BLACK, HxColour(150, 200, 172), 0x4),  // 22
        A("Iraqi", BLACK, HxColour(190, 218, 150), 0x4),  // 23
        A("Egyptian", BLACK, HxColour(220, 220, 120), 0x4),  // 24
        A("Italian", BLACK, HxColour(201, 211, 176), 0x2),  // 25
        A("Finnish", HxColour(58, 95, 205), HxColour(245, 245, 245), 0x100),  // 26
        A("Swedish", HxColour(255, 220, 0), HxColour(0, 90, 160), 0x180),  // 27
        A("Estonian", BLACK, HxColour(128, 170, 220), 0x100),  // 28
        A("Lithuanian", BLACK, HxColour(230, 210, 90), 0x40),  // 29
        A("Bulgarian", BLACK, HxColour(140, 180, 110), 0x8),  // 30
        A("Free French", BLACK, HxColour(110, 170, 220), 0x4),  // 31
        A("Swiss", WHITE, HxColour(200, 30, 40), 0x100),  // 32
        A("Danish", WHITE, HxColour(190, 40, 52), 0x180),  // 33
        A("Latvian", WHITE, HxColour(150, 40, 52), 0x50),  // 34
        A("Ethiopian", BLACK, HxColour(120, 190, 80), 0x41),  // 35
        A("Saudi Arabian", WHITE, HxColour(0, 110, 60), 0x100),  // 36
        A("Royal Flying Corps", BLACK, HxColour(190, 200, 210), 0x1000),  // 37
        A("China Central Army", WHITE, HxColour(100, 112, 162), 0x4000),  // 38
    },
};

// Ship records by [side][number]; each S entry gives pen and fill colours and a null symbol that
// ComposeShipSymbols fills. Side 0 fills 28 of the 40 slots and side 1 all 40, matching
// ShipNationalitiesInUse.
ShipSubType ShipSubTypes[2][SHIP_NATIONALITIES] = {
    {
        S("Kriegsmarine", BLACK, HxColour(118, 100, 155), 0xfff),  // 0
        S("Finnish", HxColour(58, 95, 205), HxColour(245, 245, 245), 0x11),  // 1
        S("Italian", BLACK, HxColour(170, 180, 150), 0xfff),  // 2
        S("Portuguese", BLACK, HxColour(120, 172, 92), 0x100),  // 3
        S("Spanish", BLACK, HxColour(240, 200, 60), 0x100),  // 4
        S("Nationalist", BLACK, HxColour(232, 192, 72), 0x20),  // 5
        S("Rumanian", BLACK, HxColour(214, 192, 104), 0x1),  // 6
        S("Hungarian", BLACK, HxColour(160, 192, 120), 0x100),  // 7
        S("Slovakian", BLACK, HxColour(150, 172, 204), 0x100),  // 8
        S("Turkish", BLACK, HxColour(230, 196, 160), 0x100),  // 9
        S("Iraqi", BLACK, HxColour(190, 218, 150), 0x100),  // 10
        S("Iranian", BLACK, HxColour(150, 200, 172), 0x100),  // 11
        S("Swedish", HxColour(255, 220, 0), HxColour(0, 90, 160), 0x100),  // 12
        S("Estonian", BLACK, HxColour(128, 170, 220), 0x50),  // 13
        S("Albanian", BLACK, HxColour(220, 120, 110), 0x100),  // 14
        S("Yugoslavian", BLACK, HxColour(170, 160, 204), 0x100),  // 15
        S("Bulgarian", BLACK, HxColour(140, 180, 110), 0x1),  // 16
        S("Soviet Naval", WHITE, HxColour(60, 70, 120), 0x100),  // 17
        S("Lithuanian", BLACK, HxColour(230, 210, 90), 0x40),  // 18
        S("Egyptian", BLACK, HxColour(220, 220, 120), 0x4),  // 19
        S("French", BLACK, HxColour(79, 148, 205), 0x206),  // 20
        S("Danish", WHITE, HxColour(190, 40, 52), 0x100),  // 21
        S("Latvian", WHITE, HxColour(150, 40, 52), 0x50),  // 22
        S("Ethiopian", BLACK, HxColour(120, 190, 80), 0x41),  // 23
        S("Saudi Arabian", WHITE, HxColour(0, 110, 60), 0x100),  // 24
        S("Norwegian", WHITE, HxColour(176, 40, 56), 0x100),  // 25
        S("Japanese Navy", WHITE, HxColour(200, 20, 50), 0x4000),  // 26
        S("Japanese Army", BLACK, HxColour(255, 23, 62), 0x4000),  // 27
    },
    {
        S("Soviet", WHITE, HxColour(150, 80, 40), 0x11),  // 0
        S("Royal Navy", BLACK, HxColour(153, 153, 153), 0x428e),  // 1
        S("US Navy", WHITE, HxColour(80, 80, 80), 0x4206),  // 2
        S("French", WHITE, HxColour(50, 90, 150), 0x4206),  // 3
        S("Australian", BLACK, HxColour(180, 150, 90), 0x4206),  // 4
        S("Belgian", BLACK, HxColour(230, 200, 50), 0x202),  // 5
        S("Dutch", BLACK, HxColour(240, 150, 50), 0x202),  // 6
        S("Norwegian", WHITE, HxColour(176, 40, 56), 0x80),  // 7
        S("Portuguese", BLACK, HxColour(120, 172, 92), 0x4100),  // 8
        S("Spanish", BLACK, HxColour(240, 200, 60), 0x100),  // 9
        S("People's Army", WHITE, HxColour(160, 30, 50), 0x20),  // 10
        S("Canadian", BLACK, HxColour(190, 170, 110), 0x4100),  // 11
        S("New Zealand", BLACK, HxColour(160, 160, 110), 0x4100),  // 12
        S("Greek", BLACK, HxColour(140, 190, 230), 0x100),  // 13
        S("Polish", BLACK, HxColour(230, 140, 150), 0x100),  // 14
        S("Italian", BLACK, HxColour(201, 211, 176), 0x100),  // 15
        S("Turkish", BLACK, HxColour(230, 196, 160), 0x100),  // 16
        S("Iraqi", BLACK, HxColour(190, 218, 150), 0x100),  // 17
        S("Iranian", BLACK, HxColour(150, 200, 172), 0x100),  // 18
        S("Swedish", HxColour(255, 220, 0), HxColour(0, 90, 160), 0x100),  // 19
        S("South African", BLACK, HxColour(200, 180, 90), 0x4100),  // 20
        S("Brazilian", BLACK, HxColour(100, 190, 100), 0x100),  // 21
        S("Czechoslovakian", BLACK, HxColour(130, 150, 210), 0x100),  // 22
        S("Yugoslav", BLACK, HxColour(170, 160, 204), 0x100),  // 23
        S("Bulgarian", BLACK, HxColour(140, 180, 110), 0x100),  // 24
        S("Finnish", HxColour(58, 95, 205), HxColour(245, 245, 245), 0x100),  // 25
        S("Lithuanian", BLACK, HxColour(230, 210, 90), 0x100),  // 26
        S("Estonian", BLACK, HxColour(128, 170, 220), 0x100),  // 27
        S("Egyptian", BLACK, HxColour(220, 220, 120), 0x4),  // 28
        S("Basque", WHITE, HxColour(30, 120, 60), 0x20),  // 29
        S("Catalan", BLACK, HxColour(240, 200, 0), 0x20),  // 30
        S("Danish", WHITE, HxColour(190, 40, 52), 0x180),  // 31
        S("Latvian", WHITE, HxColour(150, 40, 52), 0x50),  // 32
        S("Ethiopian", BLACK, HxColour(120, 190, 80), 0x41),  // 33
        S("Saudi Arabian", WHITE, HxColour(0, 110, 60), 0x100),  // 34
        S("Chinese", BLACK, HxColour(230, 220, 120), 0x4000),  // 35
        S("Kwantung", BLACK, HxColour(180, 220, 120), 0x4000),  // 36
        S("Chinese MSF", BLACK, HxColour(190, 190, 150), 0x4000),  // 37
        S("Chinese MNF", BLACK, HxColour(170, 170, 190), 0x4000),  // 38
        S("Shantung", BLACK, HxColour(170, 210, 200), 0x4000),  // 39
    },
};

#undef G
#undef A
#undef S

// N is deduced from the table passed, so one bounds check serves all three tables despite their
// different row lengths.
template <class T, int N>
static const T &pick(T (&table)[2][N], int side, int nat) {
    // A function-local static, one per instantiation, value-initialized once (empty name, null
    // pointers, mask 0). It gives out-of-range lookups a reference that outlives the call, and
    // being const it can't be written through.
    static const T empty{};
    // Example: GetAirSubType(0, 39) fails nat < 39 and gets the empty record; GetAirSubType(0, 35)
    // passes and gets a zeroed slot beyond the 31 in use, which likewise has an empty name.
    return (side >= 0 && side < 2 && nat >= 0 && nat < N) ? table[side][nat] : empty;
}

// Callers only get a const view; corps markers are written through CorpsMarkerSlot instead.
const SubType &GetSubType(int side, int nat) { return pick(SubTypes, side, nat); }
// Each table type has its own empty record, since pick keeps one static per instantiation.
const AirSubType &GetAirSubType(int side, int nat) { return pick(AirSubTypes, side, nat); }
const ShipSubType &GetShipSubType(int side, int nat) { return pick(ShipSubTypes, side, nat); }

// Returns the address of the slot rather than the canvas, so the painter can test it and store a
// newly made marker there. The table then holds that canvas, and ClearCorpsMarkers deletes it.
HxCanvas **CorpsMarkerSlot(int side, int nat, int cls) {
    // Same bounds as pick plus the class, which must be 0 to 3; anything outside gives null, which
    // callers must check before dereferencing.
    if (side < 0 || side > 1 || nat < 0 || nat >= GROUND_NATIONALITIES || cls < 0 || cls >= CORPS_CLASSES)
        return nullptr;
    // The address points into a table of static storage, so it stays valid for the life of the
    // program.
    return &SubTypes[side][nat].corpsMarkers[cls];
}

// Side 0 uses entries 0 to 74; any other side value, including an invalid one, gets the full 104.
// These counts must follow the number of entries written in the tables above.
int GroundNationalitiesInUse(int side) { return side == 0 ? 75 : GROUND_NATIONALITIES; }
// Side 0 writes 31 air entries, while side 1 fills all 39.
int AirNationalitiesInUse(int side) { return side == 0 ? 31 : AIR_NATIONALITIES; }
// Side 0 writes 28 ship entries, while side 1 fills all 40.
int ShipNationalitiesInUse(int side) { return side == 0 ? 28 : SHIP_NATIONALITIES; }

// A nationality is offered when any enabled series claims it. Each sister series needs only its
// own bit in the mask, while the main series also needs a group bit shared with the filter.
bool NationalityOffered(int groupMask, int gameUnits, int nationalityFilter) {
    // Example: mask 0x2cb with gameUnits 1 and filter 0x8 gives 0x2cb & 0x8 & 0xfff = 0x8, so it
    // is offered. With filter 0x100 the result is 0, and lacking 0x1000 and 0x4000 it is not
    // offered. An empty record's mask 0 never passes.
    return ((gameUnits & SERIES_HARNWALD) && (groupMask & GROUP_HARNWALD)) ||
           ((gameUnits & SERIES_ZANTH) && (groupMask & GROUP_ZANTH)) ||
           ((gameUnits & SERIES_MAIN) && (groupMask & nationalityFilter & GROUP_MAIN));
}

// Walks every record of both sides, unused ones included; their slots are already null.
void ClearCorpsMarkers() {
    // Each auto& binds a whole row as an array reference, so the loops visit 2 × 104 records with
    // 4 slots each.
    for (auto &side : SubTypes)
        for (SubType &n : side)
            for (HxCanvas *&c : n.corpsMarkers) {
                // Deleting a null slot does nothing, so markers never painted need no check.
                delete c;
                // Resetting the slot lets the painter remake the marker on its next use, and keeps
                // a later FreeNationalitySymbols from deleting it a second time.
                c = nullptr;
            }
}

// Deletes secondSymbol as well as activeSymbol, so a canvas held in either is released.
static void free_air_symbols() {
    // Covers both sides and every slot, named or not.
    for (auto &side : AirSubTypes)
        for (AirSubType &n : side) {
            // Delete on null is a no-op, so records never composed pass through unchanged.
            delete n.activeSymbol;
            delete n.secondSymbol;
            // Nulling both leaves no dangling pointer for a second call or for records
            // ComposeAirSymbols skips.
            n.activeSymbol = n.secondSymbol = nullptr;
        }
}

// The same delete-then-null pattern, for the single ship symbol.
static void free_ship_symbols() {
    for (auto &side : ShipSubTypes)
        for (ShipSubType &n : side) {
            // Unnamed records hold null here, so deleting them has no effect.
            delete n.symbol;
            // Nulling makes this free repeatable and leaves skipped records with a null symbol
            // after composing.
            n.symbol = nullptr;
        }
}

// Unused records have no name and get no symbol.
void ComposeAirSymbols(const std::function<HxCanvas *(HxColour, HxColour)> &compose) {
    // Freeing first lets a second call replace the symbols without leaking the old canvases, and
    // leaves the records skipped below with null.
    free_air_symbols();
    // Visits full rows, including zeroed slots beyond the in-use counts; the name test skips them,
    // so compose never sees them. The pen is textColour; secondColour is never passed.
    for (auto &side : AirSubTypes)
        for (AirSubType &n : side)
            if (n.name[0])
                n.activeSymbol = compose(n.textColour, n.bgColour);
}

// Mirrors ComposeAirSymbols with fgColour as pen. The result of compose, null included, is stored
// as is and later deleted, so it must come from new.
void ComposeShipSymbols(const std::function<HxCanvas *(HxColour, HxColour)> &compose) {
    // Releasing the old symbols before composing keeps repeated calls from leaking.
    free_ship_symbols();
    for (auto &side : ShipSubTypes)
        for (ShipSubType &n : side)
            if (n.name[0])
                n.symbol = compose(n.fgColour, n.bgColour);
}

// Releases every canvas the three tables hold. Each step nulls what it frees, so a second call, or
// a call before any symbol was made, deletes nothing twice.
void FreeNationalitySymbols() {
    // Corps markers come from the painter rather than from compose, but are released here all the
    // same.
    ClearCorpsMarkers();
    // Clears both air symbol pointers of every record on both sides.
    free_air_symbols();
    // Clears the ship symbols last; the three steps share no state, so their order does not
    // matter.
    free_ship_symbols();
}
