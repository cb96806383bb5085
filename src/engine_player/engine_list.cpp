/*
 * Finds the chess engines that can be offered to a side. An engines file that can be opened
 * settles the list alone, with bare program names resolved through PATH; otherwise a few fixed
 * places are tried for executables. Nothing is started here.
 */
#include "engine_player/engine_list.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine_player/engines_file.h"

namespace {
// Reads at most one byte more than the file may hold, so a larger one is known as such
// without being read whole. False when there is no file.
bool readBounded(const std::string& path, std::string& text) {
    // The "e" closes the file in any program started by exec, so an engine does not inherit it.
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return false;
    text.resize(maxEnginesFileBytes + 1);
    // The text shrinks to the bytes actually read; a length of maxEnginesFileBytes + 1 thus marks
    // a file that is too large.
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return true;
}

bool executable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }
}  // namespace

std::string resolveProgram(const std::string& program) {
    if (program.empty() || program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin:/usr/games";
    size_t start = 0;
    // The <= lets a trailing empty entry count. An empty entry means the current directory: "/a:"
    // tries /a first and then ".".
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + program;
        if (executable(candidate)) return candidate;
        start = end + 1;
    }
    return program;
}

std::vector<EngineConfig> findEngines(const std::string& path, const std::string& gameFolder) {
    std::string text;
    if (readBounded(path, text)) {
        EnginesFile file = parseEnginesFile(text);
        for (const std::string& problem : file.problems)
            std::fprintf(stderr, "\"%s\", %s: left out.\n", path.c_str(), problem.c_str());
        for (EngineConfig& engine : file.engines) engine.command[0] = resolveProgram(engine.command[0]);
        return file.engines;
    }
    std::vector<EngineConfig> found;
    if (executable("/usr/games/stockfish")) found.push_back({"Stockfish", {"/usr/games/stockfish"}, {}});
    // The folder and the name are joined without a separator, so gameFolder must end in '/' or be
    // empty. The first match wins, giving at most one entry for this engine.
    for (const std::string& candidate : {gameFolder + "orvane-engine", std::string("/usr/games/orvane-engine")}) {
        if (executable(candidate)) {
            found.push_back({"Orvane engine", {candidate}, {}});
            break;
        }
    }
    return found;
}
