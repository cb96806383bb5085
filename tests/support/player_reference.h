#pragma once
// Test support for the computer player: a literal full-width search, written step by step as
// the rules describe it on top of the chess module's move generation and search make, and a
// source of positions from random games.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "chess/position.h"
#include "player/search.h"

struct ReferenceResult {
    std::vector<RootMove> moves;       // every legal root move with its minimax score
    std::vector<RootMove> candidates;  // the best-scoring ones, in list order
    int32_t best = 0;
};

// Writes the rights into the game's castling fields (the reference reads them there).
void setGameRights(const CastleRights& rights);

// The plain minimax value of gameState.searchBoard with side to move.
int32_t referenceMinimaxReply(int16_t rootSide, int16_t side, const CastleRights& rights, int depth);

// The root as the rules describe it, scoring every legal move. Uses gameState's search board,
// castling fields and evaluation scratch.
ReferenceResult referenceSearch(const SearchSetup& setup);

// A position of a game in progress, with the castling fields the game would hold.
struct GamePosition {
    SearchSetup setup;
    int ply = 0;
    int phase = 0;  // 0 opening, 1 middlegame, 2 endgame (how the game was played to it)
    std::string label;
};

// The game's legal moves (from, to) for the side to move, in generation order.
std::vector<std::pair<int, int>> legalGameMoves(const GamePosition& position);
// Plays a move as the game does: en passant, castling, rights, markers, promotion to a queen.
void playGameMove(GamePosition& position, int from, int to);
// The same position with the colours exchanged and the board turned over.
Position colourMirror(const Position& position);
// Parses 64 letters given as eight rows of eight (row 0 first).
Position positionFromRows(const char* rows);

// Positions sampled from random games; deterministic for a seed.
std::vector<GamePosition> randomGamePositions(uint32_t seed, int count);
