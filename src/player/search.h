#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "chess/castle_rights.h"
#include "chess/position.h"

// Everything a search reads, copied from the game when it starts.
struct SearchSetup {
    Position board{};
    int16_t side = 1;
    CastleRights rights;
    int16_t level = 0;  // computerLevel 0..4
    // The plies below the root moves, in place of the level's (0: the level's own). Only for
    // levels above 0; at most maxSearchReplyDepth.
    int16_t replyDepth = 0;
    // Score every root move exactly, not only those that can still be best (slower; used to
    // check the search against a full-width one move by move).
    bool scoreEveryMove = false;
};

// A root move; score is from White's point of view.
struct RootMove {
    int16_t from = -1;
    int16_t to = -1;
    int32_t score = 0;
};

struct RootResult {
    std::vector<RootMove> legalMoves;  // every legal root move, in generation order; scored
                                       // only when scoreEveryMove was asked for
    std::vector<RootMove> candidates;  // the moves whose minimax value equals the best (empty at level 0)
    int32_t best = 0;
    bool stopped = false;              // the stop flag ended the search; nothing is valid
};

constexpr int16_t searchDepthTable[5] = {1, 1, 2, 4, 6};
constexpr int32_t scoreBound = 32750;
constexpr int16_t maxSearchReplyDepth = 14;

// The game's castling fields, as the search takes them.
CastleRights rightsFromGame();

// Scores the root: the legal moves and the best-scoring candidates, exactly as a full-width
// minimax of the level's depth would (alpha-beta with exact root windows). Level 0 scores
// nothing. stop and nodes may be null.
RootResult searchRoot(const SearchSetup& setup, const std::atomic<bool>* stop, std::atomic<int32_t>* nodes);

// Forgets every stored search result (the table is kept between searches); for measurements.
void clearSearchTable();
// Makes the table anew, empty, with the largest power of two of entries not above entries
// (at least one); searches started afterwards use it. For measurements and tests: the size
// changes what a search costs, not what it returns.
void setSearchTableEntries(size_t entries);

// The random choice: one draw among the candidates, and at level 0 a second draw among all
// legal moves, which decides. Returns the chosen move, or from -1 when there is none.
RootMove chooseRootMove(const RootResult& result, int16_t level);
