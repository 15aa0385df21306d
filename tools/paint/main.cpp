// hxmpaint: paints every picture file the program loads from its runtime
// folder. The build runs it to fill build/runtime; see --help.
#include "tools/paint/catalogue.h"
#include "tools/paint/sheet.h"

#include <wx/image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace {

// Command-line tool that takes the list of picture files from paint::Catalogue. Depending on the
// options, it prints that list, paints every file as a BMP under an output folder, writes a probe
// set of solid-colour files, or renders a contact sheet to PNG. main parses all options first and
// refuses to run if none of --out, --probe, --sheet or --list is given. It then rejects a
// catalogue that names any path twice, before writing anything. The outputs run in a fixed order:
// list, art, probe, sheet. The first failure ends the run with exit code 1; a bad option exits
// with 2.
const char kHelp[] =
    "usage: hxmpaint [options]\n"
    "Paints the picture files of the HXM runtime folder (terrain tiles, map\n"
    "symbols, unit symbols, markers and tool bar pictures) as BMP files.\n"
    "\n"
    "  --out DIR        write every picture under DIR (DIR/bitmaps/...)\n"
    "  --probe DIR      write the probe set under DIR: every file the same size\n"
    "                   as its picture but one solid colour of its own, taken\n"
    "                   from its path (tools/paint/probe.h), so that a painting\n"
    "                   test can tell which file was drawn where\n"
    "  --sheet FILE     write a contact sheet (PNG): every picture at twice its\n"
    "                   size with its file name, then preview maps and counters\n"
    "                   put together the way the program draws them\n"
    "  --filter PREFIX  only the files whose path starts with PREFIX on the sheet\n"
    "                   (for example bitmaps/units/)\n"
    "  --no-previews    leave the preview maps and counters off the sheet\n"
    "  --zoom N         sheet pixels per picture pixel (default 2)\n"
    "  --width N        width of the sheet in pixels (default 1500)\n"
    "  --list           print every file with its width and height\n"
    "  --help           show this text\n";

bool write_file(const std::string &root, const std::string &rel, const HxCanvas &c) {
    std::filesystem::path p = std::filesystem::path(root) / rel;
    std::error_code ec;
    // A failure here is only held in ec; it surfaces as the save failing, which is reported.
    std::filesystem::create_directories(p.parent_path(), ec);
    if (!c.SaveBMP(p.string().c_str())) {
        std::fprintf(stderr, "hxmpaint: cannot write %s\n", p.string().c_str());
        return false;
    }
    return true;
}

// Pictures that an earlier run wrote and the list no longer has would be
// loaded as if they belonged: they go.
void remove_stale(const std::vector<paint::ArtFile> &files, const std::string &root) {
    // Only .bmp files under root/bitmaps are checked, by their path relative to root in generic
    // form, so a catalogue path must use forward slashes to match.
    std::set<std::string> listed;
    for (const paint::ArtFile &f : files)
        listed.insert(f.path);
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    // A missing bitmaps folder sets ec and the loop ends at once; files are collected first and
    // removed after the walk, so removal never runs during iteration.
    for (auto it = std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / "bitmaps", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".bmp")
            continue;
        if (!listed.count(std::filesystem::relative(it->path(), root).generic_string()))
            stale.push_back(it->path());
    }
    for (const auto &p : stale)
        std::filesystem::remove(p, ec);
}

bool write_art(const std::vector<paint::ArtFile> &files, const std::string &root) {
    // Stale files go before painting starts. A paint routine that leaves its canvas at a size
    // other than the listed one stops the run before that file is written; files written earlier
    // stay on disk.
    remove_stale(files, root);
    for (const paint::ArtFile &f : files) {
        HxCanvas c(f.w, f.h);
        f.paint(c);
        if (c.GetWidth() != f.w || c.GetHeight() != f.h) {
            std::fprintf(stderr, "hxmpaint: %s painted at %d x %d, listed as %d x %d\n", f.path.c_str(),
                         c.GetWidth(), c.GetHeight(), f.w, f.h);
            return false;
        }
        if (!write_file(root, f.path, c))
            return false;
    }
    return true;
}

bool write_probe(const std::vector<paint::ArtFile> &files, const std::string &root) {
    remove_stale(files, root);
    std::map<uint32_t, std::string> seen;
    for (const paint::ArtFile &f : files) {
        HxColour col = paint::ProbeColour(f.path);
        // Packs the colour into 24 bits, red in bits 16..23, so that two paths with the same probe
        // colour can be found; the first clash stops the run with earlier files already written.
        uint32_t key = (uint32_t)col.r << 16 | col.g << 8 | col.b;
        auto it = seen.find(key);
        if (it != seen.end()) {
            std::fprintf(stderr, "hxmpaint: %s and %s share a probe colour\n", it->second.c_str(), f.path.c_str());
            return false;
        }
        seen[key] = f.path;
        if (!write_file(root, f.path, HxCanvas(f.w, f.h, col)))
            return false;
    }
    return true;
}

bool write_sheet(const std::vector<paint::ArtFile> &files, const std::string &file, const paint::SheetOptions &opt) {
    HxCanvas sheet = paint::ContactSheet(files, opt);
    // The image handlers must be registered before wxImage can save a PNG.
    wxInitAllImageHandlers();
    wxImage img;
    sheet.ToImage(img);
    if (!img.SaveFile(wxString::FromUTF8(file.c_str()), wxBITMAP_TYPE_PNG)) {
        std::fprintf(stderr, "hxmpaint: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    std::string out, probe, sheet, number;
    paint::SheetOptions opt;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and advances i so the loop skips it; an
        // option given last with no value is reported.
        auto value = [&](std::string &dst) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "hxmpaint: %s needs a value\n", a.c_str());
                return false;
            }
            dst = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (a == "--out") {
            if (!value(out))
                return 2;
        } else if (a == "--probe") {
            if (!value(probe))
                return 2;
        } else if (a == "--sheet") {
            if (!value(sheet))
                return 2;
        } else if (a == "--filter") {
            if (!value(opt.filter))
                return 2;
        } else if (a == "--no-previews") {
            opt.previews = false;
        } else if (a == "--zoom" || a == "--width") {
            if (!value(number))
                return 2;
            // atoi gives 0 for text that is not a number, and both ranges reject 0.
            int n = std::atoi(number.c_str());
            // Allowed ranges: --zoom 1..16, --width 200..20000.
            if (a == "--zoom" ? n < 1 || n > 16 : n < 200 || n > 20000) {
                std::fprintf(stderr, "hxmpaint: %s %s is out of range\n", a.c_str(), number.c_str());
                return 2;
            }
            (a == "--zoom" ? opt.zoom : opt.width) = n;
        } else if (a == "--list") {
            list = true;
        } else {
            std::fprintf(stderr, "hxmpaint: unknown option %s\n%s", a.c_str(), kHelp);
            return 2;
        }
    }
    if (out.empty() && probe.empty() && sheet.empty() && !list) {
        std::fputs(kHelp, stderr);
        return 2;
    }

    const std::vector<paint::ArtFile> files = paint::Catalogue();
    std::set<std::string> paths;
    // A path listed twice stops the run before any file is written or listed.
    for (const paint::ArtFile &f : files)
        if (!paths.insert(f.path).second) {
            std::fprintf(stderr, "hxmpaint: %s listed twice\n", f.path.c_str());
            return 1;
        }

    if (list)
        for (const paint::ArtFile &f : files)
            std::printf("%s %d %d\n", f.path.c_str(), f.w, f.h);
    if (!out.empty() && !write_art(files, out))
        return 1;
    if (!probe.empty() && !write_probe(files, probe))
        return 1;
    if (!sheet.empty() && !write_sheet(files, sheet, opt))
        return 1;
    return 0;
}
