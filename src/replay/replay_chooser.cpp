/*
 * Fills the chooser's list from a PGN file, scrolls it and reads a chosen game out of it. All of
 * it works on the shared replayState, where the summaries refer into fileText, so text and list
 * are replaced together.
 */
#include "replay/replay_chooser.h"

#include <algorithm>
#include <string>

#include "replay/replay_state.h"

bool listReplayGames(const char* path) {
    ReplayState& r = replayState;
    r.games.clear();
    r.fileText.clear();
    r.firstRow = 0;
    r.hoverRow = -1;
    // Counted before the early returns, so a failure's message is drawn afresh too.
    ++r.generation;
    std::string error;
    if (!loadPgnFile(path, r.fileText, error)) {
        r.fileText.clear();
        r.chooserMessage = "Cannot read the games: " + error;
        return false;
    }
    r.games = listPgnGames(r.fileText, error);
    if (!error.empty()) {
        r.games.clear();
        r.chooserMessage = std::string("Cannot read the games of ") + path + ": " + error;
        return false;
    }
    if (r.games.empty()) {
        r.chooserMessage = std::string("No games in ") + path + " yet";
        return false;
    }
    std::reverse(r.games.begin(), r.games.end());
    r.chooserMessage.clear();
    return true;
}

void openReplayChooser(const char* path) {
    // The result is not needed: on failure the card opens with an empty list and chooserMessage.
    listReplayGames(path);
    replayState.chooserShown = 1;
    replayState.closeHover = 0;
}

void closeReplayChooser() {
    replayState.chooserShown = 0;
    replayState.hoverRow = -1;
}

void scrollReplayChooser(int rows) {
    ReplayState& r = replayState;
    // With 20 games and 14 rows the last top row is 6; a list that fits whole stays at 0.
    const int last = std::max(0, static_cast<int>(r.games.size()) - replayChooserRows);
    r.firstRow = static_cast<int16_t>(std::clamp(r.firstRow + rows, 0, last));
}

bool readListedGame(int entry, PgnGame& game) {
    const ReplayState& r = replayState;
    if (entry < 0 || static_cast<size_t>(entry) >= r.games.size()) return false;
    game = readPgnGame(r.fileText, r.games[static_cast<size_t>(entry)]);
    return true;
}
