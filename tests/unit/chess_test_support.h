#pragma once
// Shared helpers of the rules, record and oracle tests: board set-up from a diagram, squares by
// name, a move driver and the sounds the rules asked for. GameState is plain data, so a copy
// of it is a complete snapshot of the game.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "assets/sound.h"
#include "chess/new_game.h"
#include "chess/make_move.h"
#include "chess/position.h"
#include "game_record/play_move.h"
#include "records/app_state.h"
#include "records/view_state.h"

struct PlayedSample {
    int16_t id;
    int16_t pan;
};

// Sound on with 21 empty records: nothing is heard (no device), but every playSample the
// rules make is counted in the table.
inline void resetSoundTable() {
    appState.soundEnabled = 1;
    soundTable.assign(soundIdCount, SoundSample{});
    soundCount = soundIdCount;
}

// The sounds played since resetSoundTable, by id (each with the pan of its latest playback).
inline std::vector<PlayedSample> playedSamples() {
    std::vector<PlayedSample> played;
    for (int id = 0; id < static_cast<int>(soundTable.size()); ++id)
        for (uint32_t n = 0; n < soundTable[static_cast<size_t>(id)].playCount; ++n)
            played.push_back({static_cast<int16_t>(id), soundTable[static_cast<size_t>(id)].lastPan});
    return played;
}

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

// Plays from -> to as the game does: makeMove, then the record and move list.
inline void play(int from, int to) {
    viewState.selectedSquare = static_cast<int16_t>(from);
    viewState.pickedSquare = static_cast<int16_t>(to);
    playMove();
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
