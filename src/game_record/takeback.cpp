// Taking moves back: a snapshot before every move of the game, restored whole, and the record
// file cut back to the length it had before those moves.
#include "game_record/takeback.h"

#include <cstring>

#include "game_record/game_record.h"
#include "records/move_history.h"
#include "records/view_state.h"

void rememberBeforeMove() {
    const ViewState& v = viewState;
    MoveSnapshot snapshot{};
    snapshot.game = gameState;
    std::memcpy(snapshot.lastMoveMarks, v.lastMoveMarks, sizeof snapshot.lastMoveMarks);
    std::memcpy(snapshot.displayBoard, v.displayBoard, sizeof snapshot.displayBoard);
    std::memcpy(snapshot.clockMs, v.clockMs, sizeof snapshot.clockMs);
    snapshot.clockRunning = v.clockRunning;
    // Taken before the move's text is written, so cutting back to it removes that text. A length
    // of -1, when there is no regular file, makes cutRecordBack do nothing.
    snapshot.recordLength = recordLength();
    moveHistory.push_back(snapshot);
}

void forgetRejectedMove() {
    // The refused move's snapshot is the newest one, so popping the back drops that one alone.
    if (!moveHistory.empty()) moveHistory.pop_back();
}

void clearMoveHistory() { moveHistory.clear(); }

// Walks back from the newest snapshot to the first one where a human was to move. With a human
// White to move against a computer Black, count 1 finds Black to move and count 2 finds White, so
// the result is 2.
int movesToTakeBack() {
    const int stand = static_cast<int>(moveHistory.size());
    for (int count = 1; count <= stand; ++count) {
        const GameState& before = moveHistory[static_cast<size_t>(stand - count)].game;
        if (gameState.playerType[sideIndex(before.sideToMove)] == playerHuman) return count;
    }
    return 0;
}

bool takeBackMoves(int count) {
    if (count < 1 || static_cast<size_t>(count) > moveHistory.size()) return false;
    // With 10 snapshots and a count of 2 this is index 8, the position before the ninth move.
    const MoveSnapshot& snapshot = moveHistory[moveHistory.size() - static_cast<size_t>(count)];

    // Who plays, at which level, and the game's number belong to the game, not to a move.
    GameState& g = gameState;
    int16_t playerType[3], computerLevel[3];
    std::memcpy(playerType, g.playerType, sizeof playerType);
    std::memcpy(computerLevel, g.computerLevel, sizeof computerLevel);
    const int16_t gameNumber = g.gameNumber;
    g = snapshot.game;
    std::memcpy(g.playerType, playerType, sizeof playerType);
    std::memcpy(g.computerLevel, computerLevel, sizeof computerLevel);
    g.gameNumber = gameNumber;

    ViewState& v = viewState;
    std::memcpy(v.lastMoveMarks, snapshot.lastMoveMarks, sizeof v.lastMoveMarks);
    std::memcpy(v.displayBoard, snapshot.displayBoard, sizeof v.displayBoard);
    std::memcpy(v.clockMs, snapshot.clockMs, sizeof v.clockMs);
    v.clockRunning = snapshot.clockRunning;
    // The targets and the selection belong to the position being left; kept, they would let
    // clickBoard try a move worked out for another board.
    std::memset(v.moveTargets, 0, sizeof v.moveTargets);
    v.selectedSquare = noSquare;
    v.pickedSquare = noSquare;
    v.promotionPending = v.promotionShown = 0;
    v.promotionSquare = 0;
    v.liveScene.pieceMoving = 0;
    v.checkSoundPending = v.whiteWinsSoundPending = v.blackWinsSoundPending = v.drawSoundPending = 0;

    // The snapshot is a reference into moveHistory, so its length must be used before the resize
    // below destroys it.
    cutRecordBack(snapshot.recordLength);
    moveHistory.resize(moveHistory.size() - static_cast<size_t>(count));
    return true;
}
