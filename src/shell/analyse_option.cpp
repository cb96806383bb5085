/*
 * Handles the command line's request to analyse one game: it parses the arguments, reads the
 * chosen game, analyses each of its positions in turn and writes the annotated game to stdout.
 * Errors met here go to stderr, so stdout carries only the PGN.
 */
#include "shell/analyse_option.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/analysed_pgn.h"
#include "analysis/game_positions.h"
#include "shell/replay_option.h"

int runAnalyseOption(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--analyse") != 0) return -1;
    const char* path = nullptr;
    const char* number = nullptr;
    long movetime = defaultAnalyseMs;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--movetime") == 0) {
            // A missing value becomes 0, which the range check below refuses like any other bad
            // number.
            movetime = i + 1 < argc ? wholeNumberOf(argv[++i]) : 0;
            if (movetime < 1 || movetime > maxAnalyseMs) {
                std::fprintf(stderr, "orvane: --movetime takes 1 to %ld milliseconds\n", maxAnalyseMs);
                return optionUsage();
            }
        } else if (!path) {
            path = argv[i];
        } else if (!number) {
            number = argv[i];
        } else {
            return optionUsage();
        }
    }
    if (!path) return optionUsage();
    std::string text;
    PgnSummary summary;
    PgnGame game;
    const int status = readGameOfFile("analyse", path, number, text, summary, game);
    // A negative status means the game was read and work goes on; anything else is already the
    // exit status.
    if (status >= 0) return status;

    std::atomic<bool> stop{false};
    std::vector<PositionAnalysis> analyses;
    for (const RulesState& position : positionsOfGame(game)) {
        stop.store(false);
        analyses.push_back(analysePosition(position, movetime, stop));
    }
    const std::string out = analysedGameText(text, summary, game, analyses) + "\n";
    // Output is buffered, so a full disk may show only at the flush; both results are checked.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::perror("orvane: cannot write the analysis");
        return 1;
    }
    return 0;
}
