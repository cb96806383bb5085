#include "player/search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "chess/make_move.h"
#include "chess/movegen.h"
#include "chess/position.h"
#include "platform/random.h"
#include "player/evaluate.h"
#include "player/search_board.h"
#include "records/game_state.h"

// The search reproduces a full-width minimax exactly, but prunes with alpha-beta. Only values
// travel up the tree, so move ordering, the transposition table and iterative deepening change
// the cost, never the result. Moves are made and taken back on the search's own fast board
// (search_board.h).

namespace {

constexpr int white = sideWhite;
constexpr int black = sideBlack;
constexpr int maxPly = maxSearchReplyDepth + 2;
constexpr int maxMoves = maxSearchMoves;
using Move = SearchMove;
using Undo = SearchUndo;
constexpr int32_t infinity = scoreBound + 1;

int16_t normalized(int v) { return v == 1 ? 1 : 0; }

int rightsIndex(const CastleRights& r) {
    return r.canCastle[1] | r.kingside[1] << 1 | r.queenside[1] << 2 | r.canCastle[2] << 3 | r.kingside[2] << 4 |
           r.queenside[2] << 5;
}

enum : uint8_t { boundUpper = 1, boundLower = 2, boundExact = 3 };

struct TtEntry {
    uint64_t key;
    int16_t value;
    uint8_t depth;
    uint8_t bound;
    uint8_t from;
    uint8_t to;
};

struct Engine : SearchBoard {
    EvalScratch scratch{};      // the frontier node's own position
    EvalScratch fullScratch{};  // its children evaluated in full
    TtEntry* tt = nullptr;  // null: no table (shallow searches)
    uint64_t ttMask = 0;
    Move moves[maxPly][maxMoves];
    uint16_t killers[maxPly][2] = {};
    uint32_t history[64][64] = {};
    const std::atomic<bool>* stop = nullptr;
    std::atomic<int32_t>* nodesOut = nullptr;
    uint32_t pendingNodes = 0;
    bool aborted = false;


    // The stop flag is looked at every 64 moves, a few microseconds apart; the shared
    // counter is updated every 1024.
    void countNode() {
        ++pendingNodes;
        if ((pendingNodes & 63) == 0) {
            if (stop && stop->load(std::memory_order_relaxed)) aborted = true;
            if (pendingNodes >= 1024) flushNodes();
        }
    }

    void flushNodes() {
        if (nodesOut) nodesOut->fetch_add(static_cast<int32_t>(pendingNodes), std::memory_order_relaxed);
        pendingNodes = 0;
        if (stop && stop->load(std::memory_order_relaxed)) aborted = true;
    }

    // The change of the evaluation when a piece other than a pawn moves to an empty square (or
    // a marker) without castling: material and pawn files stay, so only its own term changes.
    // scratch must hold the position before the move.
    // A king's own term, for its side (White's king for 'k', Black's for 'K').
    int32_t kingTerm(char letter, int s) const {
        if (letter == 'k')
            return scratch.pieceMaterial[black] <= 1200 ? kingEndgameTable[s] : evalWhiteKing(scratch, s);
        return scratch.pieceMaterial[white] <= 1200 ? kingEndgameTable[mirrorSquare[s]] : evalBlackKing(scratch, s);
    }

    // kingFrom: the moving king's term on its square when already known.
    int32_t quietDelta(char letter, int from, int to, const int32_t* kingFrom) const {
        switch (letter) {
        case 'n': return knightSquareTable[to] - knightSquareTable[from];
        case 'N': return knightSquareTable[mirrorSquare[from]] - knightSquareTable[mirrorSquare[to]];
        case 'b': return bishopSquareTable[to] - bishopSquareTable[from];
        case 'B': return bishopSquareTable[mirrorSquare[from]] - bishopSquareTable[mirrorSquare[to]];
        case 'r': return whiteRookTerm(scratch, to) - whiteRookTerm(scratch, from);
        case 'R': return blackRookTerm(scratch, from) - blackRookTerm(scratch, to);
        case 'k': return kingTerm('k', to) - (kingFrom ? *kingFrom : kingTerm('k', from));
        case 'K': return (kingFrom ? *kingFrom : kingTerm('K', from)) - kingTerm('K', to);
        default: return 0;  // queens have no table
        }
    }

    // A node whose children are evaluated. Quiet piece moves get their exact value from the
    // parent's evaluation and one term; they are tried best first, so the first legal one is
    // their maximum. Pawn moves, captures and castling are evaluated in full.
    int32_t frontier(int side, const CastleRights& rights, int32_t beta, int ply) {
        Move* list = moves[ply];
        const int n = generate(side, rights.kingsideAllowed(side), rights.queensideAllowed(side), list);
        const int32_t base = evaluatePieceSets(sets, scratch);
        const int32_t sign = side == white ? 1 : -1;
        // The king's term where it stands, once for all its moves.
        const int king = kingSquare(side);
        const int32_t kingHere = king >= 0 ? kingTerm(b[king], king) : 0;
        int quiet = 0;
        for (int i = 0; i < n; ++i) {
            Move& m = list[i];
            const char letter = b[m.from];
            // A king that may castle can shift a rook as it moves; evaluated in full.
            const bool mayCastle = isKing(letter) && rights.canCastle[side] == 1;
            if (!isPawn(letter) && !mayCastle && t.emptyOrMarker[static_cast<unsigned char>(b[m.to])]) {
                m.order = sign * (base + quietDelta(letter, m.from, m.to, m.from == king ? &kingHere : nullptr));
                std::swap(list[i], list[quiet++]);
            }
        }
        // The rest by the value they take, most first, hoping for an early cut.
        for (int i = quiet; i < n; ++i) {
            Move& m = list[i];
            const char victim = b[m.to];
            m.order = t.sideOf[static_cast<unsigned char>(victim)] ? pieceValue[pieceIndex(victim)] * 16 + 16 : 0;
            if ((b[m.from] == 'p' && m.to <= 7) || (b[m.from] == 'P' && m.to >= 56)) m.order += 800 * 16;
        }
        std::sort(list + quiet, list + n, [](const Move& a, const Move& c) { return a.order > c.order; });

        int32_t best = -scoreBound;
        for (int i = 0; i < quiet; ++i) {
            pickNext(list, i, quiet);
            Undo u;
            const int kind = make(side, list[i].from, list[i].to, rights, u);
            unmake(u);
            if (kind == moveIllegal) continue;
            countNode();
            if (list[i].order > best) best = list[i].order;
            break;
        }
        if (best >= beta) return best;
        for (int i = quiet; i < n; ++i) {
            Undo u;
            const int kind = make(side, list[i].from, list[i].to, rights, u);
            if (kind != moveIllegal) {
                countNode();
                const int32_t v = sign * evaluatePieceSets(sets, fullScratch);
                if (v > best) best = v;
            }
            unmake(u);
            if (best >= beta) break;
        }
        return best;
    }

    // Ordering only: the transposition move, captures by victim and attacker, killers, history.
    void orderMoves(Move* list, int n, int ply, int ttFrom, int ttTo) {
        static constexpr int32_t victimValue[6] = {100, 500, 300, 300, 900, 2000};
        for (int i = 0; i < n; ++i) {
            Move& m = list[i];
            const char victim = b[m.to];
            const int vs = t.sideOf[static_cast<unsigned char>(victim)];
            const uint16_t packed = static_cast<uint16_t>(m.from << 8 | m.to);
            if (m.from == ttFrom && m.to == ttTo) {
                m.order = 1 << 30;
            } else if (vs != 0) {
                m.order = (1 << 24) + victimValue[pieceIndex(victim)] * 16 - pieceIndex(b[m.from]);
            } else if ((b[m.from] == 'p' && m.to <= 7) || (b[m.from] == 'P' && m.to >= 56)) {
                m.order = (1 << 23);
            } else if (packed == killers[ply][0]) {
                m.order = (1 << 22);
            } else if (packed == killers[ply][1]) {
                m.order = (1 << 22) - 1;
            } else {
                m.order = static_cast<int32_t>(std::min<uint32_t>(history[m.from][m.to], (1 << 21)));
            }
        }
    }

    static void pickNext(Move* list, int i, int n) {
        int best = i;
        for (int j = i + 1; j < n; ++j)
            if (list[j].order > list[best].order) best = j;
        if (best != i) std::swap(list[i], list[best]);
    }

    // The full-width minimax value of the position with side to move, relative to side, for
    // the given remaining depth (at least 1: the children are then evaluated). Fail-soft
    // alpha-beta: a result inside (alpha, beta) is that value exactly, one at or below alpha
    // an upper bound of it, one at or above beta a lower bound.
    int32_t minimaxReply(int side, const CastleRights& rights, int depth, int32_t alpha, int32_t beta, int ply) {
        if (aborted) return 0;
        if (depth <= 1) return frontier(side, rights, beta, ply);
        const int other = side == white ? black : white;
        const uint64_t key = hash ^ (side == black ? t.blackToMove : 0) ^ t.rightsKey[rightsIndex(rights)];
        TtEntry* entry = nullptr;
        int ttFrom = -1, ttTo = -1;
        if (tt) {
            entry = &tt[key & ttMask];
            if (entry->key == key && entry->bound != 0) {
                ttFrom = entry->from;
                ttTo = entry->to;
                if (entry->depth == depth) {
                    const int32_t v = entry->value;
                    if (entry->bound == boundExact) return v;
                    if (entry->bound == boundLower && v >= beta) return v;
                    if (entry->bound == boundUpper && v <= alpha) return v;
                }
            }
        }

        Move* list = moves[ply];
        const int n = generate(side, rights.kingsideAllowed(side), rights.queensideAllowed(side), list);
        orderMoves(list, n, ply, ttFrom, ttTo);

        const int32_t originalAlpha = alpha;
        int32_t best = -scoreBound;
        int bestFrom = 0, bestTo = 0;
        for (int i = 0; i < n; ++i) {
            pickNext(list, i, n);
            const Move m = list[i];
            Undo u;
            const int kind = make(side, m.from, m.to, rights, u);
            if (kind == moveIllegal) {
                unmake(u);
                continue;
            }
            countNode();
            CastleRights next = rights;
            adjustRightsByKind(next, kind, side);
            if (isRook(b[m.to])) {
                if (m.from % 8 == 7) next.kingside[side] = 0;
                else if (m.from % 8 == 0) next.queenside[side] = 0;
            }
            for (int s = white; s <= black; ++s)
                if (next.kingside[s] == 0 && next.queenside[s] == 0) next.canCastle[s] = 0;
            const int32_t v = -minimaxReply(other, next, depth - 1, -beta, -std::max(alpha, best), ply + 1);
            unmake(u);
            if (aborted) return 0;
            if (v > best) {
                best = v;
                bestFrom = m.from;
                bestTo = m.to;
                if (best >= beta) {
                    if (t.emptyOrMarker[static_cast<unsigned char>(b[m.to])]) {
                        const uint16_t packed = static_cast<uint16_t>(m.from << 8 | m.to);
                        if (killers[ply][0] != packed) {
                            killers[ply][1] = killers[ply][0];
                            killers[ply][0] = packed;
                        }
                        history[m.from][m.to] += static_cast<uint32_t>(depth * depth);
                    }
                    break;
                }
            }
        }

        if (entry) {
            entry->key = key;
            entry->value = static_cast<int16_t>(best);
            entry->depth = static_cast<uint8_t>(depth);
            entry->bound = best <= originalAlpha ? boundUpper : best >= beta ? boundLower : boundExact;
            entry->from = static_cast<uint8_t>(bestFrom);
            entry->to = static_cast<uint8_t>(bestTo);
        }
        return best;
    }
};

// The transposition table outlives a search: its entries are true of their position, rights
// and depth whatever the root was. A search borrows it, or makes its own when it is lent out.
// The table is allocated with the program, not by a search, so a search stopped at once never
// waits for it; calloc hands out its zeroed pages as they are first touched. Its size changes
// the cost of a search, never its result: an entry is used only for its own position, rights
// and depth, and one lost to a collision is searched again. Over 20 positions of random games
// at the deepest level, 2^16 entries (1 MiB) search 0.5 % more nodes than 2^20 (16 MiB, every
// page of which the first deep search touches), and no more time.
struct FreeTable {
    void operator()(TtEntry* p) const { std::free(p); }
};
using TablePtr = std::unique_ptr<TtEntry, FreeTable>;
constexpr size_t defaultTableEntries = size_t{1} << 16;
TtEntry* allocateTable(size_t entries) { return static_cast<TtEntry*>(std::calloc(entries, sizeof(TtEntry))); }

// Never destroyed: a search still running while the program exits may hand its table back.
struct TablePool {
    std::mutex mutex;
    size_t entries = defaultTableEntries;  // a power of two
    TablePtr spare{allocateTable(defaultTableEntries)};
};
TablePool& tablePool() {
    static TablePool* pool = new TablePool;
    return *pool;
}
[[maybe_unused]] const bool tablePoolReady = (tablePool(), true);

struct RootEntry {
    RootMove move;
    CastleRights replyRights;
    int kind = 0;
    int32_t value = 0;  // relative to the root side; exact when exact is true
    bool exact = false;
};

}  // namespace

CastleRights rightsFromGame() { return castleRightsOf(gameState); }

RootResult searchRoot(const SearchSetup& setup, const std::atomic<bool>* stop, std::atomic<int32_t>* nodes) {
    RootResult result;
    const int side = setup.side == black ? black : white;
    result.best = side == white ? -scoreBound : scoreBound;
    const int other = side == white ? black : white;
    const int level = std::clamp<int>(setup.level, 0, 4);

    // Only the value 1 enables anything, so the rights are kept as 0 or 1.
    CastleRights rights;
    for (int s = white; s <= black; ++s) {
        rights.canCastle[s] = normalized(setup.rights.canCastle[s]);
        rights.kingside[s] = normalized(setup.rights.kingside[s]);
        rights.queenside[s] = normalized(setup.rights.queenside[s]);
    }

    auto engine = std::make_unique<Engine>();
    TablePtr table;
    size_t tableEntries = 0;
    engine->stop = stop;
    engine->nodesOut = nodes;
    engine->load(setup.board);

    // The root moves in generation order: origin square, then destination square.
    std::vector<RootEntry> root;
    for (int q = 0; q < 64; ++q) {
        if (sideOfLetter(setup.board[q]) != side) continue;
        TargetMap scratch;
        const CastlingFlags flags = castlingFlags(static_cast<int16_t>(side), q, setup.board, rights, scratch);
        TargetMap map{};
        generateTargets(static_cast<int16_t>(side), q, setup.board, map, flags.kingside, flags.queenside);
        for (int t = 0; t < 64; ++t) {
            if (map[t] != 1) continue;
            Undo u;
            const int kind = engine->make(side, q, t, rights, u);
            engine->unmake(u);
            if (kind == moveIllegal) continue;
            RootEntry e;
            e.move.from = static_cast<int16_t>(q);
            e.move.to = static_cast<int16_t>(t);
            e.kind = kind;
            e.replyRights = rights;
            adjustRightsByKind(e.replyRights, kind, side);
            root.push_back(e);
            engine->countNode();
        }
    }
    for (const RootEntry& e : root) result.legalMoves.push_back(e.move);

    if (level > 0 && !root.empty()) {
        const int depth = setup.replyDepth > 0 ? std::min<int>(setup.replyDepth, maxSearchReplyDepth)
                                               : std::max(searchDepthTable[level] - 1, 1);
        if (depth >= 3) {
            {
                std::lock_guard<std::mutex> lock(tablePool().mutex);
                table = std::move(tablePool().spare);
                tableEntries = tablePool().entries;
            }
            if (!table) table.reset(allocateTable(tableEntries));  // only when two searches run at once
            engine->tt = table.get();
            engine->ttMask = table ? tableEntries - 1 : 0;
        }
        std::vector<int> order(root.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);

        // Iterative deepening: the shallower passes only fill the table and order the root.
        for (int d = depth >= 3 ? 1 : depth; d <= depth; ++d) {
            int32_t best = -infinity;
            for (int i : order) {
                RootEntry& e = root[i];
                Undo u;
                engine->make(side, e.move.from, e.move.to, rights, u);
                // Window (best - 1, infinity): a value at least the best so far comes back exact.
                const int32_t floor = best == -infinity || setup.scoreEveryMove ? -infinity : best - 1;
                const int32_t v = -engine->minimaxReply(other, e.replyRights, d, -infinity, -floor, 1);
                engine->unmake(u);
                if (engine->aborted) break;
                e.value = v;
                e.exact = v > floor;
                if (v > best) best = v;
            }
            if (engine->aborted) break;
            result.best = side == white ? best : -best;
            std::stable_sort(order.begin(), order.end(),
                             [&root](int a, int b) { return root[a].value > root[b].value; });
            if (d == depth) {
                if (setup.scoreEveryMove)
                    for (size_t i = 0; i < root.size(); ++i)
                        result.legalMoves[i].score = side == white ? root[i].value : -root[i].value;
                for (const RootEntry& e : root) {
                    if (e.exact && e.value == best) {
                        RootMove m = e.move;
                        m.score = side == white ? e.value : -e.value;
                        result.candidates.push_back(m);
                    }
                }
            }
        }
    }
    engine->flushNodes();
    if (table) {
        std::lock_guard<std::mutex> lock(tablePool().mutex);
        // A table of a size since changed is dropped.
        if (!tablePool().spare && tableEntries == tablePool().entries) tablePool().spare = std::move(table);
    }
    if (engine->aborted) {
        result.stopped = true;
        result.candidates.clear();
    }
    return result;
}

void clearSearchTable() {
    std::lock_guard<std::mutex> lock(tablePool().mutex);
    if (tablePool().spare)
        std::memset(static_cast<void*>(tablePool().spare.get()), 0, tablePool().entries * sizeof(TtEntry));
}

void setSearchTableEntries(size_t entries) {
    size_t powerOfTwo = 1;
    while (powerOfTwo * 2 <= entries) powerOfTwo *= 2;
    std::lock_guard<std::mutex> lock(tablePool().mutex);
    tablePool().entries = powerOfTwo;
    tablePool().spare.reset(allocateTable(powerOfTwo));
}

RootMove chooseRootMove(const RootResult& result, int16_t level) {
    RootMove chosen;
    const int n = static_cast<int>(result.candidates.size());
    const int pick = randomChoice(n);
    if (n > 0) chosen = result.candidates[static_cast<size_t>(pick)];
    if (level == 0) {
        const int count = static_cast<int>(result.legalMoves.size());
        const int any = randomChoice(count);
        chosen = count > 0 ? result.legalMoves[static_cast<size_t>(any)] : RootMove{};
    }
    return chosen;
}
