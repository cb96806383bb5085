#pragma once
#include <cstdint>

#include "records/board_types.h"

// The one record of the chess game. Per-side fields are indexed by the side number (1, 2);
// entry 0 is unused.
struct GameState {
    Position board{};
    int16_t sideToMove = sideWhite;
    uint8_t canCastle[3] = {0, 1, 1};        // the king has neither moved nor castled
    uint8_t castleKingside[3] = {0, 1, 1};   // castling with the rook of file h allowed
    uint8_t castleQueenside[3] = {0, 1, 1};  // castling with the rook of file a allowed
    int16_t playerType[3] = {0, playerHuman, playerComputer};  // kept from game to game
    int16_t computerLevel[3] = {0, 0, 2};    // 0..4, shown and recorded as level + 1
    int16_t gameNumber = 0;
    int16_t moveNumber = 0;
    // The FEN of the position the game started from when it was not the standard start (a game
    // played on from a replay); empty otherwise. The record's header carries it.
    char setUpFen[100] = {};
    char capturedBy[3][16] = {};             // 15 letters, space-padded, NUL-terminated
    int16_t capturedCount[3] = {};
    int16_t inCheck[3] = {};
    int16_t gameOver = 0;
    int16_t gameResult = 0;                  // 0 White won, 1 Black won, 2 draw
    int16_t moverWasInCheck = 0;
    int16_t lastFrom = 0;
    int16_t lastTo = 0;
    char lastPiece = 0;
    char historyPiece[10] = {};              // the last ten completed moves, oldest first
    int16_t historyFrom[10] = {};
    int16_t historyTo[10] = {};
    char moveText[40] = {};
    char movePrefix[16] = {};
    char moveListWhite[6][75] = {};
    char moveListBlack[6][50] = {};
    int16_t moveListRow = -1;
    TargetMap attackMap{};                   // scratch of buildAttackMap
    Position searchBoard{};                  // the computer player's working position

    // Evaluation scratch.
    int32_t pawnRow[3][10] = {};
    int32_t pieceMaterial[3] = {};
    int32_t pawnMaterial[3] = {};
};

extern GameState gameState;
