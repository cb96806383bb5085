#include "shell/analyse_option.h"
#include "shell/replay_option.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    // An analysis to standard output needs no window.
    const int analysed = runAnalyseOption(argc, argv);
    if (analysed >= 0) return analysed;
    bool replay = false;
    PgnGame game;
    // Arguments are checked before any window opens, so a bad one costs no start-up.
    const int status = readReplayOption(argc, argv, replay, game);
    if (status >= 0) return status;
    return runGame(replay ? &game : nullptr);
}
