/*
 * Turns data file names read from other files into paths that open on a case-sensitive file
 * system, checks such names for a folder part, and cuts a path down to its file name. DataFilePath
 * tries the name as given first, so the folder is scanned only when that check fails.
 */
#include "model/datafile.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <unistd.h>

std::string DataFilePath(const std::string &name) {
    if (name.empty() || access(name.c_str(), R_OK) == 0)
        return name;
    size_t slash = name.rfind('/');
    // The folder keeps its trailing slash, so folder + entry gives the path directly; "/x" gives
    // folder "/".
    std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return name;
    std::string found = name;
    while (dirent *e = readdir(dir)) {
        if (strcasecmp(e->d_name, base.c_str()) == 0) {
            // A bare name gets no "./" prefix: the entry's own spelling is returned, e.g. "QV.TEC"
            // found as "qv.tec".
            found = slash == std::string::npos ? std::string(e->d_name) : folder + e->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

bool IsPlainFileName(const std::string &name) {
    return name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

const char *path2filename(const char *path) {
    static char buffer[300];
    if (!path)
        path = "";
    // The separator is looked for in the whole path, so a path longer than
    // the buffer still yields its own file name.
    const char *name = path;
    for (size_t i = strlen(path); i-- > 1;) {
        if (path[i] == '\\' || path[i] == '/') {
            name = path + i + 1;
            break;
        }
    }
    snprintf(buffer, sizeof buffer, "%s", name);
    return buffer;
}
