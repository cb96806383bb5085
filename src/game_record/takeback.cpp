// Taking moves back: a snapshot before every move of the game, restored whole, and the record
// file cut back to the length it had before those moves.
#include "game_record/takeback.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "records/app_state.h"
#include "records/move_history.h"
#include "records/view_state.h"

namespace {
int64_t recordFileLength() {
    std::FILE* file = appState.recordFile;
    if (!file || std::fflush(file) != 0) return -1;
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<int64_t>(info.st_size);
}

// Lines written after length go; the file is opened for appending, so the next line follows.
void cutRecordFile(int64_t length) {
    std::FILE* file = appState.recordFile;
    if (!file || length < 0 || std::fflush(file) != 0) return;
    if (ftruncate(fileno(file), static_cast<off_t>(length)) != 0)
        std::perror("GamesPlayed.PGN: could not take the moves back out of the record");
}
}  // namespace

void rememberBeforeMove() {
    const ViewState& v = viewState;
    MoveSnapshot snapshot{};
    snapshot.game = gameState;
    std::memcpy(snapshot.lastMoveMarks, v.lastMoveMarks, sizeof snapshot.lastMoveMarks);
    std::memcpy(snapshot.displayBoard, v.displayBoard, sizeof snapshot.displayBoard);
    std::memcpy(snapshot.clockMs, v.clockMs, sizeof snapshot.clockMs);
    snapshot.clockRunning = v.clockRunning;
    snapshot.recordLength = recordFileLength();
    moveHistory.push_back(snapshot);
}

void forgetRejectedMove() {
    if (!moveHistory.empty()) moveHistory.pop_back();
}

void clearMoveHistory() { moveHistory.clear(); }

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
    std::memset(v.moveTargets, 0, sizeof v.moveTargets);
    v.selectedSquare = noSquare;
    v.pickedSquare = noSquare;
    v.promotionPending = v.promotionShown = 0;
    v.promotionSquare = 0;
    v.liveScene.pieceMoving = 0;
    v.checkSoundPending = v.whiteWinsSoundPending = v.blackWinsSoundPending = v.drawSoundPending = 0;

    cutRecordFile(snapshot.recordLength);
    moveHistory.resize(moveHistory.size() - static_cast<size_t>(count));
    return true;
}
