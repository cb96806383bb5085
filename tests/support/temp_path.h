#pragma once
// Temporary files and folders of the tests, under $TMPDIR when it is set and /tmp otherwise.
// The test command gives each run a folder of its own there and fails when anything is left in
// it at the end, so a test that forgets to clean up is found.
#include <stdlib.h>

#include <cstdlib>
#include <string>

inline std::string tempRoot() {
    const char* dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

// A new folder named stem plus six random characters; empty when none could be made.
inline std::string makeTempFolder(const char* stem) {
    std::string pattern = tempRoot() + "/" + stem + "XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// A new empty file named stem plus six random characters, open for writing: its descriptor
// (-1 when none could be made), with its name in path.
inline int makeTempFile(const char* stem, std::string& path) {
    path = tempRoot() + "/" + stem + "XXXXXX";
    return mkstemp(path.data());
}
