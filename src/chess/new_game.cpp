// The reset of the game record and the chess fields of the view record to a new game.
#include "chess/new_game.h"

#include <cstring>

#include "chess/position.h"
#include "records/clock_settings.h"
#include "records/search_hand_over.h"
#include "records/view_state.h"

// Resets the records in place, field by field, so a new field that belongs to one game needs its
// own line here. gameNumber is the exception: it counts on.
void newGame() {
    GameState& g = gameState;
    ViewState& v = viewState;

    ++g.gameNumber;

    v.setupShown = 1;
    v.sideButtonHover[0] = v.sideButtonHover[1] = 0;
    v.startButtonHover = 0;
    v.pointerOverActive = 0;
    v.liveScene.pieceMoving = 0;
    v.liveScene.movingPiece = 0;
    v.liveScene.pieceX = v.liveScene.pieceY = v.liveScene.pieceZ = 0;
    v.liveScene.targetX = v.liveScene.targetY = v.liveScene.targetZ = 0;
    v.tickScale = 0;
    v.pickedSquare = noSquare;
    v.selectedSquare = noSquare;
    v.clockRunning = 0;

    for (int line = 0; line < 6; ++line) {
        std::strcpy(g.moveListWhite[line], " ");
        std::strcpy(g.moveListBlack[line], " ");
    }
    g.moveListRow = -1;

    // Zeroed pieces also hold off the repetition draw: judgeGameEnd wants a piece in the oldest
    // entry, so ten moves must be recorded first.
    std::memset(g.historyPiece, 0, sizeof g.historyPiece);
    std::memset(g.historyFrom, 0, sizeof g.historyFrom);
    std::memset(g.historyTo, 0, sizeof g.historyTo);
    g.board = initialPosition();
    std::memcpy(v.displayBoard, g.board.data(), 64);
    std::memset(v.moveTargets, 0, sizeof v.moveTargets);
    std::memset(v.lastMoveMarks, 0, sizeof v.lastMoveMarks);
    g.attackMap.fill(0);

    for (int side = 1; side <= 2; ++side) {
        // Fifteen blanks and a terminator: a side can lose at most 15 pieces, since its king is
        // never taken.
        std::memset(g.capturedBy[side], ' ', 15);
        g.capturedBy[side][15] = '\0';
        g.capturedCount[side] = 0;
    }

    searchHandOver.searchNodes.store(0, std::memory_order_relaxed);
    g.lastTo = 0;
    g.lastFrom = 0;
    g.lastPiece = 0;
    // The release order lets a thread that acquires this 0 also see the node count cleared above.
    searchHandOver.searchDone.store(0, std::memory_order_release);
    // playRulesMove adds one before White's move, so the first is numbered 1.
    g.moveNumber = 0;
    g.setUpFen[0] = '\0';  // a new game starts from the standard position
    v.checkSoundPending = v.whiteWinsSoundPending = v.blackWinsSoundPending = v.drawSoundPending = 0;
    v.moveSound = 0;
    g.inCheck[1] = g.inCheck[2] = 0;
    g.moverWasInCheck = 0;
    v.promotionPending = 0;
    v.promotionShown = 0;
    v.promotionSquare = 0;
    g.gameOver = 0;
    // 0 also stands for a White win, so the result means something only once gameOver is set.
    g.gameResult = 0;

    g.sideToMove = sideWhite;
    v.clockMs[1] = v.clockMs[2] = static_cast<float>(clockSettings.control.baseMs);
    clockSettings.lostOnTime = 0;
    for (int side = 1; side <= 2; ++side)
        g.canCastle[side] = g.castleKingside[side] = g.castleQueenside[side] = 1;
}
