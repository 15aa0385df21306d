// Files a test writes for a reader to read. Names are made unique per
// process (tests run in parallel), and the files go with the object.
#pragma once

#include <string>
#include <vector>

class TempFiles {
  public:
    TempFiles() = default;
    TempFiles(const TempFiles &) = delete;
    TempFiles &operator=(const TempFiles &) = delete;
    ~TempFiles();

    // Writes `text` byte for byte into a file of the test folder whose name
    // ends with `name`, and returns its path.
    std::string Write(const char *name, const std::string &text);

  private:
    std::vector<std::string> paths;
};
