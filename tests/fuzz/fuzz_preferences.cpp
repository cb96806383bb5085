// The preferences file on any bytes: it reads without a fault, and whatever it reads is
// written back as a file that reads again as the same choices, with nothing to complain of.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/preferences_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problems;
    const Preferences read = parsePreferences(text, problems);
    std::string again;
    if (!(parsePreferences(formatPreferences(read), again) == read) || !again.empty()) std::abort();
    return 0;
}
