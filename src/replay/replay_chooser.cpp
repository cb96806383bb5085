/*
 * Keeps the list behind the chooser card in replayState: reads a PGN file, turns its games newest
 * first, and moves the top row over them by scroll, page key or typed number. Every listing starts
 * from an emptied list, so a failed one leaves only its message. Reading a game parses one entry
 * out of the file text kept from that listing.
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
    // With 20 games, entry 0 becomes game 20 and entry 19 game 1.
    std::reverse(r.games.begin(), r.games.end());
    r.chooserMessage.clear();
    return true;
}

void openReplayChooser(const char* path) {
    listReplayGames(path);
    replayState.chooserShown = 1;
    replayState.closeHover = 0;
    replayState.typedNumber.clear();
}

void closeReplayChooser() {
    replayState.chooserShown = 0;
    replayState.hoverRow = -1;
}

void scrollReplayChooser(int rows) {
    ReplayState& r = replayState;
    // With 20 games the top row goes no lower than 6; 14 games or fewer cannot scroll.
    const int last = std::max(0, static_cast<int>(r.games.size()) - replayChooserRows);
    r.firstRow = std::clamp(r.firstRow + rows, 0, last);
}

void moveReplayChooser(ChooserKey key) {
    ReplayState& r = replayState;
    r.typedNumber.clear();
    switch (key) {
    case ChooserKey::pageUp: scrollReplayChooser(-replayChooserRows); break;
    case ChooserKey::pageDown: scrollReplayChooser(replayChooserRows); break;
    case ChooserKey::home: r.firstRow = 0; break;
    // Deliberately overshoots; the clamp brings it back to the last full page.
    case ChooserKey::end: scrollReplayChooser(static_cast<int>(r.games.size())); break;
    }
    ++r.generation;
}

void typeReplayNumber(int digit, int32_t tick) {
    ReplayState& r = replayState;
    if (digit < 0 || digit > 9) return;
    // Nine digits at most keep the number within a 32-bit long for std::stol.
    if (r.typedNumber.empty() || tick - r.typedAtTick > typedNumberTicks || r.typedNumber.size() >= 9) r.typedNumber.clear();
    if (r.typedNumber.empty() && digit == 0) return;
    r.typedNumber += static_cast<char>('0' + digit);
    r.typedAtTick = tick;
    ++r.generation;
    const long number = std::stol(r.typedNumber);
    // Newest first: game n of N is entry N - n.
    const long entry = static_cast<long>(r.games.size()) - number;
    if (number < 1 || entry < 0) return;
    // From row 0 the relative scroll lands on the entry itself: game 18 of 20 is entry 2.
    r.firstRow = 0;
    scrollReplayChooser(static_cast<int>(entry));
}

bool readListedGame(int entry, PgnGame& game) {
    const ReplayState& r = replayState;
    if (entry < 0 || static_cast<size_t>(entry) >= r.games.size()) return false;
    game = readPgnGame(r.fileText, r.games[static_cast<size_t>(entry)]);
    return true;
}
