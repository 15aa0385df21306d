/*
 * Fixture for the scenario tests: SetUp makes a private temporary folder, makes it the working
 * folder and sizes the map to W x H, and TearDown deletes the folder and empties the replacement
 * pools. SmallScenarioText writes the plain map into that folder, fills a detached grid of hex
 * situations and the game globals, passes them through WriteScenario into a string, then puts the
 * globals back. LoadAnswering loads a file while a hook answers each message box. Fingerprint
 * turns the loaded map and the globals into one text, so two loads can be compared as strings.
 */
#include "scenariofixture.h"

#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hexline.h"
#include "model/hit.h"
#include "model/note.h"
#include "model/replpool.h"
#include "model/rp.h"
#include "model/rulevalues.h"
#include "model/scenario.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

int AnswerAllHook::Enter(wxDialog *dlg) {
    auto *m = dynamic_cast<wxMessageDialog *>(dlg);
    // Any dialog that isn't a message box gets wxID_NONE, which lets the toolkit show it as usual.
    if (!m)
        return wxID_NONE;
    texts.push_back(Bytes(m->GetMessage()));
    const long style = m->GetMessageDialogStyle();
    // The answer is turned into the box's own buttons: on a yes/no box, wxID_OK becomes wxID_YES
    // and wxID_CANCEL becomes wxID_NO.
    if (style & wxYES_NO)
        return answer == wxID_OK ? wxID_YES : answer == wxID_CANCEL ? wxID_NO : answer;
    // On an OK/cancel box the mapping runs the other way, so one answer fits both kinds of
    // question.
    if (style & wxCANCEL)
        return answer == wxID_YES ? wxID_OK : answer == wxID_NO ? wxID_CANCEL : answer;
    // A box that asks nothing is closed with OK, whatever the answer.
    return wxID_OK;
}

void ScenarioTest::SetUp() {
    MapWindowTest::SetUp();
    char pattern[] = "/tmp/hxmscnXXXXXX";
    // mkdtemp fills in the XXXXXX of the pattern in place; if it fails, the tests fall back to
    // /tmp.
    dir = mkdtemp(pattern) ? pattern : "/tmp";
    wxSetWorkingDirectory(dir);
    ResizeMap(W, H);
}

void ScenarioTest::TearDown() {
    MapWindowTest::TearDown();
    // The fallback folder is shared, so it is never deleted.
    if (dir != "/tmp")
        wxExecute(wxString("rm -rf ") + dir, wxEXEC_SYNC);
    ReplPools[0].Clear();
    ReplPools[1].Clear();
    AirReplPools[0].Clear();
    AirReplPools[1].Clear();
}

void ScenarioTest::WriteText(const std::string &name, const std::string &text) const {
    std::ofstream out(PathOf(name), std::ios::binary);
    out << text;
}

std::string ScenarioTest::ReadText(const std::string &name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ScenarioTest::MapText(int w, int h) {
    // The header is the version, then height, then width; one line per hex follows.
    std::string t = "7 " + std::to_string(h) + " " + std::to_string(w) + "\n";
    for (int i = 0; i < w * h; ++i)
        t += "2 0 0 0 0 0 0 0 0 0 0 " + std::to_string(101 + i) + " 1 -\n";
    return t;
}

std::string ScenarioTest::SmallScenarioText() {
    WriteText("small.map", MapText(W, H));
    // These hexes belong to no map: the writer reads them only through image.sit.
    MySit sits[H][W];
    MyUnit *axis = new MyUnit;
    axis->SetType(20);
    axis->SetSize(12);
    axis->SetAttack(7);
    axis->SetDefense(8);
    axis->SetId("44 Inf");
    axis->SetSide(SIDE_AXIS);
    axis->SetPosition(1, 0);
    sits[0][1].InsertCounter(axis);
    MyUnit *allied = new MyUnit;
    allied->SetType(3);
    allied->SetSize(10);
    allied->SetAttack(5);
    allied->SetSide(SIDE_ALLIED);
    allied->SetPosition(2, 1);
    sits[1][2].InsertCounter(allied);
    MyAirUnit *plane = new MyAirUnit;
    plane->SetName("JG 1");
    plane->SetAttack(4);
    plane->SetSide(SIDE_AXIS);
    plane->SetPosition(1, 0);
    sits[0][1].InsertCounter(plane);
    MyShip *ship = new MyShip;
    ship->SetClass(5);
    ship->SetName("Vessa");
    ship->SetSide(SIDE_ALLIED);
    sits[1][0].InsertCounter(ship);
    MyRP *rp = new MyRP;
    rp->SetPoints(3);
    sits[1][1].InsertCounter(rp);
    MyNote *note = new MyNote(NOTE_TEXT);
    note->SetTitle("Orders");
    note->SetText("Hold\nfast");
    sits[1][1].InsertCounter(note);
    sits[0][0].SetAFHits(2);
    sits[0][0].SetOwner(SIDE_AXIS);
    sits[1][2].SetAxisMines(3);
    sits[1][2].SetRailBroken(1);

    MyUnit *pooled = new MyUnit;
    pooled->SetType(20);
    pooled->SetId("95");
    ReplPools[1].Add(pooled);
    MyAirUnit *pooledPlane = new MyAirUnit;
    pooledPlane->SetName("Sqn 5");
    AirReplPools[0].Add(pooledPlane);

    // The writer reads the date, phase and rules from globals, so they are saved here and put back
    // once the text is written.
    const int year = Year, month = Month, turn = Turn, phasing = PhasingPlayer, phase = Phase;
    const int turns = Turns, zoc = U2CorpsZOC, cmv = CMV;
    Year = 42;
    Month = 11;
    Turn = 2;
    PhasingPlayer = SIDE_ALLIED;
    Phase = PHASE_COMBAT;
    Turns = 2;
    U2CorpsZOC = 0;
    CMV = 1;
    Weather[3] = WEATHER_SNOW;
    Ice[3] = 1;
    Weather[20] = WEATHER_MUD;

    LossTable losses = {}, isolated = {};
    // The indices of the loss tables match those of the loss fields that Fingerprint walks.
    losses[42][11][1][1] = 9;
    isolated[42][11][1][0] = 4;
    ScenarioImage image;
    image.width = W;
    image.height = H;
    image.mapFile = "small.map";
    image.password = "s3cret word";
    image.losses = &losses[0][0][0][0];
    image.isolatedLosses = &isolated[0][0][0][0];
    // Given a column and a row, the lambda returns the hex at sits[r][c], since the grid is stored
    // row first.
    image.sit = [&sits](int c, int r) { return &sits[r][c]; };
    std::ostringstream out;
    WriteScenario(out, image);

    // The game in play is not the file's.
    Year = year;
    Month = month;
    Turn = turn;
    PhasingPlayer = phasing;
    Phase = phase;
    Turns = turns;
    U2CorpsZOC = zoc;
    CMV = cmv;
    Weather[3] = Ice[3] = Weather[20] = 0;
    // The pooled units were added only so the writer would write them; the pools are emptied again
    // before the test loads the file.
    ReplPools[1].Clear();
    AirReplPools[0].Clear();
    return out.str();
}

int ScenarioTest::LoadAnswering(const std::string &name, int answer) {
    AnswerAllHook hook(answer);
    hook.Register();
    const int rc = map->LoadScenario(name.c_str());
    hook.Unregister();
    shown = hook.texts;
    return rc;
}

std::string HexLineText(MySit &sit) {
    std::ostringstream out;
    out << sit;
    return out.str();
}

std::string ScenarioTest::Fingerprint() {
    std::ostringstream f;
    f << map->width << 'x' << map->height << ' ' << map->mapFileName << ' ' << map->crt.fileName << ' '
      << map->tec.fileName << ' ' << map->cmPassword << '\n';
    f << Year << ' ' << Month << ' ' << Turn << ' ' << CurrentPlayer << ' ' << Phase << ' ' << CMV << '\n';
    for (int z = 0; z < WEATHER_ZONES; ++z)
        f << Weather[z] << Ice[z] << ZoneReserved[z] << ' ';
    for (int i = 0; i < RuleTableSize; ++i)
        f << RuleTable[i].name << '=' << *RuleTable[i].value << ' ';
    f << '\n';
    const int *l = &map->losses[0][0][0][0], *il = &map->isolatedLosses[0][0][0][0];
    // Only nonzero loss entries are listed, each with its flat index, so the text stays short.
    for (int i = 0; i < LOSS_YEARS * 48; ++i)
        if (l[i] || il[i])
            f << i << ':' << l[i] << '/' << il[i] << ' ';
    f << '\n';
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c) {
            MySit *sit = map->GetSit(c, r);
            f << c << ',' << r << ' ' << HexLineText(*sit);
            for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
                int x, y;
                k->GetPosition(&x, &y);
                f << ' ' << k->GetKind() << '@' << x << ',' << y;
                // For a hit, its type and count are written as well, since the kind and position
                // alone don't show them.
                if (k->GetKind() == CNT_HIT)
                    f << "=hit" << static_cast<MyHit *>(k)->GetType() << 'x' << static_cast<MyHit *>(k)->GetCount();
            }
            f << '\n';
        }
    f << ReplPools[0] << ReplPools[1] << AirReplPools[0] << AirReplPools[1];
    return f.str();
}
