// The engines file on any bytes: whatever it holds, the engines taken stay within the file's
// bounds and hold only printable text, and every other line is either silent or named.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine_player/engines_file.h"

namespace {
void check(bool holds) {
    if (!holds) std::abort();
}

bool printable(const std::string& text) {
    for (char c : text)
        if (c != '\t' && (c < 0x20 || c >= 0x7f)) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const EnginesFile file = parseEnginesFile(text);
    check(file.engines.size() <= maxEngines);
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    check(file.engines.size() + file.problems.size() <= lines);
    for (const EngineConfig& engine : file.engines) {
        check(!engine.name.empty() && engine.name.size() <= maxEngineName && printable(engine.name));
        check(!engine.command.empty() && engine.command.size() <= maxEngineWords);
        for (const std::string& word : engine.command) check(printable(word) && word.find('"') == std::string::npos);
        check(engine.options.size() <= maxEngineOptions);
        for (const auto& [name, value] : engine.options)
            check(!name.empty() && printable(name) && printable(value) && name.find(';') == std::string::npos);
    }
    return 0;
}
