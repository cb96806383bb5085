#pragma once
// Shared helpers of the rules, record and oracle tests: board set-up from a diagram, squares by
// name, a move driver, a copy of the game record, and the sounds the rules asked for.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "chess/game_state.h"
#include "chess/make_move.h"
#include "chess/position.h"
#include "render/view_state.h"
#include "shell/app_state.h"

struct PlayedSample {
    int16_t id;
    int16_t pan;
};
// Every playSample call since the last clear (the tests' own playSample records them).
extern std::vector<PlayedSample> playedSamples;

// "e2" -> 52.
inline int sq(const char* name) { return (8 - (name[1] - '0')) * 8 + (name[0] - 'a'); }

inline std::string squareName(int square) {
    return {static_cast<char>('a' + square % 8), static_cast<char>('8' - square / 8)};
}

// A FEN piece placement ("rnbqkbnr/pppppppp/8/...", rank 8 first, upper case White) as our
// letters (lower case White). Digits are runs of empty squares.
inline Position positionFromFen(const std::string& placement) {
    Position position;
    position.fill(' ');
    int square = 0;
    for (char c : placement) {
        if (c == '/') continue;
        if (c >= '1' && c <= '8') {
            square += c - '0';
            continue;
        }
        if (square < 64) {
            if (c >= 'a' && c <= 'z') position[square] = static_cast<char>(c - 'a' + 'A');
            else if (c >= 'A' && c <= 'Z') position[square] = static_cast<char>(c - 'A' + 'a');
            ++square;
        }
    }
    return position;
}

// Our position as a FEN placement; markers count as empty squares.
inline std::string fenPlacement(const Position& position) {
    std::string out;
    for (int row = 0; row < 8; ++row) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            char c = position[row * 8 + file];
            if (c == ' ' || c == 'e' || c == 'E') {
                ++empty;
                continue;
            }
            if (empty) out += static_cast<char>('0' + empty);
            empty = 0;
            out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c - 'A' + 'a');
        }
        if (empty) out += static_cast<char>('0' + empty);
        if (row < 7) out += '/';
    }
    return out;
}

// The full FEN of the game record's position (move clocks are not kept: 0 and 1).
inline std::string gameFen() {
    const GameState& g = gameState;
    std::string fen = fenPlacement(g.board) + (g.sideToMove == 1 ? " w " : " b ");
    std::string rights;
    if (g.canCastle[1] == 1 && g.castleKingside[1] == 1) rights += 'K';
    if (g.canCastle[1] == 1 && g.castleQueenside[1] == 1) rights += 'Q';
    if (g.canCastle[2] == 1 && g.castleKingside[2] == 1) rights += 'k';
    if (g.canCastle[2] == 1 && g.castleQueenside[2] == 1) rights += 'q';
    fen += rights.empty() ? "-" : rights;
    std::string passant = "-";
    for (int s = 0; s < 64; ++s)
        if (g.board[s] == 'e' || g.board[s] == 'E') passant = squareName(s);
    return fen + " " + passant + " 0 1";
}

// Plays from -> to through makeMove as the game does.
inline void play(int from, int to) {
    viewState.selectedSquare = static_cast<int16_t>(from);
    viewState.pickedSquare = static_cast<int16_t>(to);
    makeMove();
}
inline void play(const char* from, const char* to) { play(sq(from), sq(to)); }

// A new game with the given board and side to move; castling rights as given.
inline void setUpGame(const Position& board, int16_t side, bool castling = false) {
    newGame();
    gameState.board = board;
    std::memcpy(viewState.displayBoard, board.data(), 64);
    gameState.sideToMove = side;
    for (int s = 1; s <= 2; ++s)
        gameState.canCastle[s] = gameState.castleKingside[s] = gameState.castleQueenside[s] = castling ? 1 : 0;
}

// The plain fields of the game record, to compare or restore around a probing makeMove.
struct GameSnapshot {
    Position board;
    int16_t sideToMove;
    uint8_t canCastle[3], castleKingside[3], castleQueenside[3];
    int16_t moveNumber;
    char capturedBy[3][16];
    int16_t capturedCount[3], inCheck[3], gameOver, gameResult;
    int16_t lastFrom, lastTo;
    char lastPiece;
    char historyPiece[10];
    int16_t historyFrom[10], historyTo[10];
    char moveListWhite[6][75];
    char moveListBlack[6][50];
    int16_t moveListRow;
};

inline GameSnapshot takeSnapshot() {
    const GameState& g = gameState;
    GameSnapshot s;
    s.board = g.board;
    s.sideToMove = g.sideToMove;
    std::memcpy(s.canCastle, g.canCastle, 3);
    std::memcpy(s.castleKingside, g.castleKingside, 3);
    std::memcpy(s.castleQueenside, g.castleQueenside, 3);
    s.moveNumber = g.moveNumber;
    std::memcpy(s.capturedBy, g.capturedBy, sizeof s.capturedBy);
    std::memcpy(s.capturedCount, g.capturedCount, sizeof s.capturedCount);
    std::memcpy(s.inCheck, g.inCheck, sizeof s.inCheck);
    s.gameOver = g.gameOver;
    s.gameResult = g.gameResult;
    s.lastFrom = g.lastFrom;
    s.lastTo = g.lastTo;
    s.lastPiece = g.lastPiece;
    std::memcpy(s.historyPiece, g.historyPiece, sizeof s.historyPiece);
    std::memcpy(s.historyFrom, g.historyFrom, sizeof s.historyFrom);
    std::memcpy(s.historyTo, g.historyTo, sizeof s.historyTo);
    std::memcpy(s.moveListWhite, g.moveListWhite, sizeof s.moveListWhite);
    std::memcpy(s.moveListBlack, g.moveListBlack, sizeof s.moveListBlack);
    s.moveListRow = g.moveListRow;
    return s;
}

inline void restoreSnapshot(const GameSnapshot& s) {
    GameState& g = gameState;
    g.board = s.board;
    g.sideToMove = s.sideToMove;
    std::memcpy(g.canCastle, s.canCastle, 3);
    std::memcpy(g.castleKingside, s.castleKingside, 3);
    std::memcpy(g.castleQueenside, s.castleQueenside, 3);
    g.moveNumber = s.moveNumber;
    std::memcpy(g.capturedBy, s.capturedBy, sizeof s.capturedBy);
    std::memcpy(g.capturedCount, s.capturedCount, sizeof s.capturedCount);
    std::memcpy(g.inCheck, s.inCheck, sizeof s.inCheck);
    g.gameOver = s.gameOver;
    g.gameResult = s.gameResult;
    g.lastFrom = s.lastFrom;
    g.lastTo = s.lastTo;
    g.lastPiece = s.lastPiece;
    std::memcpy(g.historyPiece, s.historyPiece, sizeof s.historyPiece);
    std::memcpy(g.historyFrom, s.historyFrom, sizeof s.historyFrom);
    std::memcpy(g.historyTo, s.historyTo, sizeof s.historyTo);
    std::memcpy(g.moveListWhite, s.moveListWhite, sizeof s.moveListWhite);
    std::memcpy(g.moveListBlack, s.moveListBlack, sizeof s.moveListBlack);
    g.moveListRow = s.moveListRow;
}
