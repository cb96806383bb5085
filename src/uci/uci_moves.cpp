/*
 * Turns protocol moves into steps of the game's rules and back. Generated targets are only
 * proposals; playRulesMove decides which of them stand. playUciMove looks a move up in
 * acceptedMoves before playing it, while the castling test is a separate filter that acceptedMoves
 * does not apply.
 */
#include "uci/uci_moves.h"

#include "chess/movegen.h"
#include "chess/position.h"

// Lowercase letters are White and move towards square 0, so White's last row is 0 to 7 and Black's
// is 56 to 63.
bool promotes(const Position& board, int from, int to) {
    return (board[from] == 'p' && to <= 7) || (board[from] == 'P' && to >= 56);
}

std::vector<UciMove> acceptedMoves(const RulesState& state) {
    std::vector<UciMove> moves;
    const int16_t side = state.sideToMove;
    for (int from = 0; from < 64; ++from) {
        if (sideOfLetter(state.board[from]) != side) continue;
        TargetMap scratch;
        const CastlingFlags flags = castlingFlags(side, from, state.board, state.rights, scratch);
        TargetMap map{};
        generateTargets(side, from, state.board, map, flags.kingside, flags.queenside);
        for (int to = 0; to < 64; ++to) {
            if (map[to] != 1) continue;
            // Tried on the rules without changing state. Naming the queen up front keeps a
            // promotion from coming back as AwaitingPromotion.
            const MoveResult r = playRulesMove(state, from, to, PromotionChoice::Queen);
            if (r.outcome != MoveOutcome::Rejected)
                moves.push_back({static_cast<int16_t>(from), static_cast<int16_t>(to), 0});
        }
    }
    return moves;
}

bool castlesPastPawnGuard(const RulesState& state, int from, int to) {
    const int16_t side = state.sideToMove;
    const char king = side == sideWhite ? 'k' : 'K';
    if (state.board[from] != king || (to - from != 2 && from - to != 2)) return false;
    const char enemyPawn = side == sideWhite ? 'P' : 'p';
    const int step = to > from ? 1 : -1;
    // Covers the king's start, the square it crosses and its destination, hence the end at to +
    // step. For a White king going from 60 to 62, square 61 is hit by a black pawn on 52 or 54.
    for (int crossed = from; crossed != to + step; crossed += step) {
        const int pawnRow = crossed / 8 + (side == sideWhite ? -1 : 1);
        if (pawnRow < 0 || pawnRow > 7) continue;
        for (int df : {-1, 1}) {
            const int file = crossed % 8 + df;
            if (file >= 0 && file < 8 && state.board[pawnRow * 8 + file] == enemyPawn) return true;
        }
    }
    return false;
}

bool parseUciMove(const std::string& text, UciMove& move) { return moveFromText(text, move); }

std::string uciMoveText(const Position& board, int from, int to, int16_t promotion) {
    const int16_t named = promotion >= 1 && promotion <= 4 ? promotion : 4;
    return moveText({static_cast<int16_t>(from), static_cast<int16_t>(to), promotes(board, from, to) ? named : int16_t{0}});
}

bool playUciMove(RulesState& state, const UciMove& move) {
    bool accepted = false;
    // Listed moves carry promotion 0, so only the squares are compared here.
    for (const UciMove& m : acceptedMoves(state))
        if (m.from == move.from && m.to == move.to) accepted = true;
    if (!accepted) return false;
    const bool promotion = promotes(state.board, move.from, move.to);
    // A promotion names its piece; anything else names none.
    if (promotion != (move.promotion != 0)) return false;
    const MoveResult r = playRulesMove(state, move.from, move.to, promotion ? PromotionChoice::Ask : PromotionChoice::Queen);
    RulesState after = r.after;
    if (r.outcome == MoveOutcome::AwaitingPromotion) {
        MoveText text;
        GameEnd end;
        // Only the copy has changed so far, so a refused piece leaves state as it was.
        if (!completeRulesPromotion(after, r.promotionSquare, move.promotion, text, end)) return false;
    }
    state = after;
    return true;
}
