/*
 * Turns a command line into a loaded game to replay, or into an exit status. readReplayOption
 * checks the shape of the command, then readGameOfFile loads the text, lists its games and reads
 * the chosen one. Both return -1 to go on, so a status of 0 or more means stop.
 */
#include "shell/replay_option.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Differs from the 1 of readGameOfFile, so a malformed command can be told from an unusable file.
constexpr int usageStatus = 2;
}  // namespace

int optionUsage() {
    std::fprintf(stderr, "usage: orvane [--replay FILE [N]] | --analyse FILE [N] [--movetime MS]  (N: the game's "
                         "number in FILE, 1 for the first; the last when left out)\n");
    return usageStatus;
}

long wholeNumberOf(const char* text) {
    if (!text || !*text || *text == '-' || *text == '+') return 0;
    // strtol sets errno on overflow but does not clear it on success, so an old error would spoil
    // a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Trailing characters refuse the whole text: "12x" stops at the x and gives 0, not 12.
    if (errno != 0 || *end != '\0') return 0;
    return value;
}

int readGameOfFile(const char* verb, const char* path, const char* numberText, std::string& text, PgnSummary& summary,
                   PgnGame& game) {
    std::string error;
    if (!loadPgnFile(path, text, error)) {
        std::fprintf(stderr, "orvane: cannot %s: %s\n", verb, error.c_str());
        return 1;
    }
    const std::vector<PgnSummary> games = listPgnGames(text, error);
    if (!error.empty()) {
        std::fprintf(stderr, "orvane: cannot %s %s: %s\n", verb, path, error.c_str());
        return 1;
    }
    if (games.empty()) {
        std::fprintf(stderr, "orvane: cannot %s %s: it holds no games\n", verb, path);
        return 1;
    }
    long number = static_cast<long>(games.size());
    if (numberText) {
        number = wholeNumberOf(numberText);
        // Text that is no number arrives as 0 and fails here too. With 3 games, 1 to 3 pass, and 3
        // reads index 2.
        if (number < 1 || number > static_cast<long>(games.size())) {
            std::fprintf(stderr, "orvane: cannot %s game \"%s\" of %s: it holds games 1 to %zu\n", verb, numberText, path,
                         games.size());
            return 1;
        }
    }
    summary = games[static_cast<size_t>(number - 1)];
    game = readPgnGame(text, summary);
    // The moves before a failure still count; the reason is told here (and on the board).
    for (const std::string* said : {&game.error, &game.note})
        if (!said->empty()) std::fprintf(stderr, "orvane: %s\n", said->c_str());
    return -1;
}

int readReplayOption(int argc, char** argv, bool& replay, PgnGame& game) {
    replay = false;
    if (argc <= 1) return -1;
    // argv[1] exists here because argc is above 1; 3 arguments leave the number out, 4 include it.
    if (std::strcmp(argv[1], "--replay") != 0 || argc < 3 || argc > 4) return optionUsage();
    std::string text;
    PgnSummary summary;
    const int status = readGameOfFile("replay", argv[2], argc == 4 ? argv[3] : nullptr, text, summary, game);
    if (status >= 0) return status;
    replay = true;
    return -1;
}
