// The small pieces of the scenario file around its sections: backup names,
// the password's scrambled form, and replacing a file safely.
#include "model/scenario.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char *const ScenarioMagic = "HXM/SCN:09.00";

std::string bakname(const std::string &name) {
    // The extension must be the file name's own: "a.b/cdef" has none, and
    // a name that is all extension (".scn") keeps it.
    const size_t n = name.size();
    const size_t slash = name.find_last_of("/\\");
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    bool threeLetterExt = n >= start + 5 && name[n - 4] == '.';
    for (size_t i = n - 3; threeLetterExt && i < n; ++i)
        if (name[i] == '.' || name[i] == '/' || name[i] == '\\')
            threeLetterExt = false;
    std::string bak = threeLetterExt ? name.substr(0, n - 4) + ".bak" : name + ".bak";
    // "game.bak" must not be backed up onto itself.
    if (bak == name)
        bak += ".bak";
    return bak;
}

namespace {

// First and second base characters: with a position of at most 48 every
// output character stays between '!' and '`', or 'A' and 'P'.
const unsigned char LOW_BASE = '!';
const unsigned char HIGH_BASE = 'A';

}  // namespace

std::string pw2cmpw(const std::string &password) {
    std::string out;
    const size_t n = password.size() < (size_t)MAX_PASSWORD_LEN ? password.size() : MAX_PASSWORD_LEN;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ch = (unsigned char)password[i];
        out += (char)((ch & 15) + i + LOW_BASE);
        out += (char)((ch >> 4) + HIGH_BASE);
    }
    return out;
}

std::string cmpw2pw(const std::string &scrambled) {
    std::string out;
    for (size_t j = 0; j < (size_t)MAX_PASSWORD_LEN && 2 * j + 1 < scrambled.size(); ++j) {
        // In bytes throughout: a character below its base (a hand-edited
        // file) wraps around instead of shifting a negative number.
        const unsigned char a = (unsigned char)scrambled[2 * j], b = (unsigned char)scrambled[2 * j + 1];
        const unsigned char low = (unsigned char)(a - LOW_BASE - j), high = (unsigned char)(b - HIGH_BASE);
        const unsigned char ch = (unsigned char)(low | (unsigned char)(high << 4));
        if (!ch)
            break;
        out += (char)ch;
    }
    return out;
}

namespace {

std::string FolderOf(const std::string &path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int ReplaceFileContents(const std::string &path, const std::function<void(std::ostream &)> &write, int *err) {
    std::string temp = FolderOf(path) + "/.hxm-save-XXXXXX";
    const int fd = mkstemp(&temp[0]);
    if (fd < 0) {
        *err = errno;
        return 1;
    }
    // The new file gets the old one's permissions, or those of any new file.
    struct stat old;
    mode_t mode;
    if (stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = fchmod(fd, mode) == 0;
    int saved = errno;
    if (ok) {
        // Written through a large buffer straight into the temporary file.
        std::vector<char> buffer(1 << 16);
        std::ofstream out;
        out.rdbuf()->pubsetbuf(buffer.data(), (std::streamsize)buffer.size());
        errno = 0;
        out.open(temp, std::ios::binary | std::ios::trunc);
        write(out);
        out.flush();
        ok = out.good();
        saved = errno ? errno : EIO;
        out.close();
        ok = ok && !out.fail() && fsync(fd) == 0;
        if (!ok && errno)
            saved = errno;
    }
    if (close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        *err = saved;
        return 2;
    }
    return 0;
}

int CopyFileBytes(const std::string &from, const std::string &to) {
    FILE *in = fopen(from.c_str(), "rb");
    if (!in)
        return errno;
    FILE *out = fopen(to.c_str(), "wb");
    if (!out) {
        const int e = errno;
        fclose(in);
        return e;
    }
    char buf[65536];
    int e = 0;
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0)
        if (fwrite(buf, 1, n, out) != n) {
            e = errno ? errno : EIO;
            break;
        }
    if (!e && ferror(in))
        e = errno ? errno : EIO;
    fclose(in);
    if (fclose(out) != 0 && !e)
        e = errno ? errno : EIO;
    return e;
}
