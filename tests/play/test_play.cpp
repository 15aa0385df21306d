// Random games on the sample scenario in the real main frame: commands,
// clicks, unit-list presses, keys and every dialog answered at random, with
// the map, its stacks, the pools, the unit list and the saved file checked
// against each other after every action.
//
// A few fixed games run with the other tests. Any game runs alone with
//   test_play --seed=N [--actions=M]      (or HXM_PLAY_SEED, HXM_PLAY_ACTIONS)
//   test_play --seeds=FIRST-LAST          (or HXM_PLAY_SEEDS; also "a,b,c")
// A fault names its seed and action; the same seed plays the same game.
// HXM_PLAY_TRACE=1 prints every action and the dialogs it answered.
#include "../app/framefixture.h"

#include "play/playchecks.h"
#include "play/player.h"

#include "mapview/paintsettings.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <unistd.h>

namespace {

const int CI_ACTIONS = 300;

struct PlayOptions {
    std::vector<uint32_t> seeds;  // empty: none chosen
    int actions = CI_ACTIONS;
};

// "5", "1-20" or "3,9,12".
void ParseSeeds(const std::string &text, std::vector<uint32_t> &out) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(start, end - start);
        const size_t dash = part.find('-', 1);
        if (dash != std::string::npos) {
            const uint32_t a = (uint32_t)strtoul(part.c_str(), nullptr, 10);
            const uint32_t b = (uint32_t)strtoul(part.c_str() + dash + 1, nullptr, 10);
            for (uint32_t s = a; s <= b && s >= a; ++s)
                out.push_back(s);
        } else if (!part.empty()) {
            out.push_back((uint32_t)strtoul(part.c_str(), nullptr, 10));
        }
        start = end + 1;
    }
}

const PlayOptions &Options() {
    static PlayOptions options = [] {
        PlayOptions o;
        if (const char *s = getenv("HXM_PLAY_SEED"))
            ParseSeeds(s, o.seeds);
        if (const char *s = getenv("HXM_PLAY_SEEDS"))
            ParseSeeds(s, o.seeds);
        if (const char *s = getenv("HXM_PLAY_ACTIONS"))
            o.actions = atoi(s);
        for (const std::string &arg : ::testing::internal::GetArgvs()) {
            if (arg.rfind("--seed=", 0) == 0)
                ParseSeeds(arg.substr(7), o.seeds);
            else if (arg.rfind("--seeds=", 0) == 0)
                ParseSeeds(arg.substr(8), o.seeds);
            else if (arg.rfind("--actions=", 0) == 0)
                o.actions = atoi(arg.c_str() + 10);
        }
        return o;
    }();
    return options;
}

// What a crash or a sanitizer's abort prints last: the game and action
// under way.
char crashNote[160];
void PrintCrashNote(int sig) {
    if (write(2, crashNote, strlen(crashNote)) < 0)
        return;
    signal(sig, SIG_DFL);
    raise(sig);
}

// A game that ends the program says where.
bool gameRunning = false;
void PrintExitNote() {
    if (gameRunning)
        fprintf(stderr, "the program ended during a game%s", crashNote);
}

class PlayTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        runtime = wxGetCwd();
        oldClickToMove = ClickToMove;
        InstallRandomNumberPrompt(&hook);
        for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
            signal(sig, PrintCrashNote);
        static const bool noteAtExit = atexit(PrintExitNote) == 0;
        (void)noteAtExit;
    }

    void TearDown() override {
        for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
            signal(sig, SIG_DFL);
        EndGame();
        InstallRandomNumberPrompt(nullptr);
        ClickToMove = oldClickToMove;
        FrameTest::TearDown();
    }

    // A folder of the game's own, with copies of the files it may write
    // over and links to the art, which is only read; the working folder.
    void MakeFolder() {
        folder = wxFileName::CreateTempFileName("hxmplay");
        wxRemoveFile(folder);
        wxMkdir(folder);
        for (const char *name : {"kald.scn", "kald.map", "qv.crt", "qv.tec"})
            if (wxFileExists(runtime + "/" + name))
                wxCopyFile(runtime + "/" + name, folder + "/" + name);
        for (const char *name : {"bitmaps", "help"})
            if (symlink((runtime + "/" + name).fn_str(), (folder + "/" + name).fn_str()) != 0)
                wxMkdir(folder + "/" + name);
        wxSetWorkingDirectory(folder);
    }

    // The frame closed and the folder removed; the next game starts afresh.
    void EndGame() {
        gameRunning = false;
        hook.SetStream(nullptr);
        if (frame)
            frame->GetUnitWindow()->UnselectAll();
        CloseFrame();
        wxSetWorkingDirectory(runtime);
        if (folder.empty())
            return;
        // Links first, so that nothing of the runtime folder goes with them.
        for (const char *name : {"bitmaps", "help"})
            if (unlink((folder + "/" + name).fn_str()) != 0)
                wxRmdir(folder + "/" + name);
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        for (const wxString &f : files)
            wxRemoveFile(f);
        wxRmdir(folder);
        folder.clear();
    }

    // Plays the game of the seed; every fault is reported with the seed and
    // the action, and a game stops after a few.
    // The number of faults found.
    int Play(uint32_t seed, int actions) {
        snprintf(crashNote, sizeof crashNote, "\nrandom game: seed %u, setting up\n", seed);
        MakeFolder();
        std::mt19937 setup = RandomPlayer::StreamFor(seed, 0xffffffffu);
        hook.SetFolder(folder);
        hook.SetStream(&setup);
        gameRunning = true;
        MakeFrame();
        if (frame->OpenScenario("kald.scn") != 1) {
            ADD_FAILURE() << "the sample scenario is in the runtime folder";
            return 1;
        }
        PhasingPlayer = CurrentPlayer;
        RandomPlayer player(frame, seed, folder);
        const PlayStart start = PlayStart(seed % 3);
        std::deque<std::string> trail;
        // HXM_PLAY_TRACE=1 prints every action and its dialogs.
        const bool trace = getenv("HXM_PLAY_TRACE") != nullptr;
        trail.push_back(player.Prepare(start, hook));
        if (trace)
            fprintf(stderr, "seed %u starts with %s\n", seed, trail.back().c_str());
        played = 0;
        lastFaults.clear();
        int faults = Check(seed, -1, player, trail);
        for (int i = 0; i < actions && faults < 10; ++i) {
            snprintf(crashNote, sizeof crashNote, "\nrandom game: seed %u, action %d\n", seed, i);
            std::mt19937 rng = RandomPlayer::StreamFor(seed, (uint32_t)i);
            hook.SetStream(&rng);
            hook.seen.clear();
            trail.push_back(std::to_string(i) + ": " + player.Act(rng));
            if (trace) {
                int selected = 0;
                for (Counter *c = LineSelected; c; c = c->GetNext())
                    ++selected;
                fprintf(stderr, "seed %u %s [phase %d, hex %d,%d, %d rows, %d selected]\n", seed,
                        trail.back().c_str(), Phase, cur.x, cur.y, frame->GetUnitWindow()->GetRowCount(), selected);
                for (const std::string &d : hook.seen)
                    fprintf(stderr, "    [%s]\n", d.c_str());
            }
            if (trail.size() > 8)
                trail.pop_front();
            DeletePending();
            faults += Check(seed, i, player, trail);
            played = i + 1;
        }
        hook.SetStream(nullptr);
        gameRunning = false;
        return faults;
    }

    // The number of faults found.
    int Check(uint32_t seed, int action, const RandomPlayer &player, const std::deque<std::string> &trail) {
        MyMap *map = frame->GetMap();
        MyUnitWindow *list = frame->GetUnitWindow();
        struct Finding {
            const char *what;
            std::string fault;
        } findings[] = {
            {"counter places", CheckCounterPlaces(map)},
            {"unit list", CheckUnitListRows(map, list)},
            {"hit markers", CheckHitMarkers(map)},
            {"movement points", CheckMovementPoints(map)},
            {"dialogs", CheckNoDialogOpen(map)},
            {"save and open", player.SaveOpenFault()},
        };
        int count = 0;
        for (const Finding &f : findings) {
            // A fault that lasts from action to action is told once.
            std::string &last = lastFaults[f.what];
            const bool told = f.fault == last;
            last = f.fault;
            if (f.fault.empty() || told)
                continue;
            ++count;
            std::string story;
            for (const std::string &t : trail)
                story += "\n    " + t;
            std::string dialogs;
            for (const std::string &d : hook.seen)
                dialogs += "\n    " + d;
            ADD_FAILURE() << "seed " << seed << " action " << action << ": " << f.what << ": " << f.fault
                          << "\n  last actions:" << story << "\n  its dialogs:" << dialogs
                          << "\n  again: test_play --seed=" << seed << " --actions=" << action + 1;
        }
        // Go on from a list that matches the map, to find what else is wrong.
        if (!findings[1].fault.empty())
            ResyncUnitList(list);
        return count;
    }

    wxString runtime, folder;
    int played = 0;  // actions of the last game
    std::map<std::string, std::string> lastFaults;  // by check, of the last action
    RandomDialogHook hook;
    int oldClickToMove = 0;
};

// The fixed games of every test run, one test each so that they spread
// over the shards.
class FixedGame : public PlayTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(FixedGame, KeepsMapListAndFileInStep) {
    if (!Options().seeds.empty())
        GTEST_SKIP() << "games chosen on the command line";
    Play(GetParam(), Options().actions);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FixedGame, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

using ChosenGames = PlayTest;

TEST_F(ChosenGames, KeepMapListAndFileInStep) {
    if (Options().seeds.empty())
        GTEST_SKIP() << "no --seed=, --seeds=, HXM_PLAY_SEED or HXM_PLAY_SEEDS";
    for (uint32_t seed : Options().seeds) {
        const int faults = Play(seed, Options().actions);
        printf("seed %u: %d actions, %d faults\n", seed, played, faults);
        fflush(stdout);
        EndGame();
        // Each game from the state of a fresh start.
        FrameTest::TearDown();
        FrameTest::SetUp();
    }
}

}  // namespace
