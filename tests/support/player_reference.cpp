/*
 * Scores root moves by trying them out on the one search board in gameState: each move is applied,
 * its replies are searched recursively to a fixed depth without pruning, and the move is undone
 * before the next. Side 1 maximises the score and side 2 minimises it. Random test positions come
 * from a separate loop that alternates legalGameMoves and playGameMove from the initial position.
 * Both paths overwrite the castling fields in gameState, so a caller must not count on their
 * earlier contents.
 */
#include "support/player_reference.h"

#include <cstdlib>
#include <cstring>

#include "records/game_state.h"
#include "chess/make_move.h"
#include "chess/movegen.h"
#include "player/evaluate.h"

void setGameRights(const CastleRights& rights) {
    for (int s = 1; s <= 2; ++s) {
        gameState.canCastle[s] = static_cast<uint8_t>(rights.canCastle[s]);
        gameState.castleKingside[s] = static_cast<uint8_t>(rights.kingside[s]);
        gameState.castleQueenside[s] = static_cast<uint8_t>(rights.queenside[s]);
    }
}

namespace {
// The rights go in read-only, so the caller passes the returned kind to adjustByKind to bring its
// own copy up to date.
MoveKind apply(int16_t side, int from, int to, MoveUndo& undo, const CastleRights& r) {
    return applySearchMove(side, gameState.searchBoard, from, to, undo, r.canCastle[1], r.kingside[1], r.queenside[1],
                           r.canCastle[2], r.kingside[2], r.queenside[2]);
}

// Kinds 3 to 7 act on the side given, while 8 to 11 name a fixed side: kind 10 clears the kingside
// flag of side 2 whichever side moved.
void adjustByKind(CastleRights& r, int kind, int side) {
    if (kind == 3 || kind == 5) r.canCastle[side] = r.kingside[side] = r.queenside[side] = 0;
    if (kind == 6) r.kingside[side] = 0;
    if (kind == 7) r.queenside[side] = 0;
    if (kind == 8) r.kingside[1] = 0;
    if (kind == 9) r.queenside[1] = 0;
    if (kind == 10) r.kingside[2] = 0;
    if (kind == 11) r.queenside[2] = 0;
}
}  // namespace

int32_t referenceMinimaxReply(int16_t rootSide, int16_t side, const CastleRights& rights, int depth) {
    Position& board = gameState.searchBoard;
    // Starting at the worst value for the side to move means that a side without a legal move
    // returns that bound.
    int32_t best = side == 1 ? -scoreBound : scoreBound;
    for (int q = 0; q < 64; ++q) {
        if (sideOfLetter(board[q]) != side) continue;
        const int16_t kingsideFlag = rights.canCastle[side] == 1 && rights.kingside[side] == 1 ? 1 : 0;
        const int16_t queensideFlag = rights.canCastle[side] == 1 && rights.queenside[side] == 1 ? 1 : 0;
        TargetMap map{};
        generateTargets(side, q, board, map, kingsideFlag, queensideFlag);
        for (int t = 0; t < 64; ++t) {
            if (map[t] != 1) continue;
            // A fresh copy for each move keeps one move's lost rights from leaking into the next.
            CastleRights copy = rights;
            MoveUndo undo;
            const MoveKind kind = apply(side, q, t, undo, copy);
            if (kind != moveIllegal) {
                adjustByKind(copy, kind, side);
                // The move is already made, so the moving rook is found on t, while its old file
                // comes from q.
                if (board[t] == 'r' || board[t] == 'R') {
                    if (q % 8 == 7) copy.kingside[side] = 0;
                    if (q % 8 == 0) copy.queenside[side] = 0;
                }
                // With both wings gone the general flag goes too, for either side.
                for (int s = 1; s <= 2; ++s)
                    if (copy.kingside[s] == 0 && copy.queenside[s] == 0) copy.canCastle[s] = 0;
                const int32_t value = depth > 1 ? referenceMinimaxReply(rootSide, otherSide(side), copy, depth - 1)
                                                : evaluate(board.data());
                if (side == 1 ? value > best : value < best) best = value;
            }
            // Illegal moves are undone as well, so the next target starts from the same board.
            undoSearchMove(board, undo);
        }
    }
    return best;
}

ReferenceResult referenceSearch(const SearchSetup& setup) {
    ReferenceResult result;
    const int16_t side = setup.side;
    // The rights and the board must be in gameState before the loop, which reads both back from
    // there for each move.
    setGameRights(setup.rights);
    gameState.searchBoard = setup.board;
    for (int q = 0; q < 64; ++q) {
        if (sideOfLetter(gameState.searchBoard[q]) != side) continue;
        const CastlingFlags flags = castlingFlags(side, q, gameState.searchBoard);
        TargetMap map{};
        generateTargets(side, q, gameState.searchBoard, map, flags.kingside, flags.queenside);
        for (int t = 0; t < 64; ++t) {
            if (map[t] != 1) continue;
            CastleRights rights = rightsFromGame();
            MoveUndo undo;
            const MoveKind kind = apply(side, q, t, undo, rights);
            if (kind != moveIllegal) {
                adjustByKind(rights, kind, side);
                // The root move uses up one ply: a table entry of 3 gives the reply a depth of 2,
                // so the evaluation comes after three plies.
                const int32_t score =
                    referenceMinimaxReply(side, otherSide(side), rights, searchDepthTable[setup.level] - 1);
                result.moves.push_back(RootMove{static_cast<int16_t>(q), static_cast<int16_t>(t), score});
            }
            undoSearchMove(gameState.searchBoard, undo);
        }
    }
    // The first pass finds the best score and the second collects its ties: for side 1, scores 5,
    // 9, 9 give a best of 9 and two candidates. If every move scores the starting bound, all of
    // them still become candidates. Without moves, best stays at the bound and the list is empty.
    int32_t best = side == 1 ? -scoreBound : scoreBound;
    for (const RootMove& m : result.moves)
        if (side == 1 ? m.score > best : m.score < best) best = m.score;
    for (const RootMove& m : result.moves)
        if (side == 1 ? m.score >= best : m.score <= best) result.candidates.push_back(m);
    result.best = best;
    return result;
}

std::vector<std::pair<int, int>> legalGameMoves(const GamePosition& position) {
    std::vector<std::pair<int, int>> moves;
    const SearchSetup& s = position.setup;
    setGameRights(s.rights);
    // Moves are tried on a copy, so the caller's position and the search board stay as they were.
    Position board = s.board;
    for (int q = 0; q < 64; ++q) {
        if (sideOfLetter(board[q]) != s.side) continue;
        TargetMap scratch{};
        // The separate map keeps the targets below free of anything marked during the castling
        // check.
        const CastlingFlags flags = castlingFlags(s.side, q, board, scratch);
        TargetMap map{};
        generateTargets(s.side, q, board, map, flags.kingside, flags.queenside);
        for (int t = 0; t < 64; ++t) {
            if (map[t] != 1) continue;
            MoveUndo undo;
            const MoveKind kind = applySearchMove(s.side, board, q, t, undo, s.rights.canCastle[1], s.rights.kingside[1],
                                                  s.rights.queenside[1], s.rights.canCastle[2], s.rights.kingside[2],
                                                  s.rights.queenside[2]);
            undoSearchMove(board, undo);
            if (kind != moveIllegal) moves.emplace_back(q, t);
        }
    }
    return moves;
}

void playGameMove(GamePosition& position, int from, int to) {
    SearchSetup& s = position.setup;
    Position& w = s.board;
    const int mover = s.side;
    const int other = otherSide(s.side);
    const bool pawn = w[from] == 'p' || w[from] == 'P';
    // The marker has to be read before the move overwrites it. A 'P' going from 12 to 28 leaves
    // 'E' on 20; a 'p' capturing from 27 to 20 then removes the pawn on 28.
    if (pawn && w[to] == 'E') w[to + 8] = ' ';
    if (pawn && w[to] == 'e') w[to - 8] = ' ';
    if (w[from] == 'r' || w[from] == 'R') {
        if (from % 8 == 7) s.rights.kingside[mover] = 0;
        if (from % 8 == 0) s.rights.queenside[mover] = 0;
    }
    // A captured rook costs its owner the wing, so this too must look at the target before it is
    // overwritten.
    if (w[to] == 'r' || w[to] == 'R') {
        if (to % 8 == 7) s.rights.kingside[other] = 0;
        if (to % 8 == 0) s.rights.queenside[other] = 0;
    }
    w[to] = w[from];
    w[from] = ' ';
    // The first king move clears canCastle, so a king that still has it and lands on file 6 or 2
    // has castled. Landing on 62 brings the rook from 63 to 61; landing on 58 brings it from 56 to
    // 59.
    if (s.rights.canCastle[mover] == 1 && (w[to] == 'k' || w[to] == 'K')) {
        if (to % 8 == 6 && s.rights.kingside[mover] == 1) {
            w[to - 1] = w[to + 1];
            w[to + 1] = ' ';
            s.rights.kingside[mover] = 0;
        }
        if (to % 8 == 2 && s.rights.queenside[mover] == 1) {
            w[to + 1] = w[to - 2];
            w[to - 2] = ' ';
            s.rights.queenside[mover] = 0;
        }
        s.rights.canCastle[mover] = 0;
    }
    // A marker lasts for one reply. Old ones go before the new one is set, or this loop would wipe
    // that as well.
    for (char& c : w)
        if (c == 'e' || c == 'E') c = ' ';
    // A double step marks the square passed over: 'p' from 52 to 36 leaves 'e' on 44.
    if (w[to] == 'p' && to >= 32 && to <= 39 && from >= 48 && from <= 55) w[to + 8] = 'e';
    if (w[to] == 'P' && to >= 24 && to <= 31 && from >= 8 && from <= 15) w[to - 8] = 'E';
    if (w[to] == 'p' && to <= 7) w[to] = 'q';
    if (w[to] == 'P' && to >= 56) w[to] = 'Q';
    s.side = static_cast<int16_t>(other);
    ++position.ply;
}

Position positionFromRows(const char* rows) {
    Position p;
    // Exactly 64 characters are copied and no terminator is looked for, so a shorter string would
    // be read past its end.
    std::memcpy(p.data(), rows, 64);
    return p;
}

Position colourMirror(const Position& position) {
    Position m;
    for (int s = 0; s < 64; ++s) {
        char c = position[static_cast<size_t>(s)];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // Rows are flipped and files kept: a 'P' on 12 becomes a 'p' on 52. En passant markers
        // change case with the pieces.
        m[static_cast<size_t>((7 - s / 8) * 8 + s % 8)] = c;
    }
    return m;
}

namespace {
int pieceCount(const Position& board) {
    int n = 0;
    for (char c : board) n += sideOfLetter(c) != 0;
    return n;
}
}  // namespace

std::vector<GamePosition> randomGamePositions(uint32_t seed, int count) {
    // One generator runs through all samples, rejected ones included, so a retry plays a different
    // game.
    std::mt19937 rng(seed);
    std::vector<GamePosition> out;
    while (static_cast<int>(out.size()) < count) {
        // Openings, middlegames and endgames in turn. Later phases favour captures to thin the
        // material, and pawn moves to bring promotions within reach.
        const int phase = static_cast<int>(out.size()) % 3;
        int targetPly;
        double captureBias, pawnBias;
        if (phase == 0) {
            targetPly = std::uniform_int_distribution<int>(0, 12)(rng);
            captureBias = 0.0;
            pawnBias = 0.3;
        } else if (phase == 1) {
            targetPly = std::uniform_int_distribution<int>(14, 50)(rng);
            captureBias = 0.2;
            pawnBias = 0.3;
        } else {
            targetPly = std::uniform_int_distribution<int>(50, 160)(rng);
            captureBias = 0.7;
            pawnBias = 0.5;
        }
        GamePosition g;
        g.setup.board = initialPosition();
        g.setup.side = 1;
        for (int s = 1; s <= 2; ++s) g.setup.rights.canCastle[s] = g.setup.rights.kingside[s] = g.setup.rights.queenside[s] = 1;
        std::vector<std::pair<int, int>> moves = legalGameMoves(g);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        while (g.ply < targetPly && !moves.empty() && pieceCount(g.setup.board) > 2) {
            std::vector<std::pair<int, int>> preferred;
            // One roll picks the kind of move for this ply. In phase 1, below 0.2 asks for
            // captures, below 0.5 for pawn moves, and the rest leaves the choice open. In phase 2
            // the biases add up to more than 1, so each roll asks for one or the other.
            const double roll = unit(rng);
            for (const auto& m : moves) {
                const bool capture = sideOfLetter(g.setup.board[m.second]) != 0;
                const bool pawnMove = g.setup.board[m.first] == 'p' || g.setup.board[m.first] == 'P';
                if (roll < captureBias ? capture : (roll < captureBias + pawnBias && pawnMove)) preferred.push_back(m);
            }
            // When no move fits the roll, any legal move will do. The reference m may point into
            // moves, so it must not be used once moves is replaced.
            const auto& pool = preferred.empty() ? moves : preferred;
            const auto& m = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)];
            playGameMove(g, m.first, m.second);
            moves = legalGameMoves(g);
        }
        // Every fourth sample ends on a double step, so it carries an en passant marker.
        if (out.size() % 4 == 3 && !moves.empty()) {
            std::vector<std::pair<int, int>> doubleSteps;
            for (const auto& m : moves)
                if ((g.setup.board[m.first] == 'p' || g.setup.board[m.first] == 'P') && std::abs(m.second - m.first) == 16)
                    doubleSteps.push_back(m);
            if (!doubleSteps.empty()) {
                // This step comes on top of targetPly, and ply counts it.
                const auto& m = doubleSteps[std::uniform_int_distribution<size_t>(0, doubleSteps.size() - 1)(rng)];
                playGameMove(g, m.first, m.second);
                moves = legalGameMoves(g);
            }
        }
        // A finished game or one with two pieces left is dropped. The list has not grown, so the
        // next try has the same phase and sample number.
        if (moves.empty() || pieceCount(g.setup.board) <= 2) continue;
        g.phase = phase;
        g.label = "seed " + std::to_string(seed) + " sample " + std::to_string(out.size()) + " ply " +
                  std::to_string(g.ply);
        out.push_back(g);
    }
    return out;
}
