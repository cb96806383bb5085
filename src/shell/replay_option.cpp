#include "shell/replay_option.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
constexpr int usageStatus = 2;

int usage() {
    std::fprintf(stderr, "usage: orvane [--replay FILE [N]]  (N: the game's number in FILE, 1 for the first; "
                         "the last when left out)\n");
    return usageStatus;
}

// A whole decimal number 1..limit, or 0.
long gameNumberOf(const char* text) {
    if (!text || !*text || *text == '-' || *text == '+') return 0;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0') return 0;
    return value;
}
}  // namespace

int readReplayOption(int argc, char** argv, bool& replay, PgnGame& game) {
    replay = false;
    if (argc <= 1) return -1;
    if (std::strcmp(argv[1], "--replay") != 0 || argc < 3 || argc > 4) return usage();
    const char* path = argv[2];
    std::string text, error;
    if (!loadPgnFile(path, text, error)) {
        std::fprintf(stderr, "orvane: cannot replay: %s\n", error.c_str());
        return 1;
    }
    const std::vector<PgnSummary> games = listPgnGames(text, error);
    if (!error.empty()) {
        std::fprintf(stderr, "orvane: cannot replay %s: %s\n", path, error.c_str());
        return 1;
    }
    if (games.empty()) {
        std::fprintf(stderr, "orvane: cannot replay %s: it holds no games\n", path);
        return 1;
    }
    long number = static_cast<long>(games.size());
    if (argc == 4) {
        number = gameNumberOf(argv[3]);
        if (number < 1 || number > static_cast<long>(games.size())) {
            std::fprintf(stderr, "orvane: cannot replay game \"%s\" of %s: it holds games 1 to %zu\n", argv[3], path,
                         games.size());
            return 1;
        }
    }
    game = readPgnGame(text, games[static_cast<size_t>(number - 1)]);
    // The moves before a failure still replay; the reason is told here and on the board.
    for (const std::string* said : {&game.error, &game.note})
        if (!said->empty()) std::fprintf(stderr, "orvane: %s\n", said->c_str());
    replay = true;
    return -1;
}
