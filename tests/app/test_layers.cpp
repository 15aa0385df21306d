// The source folders form layers, lowest first; a file may include headers
// of its own folder and of the folders below it, never above. A lower layer
// reaches a higher one only through an interface the higher one installs
// (mapview/frameservices.h), so the order holds as the program grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> Layers = {"gfx", "art", "model", "mapview", "rules", "dialogs", "app"};

int Rank(const std::string &folder) {
    auto it = std::find(Layers.begin(), Layers.end(), folder);
    return it == Layers.end() ? -1 : int(it - Layers.begin());
}

// Every `#include "folder/..."` of the file whose folder ranks above `own`.
std::vector<std::string> UpwardIncludes(const fs::path &file, int own) {
    static const std::regex include(R"(^\s*#\s*include\s*"([a-z]+)/)");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (std::regex_search(line, m, include) && Rank(m[1]) > own)
            found.push_back(file.filename().string() + ":" + std::to_string(n) + " includes " + m[1].str() + "/");
    }
    return found;
}

}  // namespace

TEST(Layers, NoSourceIncludesAHigherFolder) {
    const fs::path root = HXM_SOURCE_DIR;
    int filesRead = 0;
    std::vector<std::string> upward;
    for (const std::string &folder : Layers) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto &entry : fs::directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            ++filesRead;
            for (const std::string &u : UpwardIncludes(entry.path(), Rank(folder)))
                upward.push_back(folder + "/" + u);
        }
    }
    EXPECT_GT(filesRead, 100) << "the sources were not found under " << root;
    std::string list;
    for (const std::string &u : upward)
        list += "\n  " + u;
    EXPECT_TRUE(upward.empty()) << "includes that point up a layer:" << list;
}

// The check itself: a file of a lower folder naming a higher one is caught,
// the same folder and lower ones are not.
TEST(Layers, TheCheckSeesAnUpwardInclude) {
    const fs::path file = fs::temp_directory_path() / "hxm_layer_probe.cpp";
    {
        std::ofstream out(file);
        out << "#include \"model/sit.h\"\n#include \"mapview/mymap.h\"\n  #include \"app/hxm.h\"\n"
               "#include <app/x.h>\n#include \"unknown/x.h\"\n";
    }
    const std::vector<std::string> found = UpwardIncludes(file, Rank("mapview"));
    fs::remove(file);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "hxm_layer_probe.cpp:3 includes app/");
}
