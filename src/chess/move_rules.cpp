#include "chess/move_rules.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "assets/sound_ids.h"
#include "chess/movegen.h"

namespace {
bool isPawn(char letter) { return letter == 'p' || letter == 'P'; }
bool isRook(char letter) { return letter == 'r' || letter == 'R'; }
bool isKing(char letter) { return letter == 'k' || letter == 'K'; }

// Hands the turn over once the move, promotion included, is complete.
GameEnd passTurn(RulesState& state, MoveText& text) {
    state.sideToMove = otherSide(state.sideToMove);
    const GameEnd end = judgeGameEnd(state);
    appendMoveText(text, end.text);
    return end;
}
}  // namespace

MoveResult playRulesMove(const RulesState& state, int from, int to, PromotionChoice promotion) {
    MoveResult r;
    r.after = state;
    if (from < 0 || from > 63 || to < 0 || to > 63) return r;
    r.inRange = true;
    RulesState& s = r.after;
    CastleRights& rights = s.rights;
    const int16_t mover = state.sideToMove;

    if (mover == sideWhite) {
        ++s.moveNumber;
        std::snprintf(r.prefix, sizeof r.prefix, "\n%3d. ", s.moveNumber);
    } else {
        std::strcpy(r.prefix, " ");
    }

    // The move is made on a copy, so a move into check can be taken back whole.
    Position work = state.board;
    r.moverWasInCheck = isKingAttacked(mover, work);
    MoveKind kind = moveOrdinary;

    // What stands on the target is taken (markers are not pieces).
    char captured = isEmptyOrMarker(work[to]) ? '\0' : work[to];

    // En passant: the pawn that skipped the marker goes.
    if (isPawn(work[from]) && work[to] == 'E' && to + 8 <= 63) {
        captured = work[to + 8];
        work[to + 8] = ' ';
        kind = moveEnPassant;
    } else if (isPawn(work[from]) && work[to] == 'e' && to - 8 >= 0) {
        captured = work[to - 8];
        work[to - 8] = ' ';
        kind = moveEnPassant;
    }

    // Castling rights lost by a rook leaving, or being taken on, its file.
    if (isRook(work[from])) {
        if (fileOf(from) == 7) rights.kingside[mover] = 0;
        if (fileOf(from) == 0) rights.queenside[mover] = 0;
    }
    if (isRook(work[to])) {
        if (fileOf(to) == 7) rights.kingside[otherSide(mover)] = 0;
        if (fileOf(to) == 0) rights.queenside[otherSide(mover)] = 0;
    }

    // The notation is judged on the position before the piece moves.
    writeMoveNotation(mover, work, from, to, r.text);

    // The piece glides from square centre to square centre.
    work[to] = work[from];
    work[from] = ' ';
    r.glide = {pieceLetterIndex(work[to]), static_cast<int16_t>(from), static_cast<int16_t>(to)};

    // Castling moves the rook too.
    if (rights.canCastle[mover] == 1 && isKing(work[to])) {
        if (fileOf(to) == 6 && rights.kingside[mover] == 1) {
            work[to - 1] = work[to + 1];
            work[to + 1] = ' ';
            r.marks[to - 1] = 2;
            r.marks[to + 1] = 2;
            rights.kingside[mover] = 0;
            std::strcpy(r.text, "O-O");
            kind = moveCastling;
        }
        if (fileOf(to) == 2 && rights.queenside[mover] == 1) {
            work[to + 1] = work[to - 2];
            work[to - 2] = ' ';
            r.marks[to + 1] = 2;
            r.marks[to - 2] = 2;
            rights.queenside[mover] = 0;
            std::strcpy(r.text, "O-O-O");
            kind = moveCastling;
        }
        rights.canCastle[mover] = 0;
    }

    // Markers live for one move only.
    for (auto& letter : work)
        if (isMarker(letter)) letter = ' ';
    if (work[to] == 'p' && to >= 32 && to <= 39 && from >= 48 && from <= 55) work[to + 8] = 'e';
    if (work[to] == 'P' && to >= 24 && to <= 31 && from >= 8 && from <= 15) work[to - 8] = 'E';

    // Promotion: the computer always takes a queen, an engine names its piece, a human chooses
    // when the glide ends.
    if ((work[to] == 'p' && to <= 7) || (work[to] == 'P' && to >= 56)) {
        kind = movePromotion;
        if (promotion != PromotionChoice::Ask) {
            const char letter = "?QRNB"[static_cast<int>(promotion)];
            work[to] = work[to] == 'p' ? static_cast<char>(letter | 0x20) : letter;
            const char suffix[3] = {'=', letter, '\0'};
            appendMoveText(r.text, suffix);
        } else {
            r.promotionSquare = static_cast<int16_t>(to);
            appendMoveText(r.text, "=");
        }
    }

    // The move's memory for the repetition rule and its marks on the board.
    s.lastTo = static_cast<int16_t>(to);
    s.lastPiece = work[to];
    s.lastFrom = static_cast<int16_t>(from);
    r.marks[to] = 2;
    r.marks[from] = 2;

    // A move that leaves the own king attacked is taken back; the sound says why.
    if (isKingAttacked(mover, work)) {
        r.soundBase = r.moverWasInCheck ? soundStillCheck : soundPutsYouInCheck;
        const RulesState tried = s;
        s = state;
        s.lastTo = tried.lastTo;
        s.lastPiece = tried.lastPiece;
        s.lastFrom = tried.lastFrom;
        return r;
    }

    // The move stands.
    r.kind = kind;
    r.captured = captured;
    r.soundBase = captured ? soundCapturedPiece : soundMovePiece;
    s.board = work;
    if (r.promotionSquare >= 0) {
        r.outcome = MoveOutcome::AwaitingPromotion;
    } else {
        r.end = passTurn(s, r.text);
        r.outcome = MoveOutcome::Finished;
    }
    return r;
}

PromotionChoice promotionChoiceOf(int16_t option) {
    switch (option) {
    case 1: return PromotionChoice::Rook;
    case 2: return PromotionChoice::Knight;
    case 3: return PromotionChoice::Bishop;
    default: return PromotionChoice::Queen;
    }
}

bool completeRulesPromotion(RulesState& state, int square, int16_t option, MoveText& text, GameEnd& end) {
    if (option < 1 || option > 4) return false;
    const char letter = (state.sideToMove == sideWhite ? "prnbqk" : "PRNBQK")[option];
    if (square >= 0 && square <= 63) state.board[square] = letter;
    const char suffix[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(letter))), '\0'};
    appendMoveText(text, suffix);
    end = passTurn(state, text);
    return true;
}

GameEnd judgeGameEnd(RulesState& state) {
    GameEnd end;
    const int16_t side = state.sideToMove;
    const Position& position = state.board;

    state.inCheck[1] = state.inCheck[2] = 0;
    if (isKingAttacked(side, position)) {
        if (hasLegalMove(side, position)) {
            end.checkSound = true;
            appendMoveText(end.text, "+");
            state.inCheck[side] = 1;
        } else if (side == sideWhite) {
            end.blackWinsSound = true;
            appendMoveText(end.text, "# 0-1\n\n\n");
            state.gameOver = 1;
            state.gameResult = 1;
        } else {
            end.whiteWinsSound = true;
            appendMoveText(end.text, "# 1-0\n\n\n");
            state.gameOver = 1;
            state.gameResult = 0;
        }
    }

    bool draw = false;
    if (state.gameOver == 0 && !hasLegalMove(side, position)) draw = true;  // stalemate
    if (state.gameOver == 0) {
        int occupied = 0;
        for (char letter : position)
            if (letter != ' ') ++occupied;
        if (occupied == 2) draw = true;  // bare kings

        RepetitionHistory& h = state.history;
        std::memmove(h.piece, h.piece + 1, 9);
        std::memmove(h.from, h.from + 1, 9 * sizeof h.from[0]);
        std::memmove(h.to, h.to + 1, 9 * sizeof h.to[0]);
        h.piece[9] = state.lastPiece;
        h.from[9] = state.lastFrom;
        h.to[9] = state.lastTo;

        // Each side moved one piece back and forth over the same squares, period four.
        auto sameEveryOther = [](const char* p, int start) {
            return p[start] == p[start + 2] && p[start] == p[start + 4] && p[start] == p[start + 6] &&
                   p[start] == p[start + 8];
        };
        auto periodFour = [](const int16_t* s) {
            return s[0] == s[4] && s[4] == s[8] && s[1] == s[5] && s[5] == s[9] && s[2] == s[6] && s[3] == s[7];
        };
        if (h.piece[0] != '\0' && sameEveryOther(h.piece, 0) && sameEveryOther(h.piece, 1) && periodFour(h.to) &&
            periodFour(h.from))
            draw = true;
    }

    if (draw) {
        end.drawSound = true;
        appendMoveText(end.text, " 1/2-1/2\n\n\n");
        state.gameOver = 1;
        state.gameResult = 2;
    }
    return end;
}
