#include "replay/replay_steps.h"

#include <cstdio>
#include <cstring>

#include "chess/fen.h"
#include "chess/make_move.h"
#include "chess/movegen.h"
#include "chess/new_game.h"
#include "chess/position.h"
#include "game_record/play_move.h"
#include "game_record/takeback.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/view_state.h"
#include "replay/replay_state.h"

namespace {
// The board as drawn shows the game's position, with no piece in flight.
void showGameBoard() { std::memcpy(viewState.displayBoard, gameState.board.data(), sizeof viewState.displayBoard); }

// A step while the last move still glides lands that move at once, so quick presses are not lost.
void landGlide() {
    ViewState& v = viewState;
    if (!v.liveScene.pieceMoving) return;
    v.liveScene.pieceMoving = 0;
    showGameBoard();
    v.checkSoundPending = v.whiteWinsSoundPending = v.blackWinsSoundPending = v.drawSoundPending = 0;
}

// The clocks show what the file says was left after each side's last move up to the one
// shown; before a side's first such time, its first one. A file without times leaves them.
void showFileClocks() {
    const ReplayState& r = replayState;
    for (int side = 1; side <= 2; ++side) {
        int32_t shown = -1;
        for (size_t ply = 0; ply < r.game.moves.size(); ++ply) {
            const bool bySide = (ply % 2 == 0) == (r.game.start.sideToMove == side);
            const int32_t ms = r.game.moves[ply].clockMs;
            if (!bySide || ms < 0) continue;
            if (shown < 0 || static_cast<int>(ply) < r.plyShown) shown = ms;
            if (static_cast<int>(ply) >= r.plyShown) break;
        }
        if (shown >= 0) viewState.clockMs[side] = static_cast<float>(shown);
    }
    viewState.clockRunning = 0;
}

void setNote(const std::string& note) {
    replayState.note = note;
    ++replayState.generation;
}

// The game's move path trusts its caller to pass one of the moving piece's targets, as the
// board's selection does; a game handed in from elsewhere is held to the same.
bool isTargetOfMover(const PgnMove& move) {
    const GameState& g = gameState;
    if (move.from < 0 || move.from > 63 || move.to < 0 || move.to > 63) return false;
    if (sideOfLetter(g.board[static_cast<size_t>(move.from)]) != g.sideToMove) return false;
    TargetMap scratch{}, targets{};
    const CastlingFlags flags = castlingFlags(g.sideToMove, move.from, g.board, castleRightsOf(g), scratch);
    generateTargets(g.sideToMove, move.from, g.board, targets, flags.kingside, flags.queenside);
    return targets[static_cast<size_t>(move.to)] == 1;
}

void refuseMove(const PgnMove& move) {
    ReplayState& r = replayState;
    char text[160];
    std::snprintf(text, sizeof text, "Move %d (%s) cannot be played here; the replay stops before it", r.plyShown + 1,
                  move.san.c_str());
    r.game.moves.resize(static_cast<size_t>(r.plyShown));
    setNote(text);
}

// Plays the file's next move through the game's own move path. Its glide is left running.
bool playNextMove() {
    ReplayState& r = replayState;
    if (!appState.replaying || r.plyShown < 0 || static_cast<size_t>(r.plyShown) >= r.game.moves.size()) return false;
    const PgnMove move = r.game.moves[static_cast<size_t>(r.plyShown)];
    if (!isTargetOfMover(move)) {
        refuseMove(move);
        return false;
    }
    ViewState& v = viewState;
    // The file names a promotion's piece, so playMove shows no chooser.
    const MoveOutcome outcome = playMove(move);
    if (outcome != MoveOutcome::Finished) {
        // The rules here refused a move the reader accepted: stop before it, and say so.
        if (outcome == MoveOutcome::AwaitingPromotion) takeBackMoves(1);
        v.liveScene.pieceMoving = 0;
        showGameBoard();
        refuseMove(move);
        return false;
    }
    ++r.plyShown;
    showFileClocks();
    ++r.generation;
    return true;
}
}  // namespace

void startReplay(const PgnGame& game) {
    ++replayState.gameSerial;
    ReplayState& r = replayState;
    GameState& g = gameState;
    if (!appState.replaying) {
        std::memcpy(r.playerType, g.playerType, sizeof r.playerType);
        std::memcpy(r.computerLevel, g.computerLevel, sizeof r.computerLevel);
    }
    appState.replaying = 1;
    r.game = game;
    r.plyShown = 0;
    r.chooserShown = 0;
    r.buttonHover = -1;

    // A replay is not a game of the session: its number stays for the next one played.
    const int16_t gameNumber = g.gameNumber;
    newGame();
    g.gameNumber = gameNumber;
    viewState.setupShown = 0;
    storeRulesState(game.start, g);
    showGameBoard();
    g.playerType[1] = g.playerType[2] = playerHuman;
    clearMoveHistory();
    showFileClocks();
    // A read error says more than what was mended to read the game; both when there are both.
    setNote(game.error.empty() ? game.note : game.note.empty() ? game.error : game.error + "; " + game.note);
}

bool replayForward() {
    landGlide();
    return playNextMove();
}

bool replayBack() {
    ReplayState& r = replayState;
    if (!appState.replaying || r.plyShown <= 0) return false;
    landGlide();
    if (!takeBackMoves(1)) return false;
    --r.plyShown;
    showFileClocks();
    ++r.generation;
    return true;
}

void replayToStart() {
    ReplayState& r = replayState;
    if (!appState.replaying || r.plyShown <= 0) return;
    landGlide();
    if (takeBackMoves(r.plyShown)) r.plyShown = 0;
    showFileClocks();
    ++r.generation;
}

void replayToEnd() {
    landGlide();
    while (playNextMove()) landGlide();
    landGlide();
}

void replayToPly(int ply) {
    ReplayState& r = replayState;
    if (!appState.replaying || ply < 0) return;
    landGlide();
    if (ply < r.plyShown) {
        if (takeBackMoves(r.plyShown - ply)) r.plyShown = static_cast<int16_t>(ply);
        showFileClocks();
        ++r.generation;
        return;
    }
    while (r.plyShown < ply && playNextMove()) landGlide();
    landGlide();
}

void endReplay() {
    ReplayState& r = replayState;
    if (!appState.replaying) return;
    landGlide();
    std::memcpy(gameState.playerType, r.playerType, sizeof r.playerType);
    std::memcpy(gameState.computerLevel, r.computerLevel, sizeof r.computerLevel);
    appState.replaying = 0;
    r.buttonHover = -1;
    setNote("");
}

bool playFromHere() {
    ReplayState& r = replayState;
    if (!appState.replaying || !replayOffersPlayOn(r)) return false;
    landGlide();
    GameState& g = gameState;
    if (g.gameOver != 0) return false;

    RulesState position = rulesStateOf(g);
    // The game played on starts here: no earlier move counts toward its repetition.
    position.history = RepetitionHistory{};
    position.lastPiece = 0;
    position.lastFrom = position.lastTo = 0;
    const bool standardStart = r.plyShown == 0 && !r.game.fromSetUp;
    char capturedBy[3][16];
    int16_t capturedCount[3];
    std::memcpy(capturedBy, g.capturedBy, sizeof capturedBy);
    std::memcpy(capturedCount, g.capturedCount, sizeof capturedCount);

    endReplay();
    newGame();
    storeRulesState(position, g);
    std::memcpy(g.capturedBy, capturedBy, sizeof capturedBy);
    std::memcpy(g.capturedCount, capturedCount, sizeof capturedCount);
    showGameBoard();
    if (!standardStart) std::snprintf(g.setUpFen, sizeof g.setUpFen, "%s", fenOf(position).c_str());
    return true;
}
