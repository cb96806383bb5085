#include "replay/continue_game.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "chess/make_move.h"
#include "chess/new_game.h"
#include "game_record/game_clock.h"
#include "game_record/game_record.h"
#include "game_record/player_names.h"
#include "game_record/play_move.h"
#include "game_record/takeback.h"
#include "records/app_state.h"
#include "records/clock_settings.h"
#include "records/game_state.h"
#include "records/view_state.h"

namespace {
struct KeptGame {
    bool kept = false;
    PgnGame game;
    int64_t recordStart = 0;   // where the game's text (with the empty lines before it) begins
    int64_t recordLength = 0;  // the record's length when it was read
};
KeptGame keptGame;

// "Game N of this session".
bool ourEvent(const std::string& event) {
    const std::string head = "Game ", tail = " of this session";
    if (event.size() <= head.size() + tail.size() || event.compare(0, head.size(), head) != 0 ||
        event.compare(event.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    for (size_t i = head.size(); i < event.size() - tail.size(); ++i)
        if (event[i] < '0' || event[i] > '9') return false;
    return true;
}

bool controlOf(const PgnGame& game, TimeControl& control) {
    const std::string& tag = game.tag("TimeControl");
    control = defaultTimeControl;  // what every game had before the record named its control
    return tag.empty() || readTimeControlTag(tag.c_str(), control);
}

// The file's moves through the game's own move path, so the board, the captures, the move
// list, the takeback's snapshots and the record come out as if they were played now. Each
// mover's clock is set so that with the increment it holds the time recorded after the move.
bool playRecordedMoves(const PgnGame& game) {
    ViewState& v = viewState;
    for (const PgnMove& move : game.moves) {
        const int16_t mover = sideIndex(gameState.sideToMove);
        if (move.clockMs >= 0)
            v.clockMs[mover] = static_cast<float>(move.clockMs - clockSettings.control.incrementMs);
        // The recorded promotion piece goes with the move: no chooser waits for it.
        if (playMove(move) != MoveOutcome::Finished) return false;
    }
    return true;
}

// The last move stands on its square at once, its sounds unplayed, its clocks running.
void settleBoard(bool moved) {
    ViewState& v = viewState;
    v.liveScene.pieceMoving = 0;
    std::memcpy(v.displayBoard, gameState.board.data(), sizeof v.displayBoard);
    v.promotionPending = v.promotionShown = 0;
    v.checkSoundPending = v.whiteWinsSoundPending = v.blackWinsSoundPending = v.drawSoundPending = 0;
    v.clockRunning = moved ? 1 : 0;
}
}  // namespace

bool unfinishedGameOf(std::string_view recordText, PgnGame& game, PgnSummary& summary) {
    std::string error;
    const std::vector<PgnSummary> games = listPgnGames(recordText, error);
    if (games.empty()) return false;
    summary = games.back();
    if (summary.result != "*") return false;
    game = readPgnGame(recordText, summary);
    int16_t type = 0, level = 0;
    TimeControl control{};
    return game.error.empty() && game.result == "*" && !game.setUpRefused && ourEvent(game.tag("Event")) &&
           readPlayerName(game.tag("White"), type, level) && readPlayerName(game.tag("Black"), type, level) &&
           controlOf(game, control);
}

bool findUnfinishedGame() {
    keptGame = KeptGame{};
    std::string text, error;
    if (!loadPgnFile(recordFileName, text, error)) return false;
    PgnSummary summary;
    if (!unfinishedGameOf(text, keptGame.game, summary)) return false;
    // The header begins with two empty lines; they go with it and come back with the new one.
    size_t start = summary.offset;
    for (int i = 0; i < 2 && start > 0 && text[start - 1] == '\n'; ++i) --start;
    keptGame.recordStart = static_cast<int64_t>(start);
    keptGame.recordLength = static_cast<int64_t>(text.size());
    keptGame.kept = true;
    return true;
}

bool continueUnfinishedGame() {
    if (!keptGame.kept || recordLength() != keptGame.recordLength) return false;
    keptGame.kept = false;
    const PgnGame& game = keptGame.game;
    GameState& g = gameState;
    readPlayerName(game.tag("White"), g.playerType[sideWhite], g.computerLevel[sideWhite]);
    readPlayerName(game.tag("Black"), g.playerType[sideBlack], g.computerLevel[sideBlack]);
    controlOf(game, clockSettings.control);

    const int16_t gameNumber = g.gameNumber;
    newGame();
    g.gameNumber = gameNumber;
    viewState.setupShown = 1;
    if (game.fromSetUp) {
        storeRulesState(game.start, g);
        std::memcpy(viewState.displayBoard, g.board.data(), sizeof viewState.displayBoard);
        std::snprintf(g.setUpFen, sizeof g.setUpFen, "%s", game.tag("FEN").c_str());
    }
    clearMoveHistory();
    cutRecordBack(keptGame.recordStart);
    writeGameHeader(game.tag("Event").c_str(), game.tag("Date").c_str());
    const bool whole = playRecordedMoves(game);
    settleBoard(!game.moves.empty());
    if (!whole) std::fprintf(stderr, "The unfinished game could not be played back whole; it goes on from where it stopped.\n");
    return true;
}
