/*
 * Converts the game record to and from the plain value the rules work on, and makes and unmakes
 * single moves in place on a board. applySearchMove saves each square's old letter in undo before
 * overwriting it, and returns one MoveKind. undoSearchMove puts those letters back, which a caller
 * keeping its board needs after moveIllegal too, since an illegal move stays applied.
 */
#include "chess/make_move.h"

#include <cstring>

#include "records/game_state.h"
#include "chess/castle_rights.h"
#include "chess/movegen.h"

namespace {
bool isPawn(char letter) { return letter == 'p' || letter == 'P'; }
bool isRook(char letter) { return letter == 'r' || letter == 'R'; }
bool isKing(char letter) { return letter == 'k' || letter == 'K'; }
}  // namespace

RulesState rulesStateOf(const GameState& g) {
    RulesState s;
    s.board = g.board;
    s.sideToMove = g.sideToMove;
    s.rights = castleRightsOf(g);
    s.moveNumber = g.moveNumber;
    // The sizes come from the destination, here and in storeRulesState, so the arrays of both
    // records must keep the same length and element type.
    std::memcpy(s.inCheck, g.inCheck, sizeof s.inCheck);
    s.gameOver = g.gameOver;
    s.gameResult = g.gameResult;
    s.lastPiece = g.lastPiece;
    s.lastFrom = g.lastFrom;
    s.lastTo = g.lastTo;
    std::memcpy(s.history.piece, g.historyPiece, sizeof s.history.piece);
    std::memcpy(s.history.from, g.historyFrom, sizeof s.history.from);
    std::memcpy(s.history.to, g.historyTo, sizeof s.history.to);
    return s;
}

// Mirrors rulesStateOf: a rules field that must survive a move needs a line in both. Fields of g
// not named here keep their values.
void storeRulesState(const RulesState& s, GameState& g) {
    g.board = s.board;
    g.sideToMove = s.sideToMove;
    storeCastleRights(s.rights, g);
    g.moveNumber = s.moveNumber;
    std::memcpy(g.inCheck, s.inCheck, sizeof g.inCheck);
    g.gameOver = s.gameOver;
    g.gameResult = s.gameResult;
    g.lastPiece = s.lastPiece;
    g.lastFrom = s.lastFrom;
    g.lastTo = s.lastTo;
    std::memcpy(g.historyPiece, s.history.piece, sizeof g.historyPiece);
    std::memcpy(g.historyFrom, s.history.from, sizeof g.historyFrom);
    std::memcpy(g.historyTo, s.history.to, sizeof g.historyTo);
}

// Later tests overwrite kind, so the last match wins and moveIllegal beats them all. The rights
// come by value: a lost one shows only in the kind returned.
MoveKind applySearchMove(int16_t side, Position& p, int from, int to, MoveUndo& undo, int16_t whiteCanCastle,
                         int16_t whiteKingside, int16_t whiteQueenside, int16_t blackCanCastle,
                         int16_t blackKingside, int16_t blackQueenside) {
    const int16_t canCastle = side == sideWhite ? whiteCanCastle : blackCanCastle;
    const int16_t kingside = side == sideWhite ? whiteKingside : blackKingside;
    const int16_t queenside = side == sideWhite ? whiteQueenside : blackQueenside;
    auto record = [&](int slot, int square) {
        undo.squares[slot] = static_cast<int16_t>(square);
        undo.letters[slot] = static_cast<uint8_t>(p[square]);
    };

    // Nothing recorded yet.
    for (int slot = 0; slot < 4; ++slot) {
        // -1 marks an unused slot because 0 is a real square, a8.
        undo.squares[slot] = -1;
        undo.letters[slot] = 255;
    }
    MoveKind kind = moveOrdinary;

    // En passant.
    if (isPawn(p[from]) && p[to] == 'E' && to + 8 <= 63) {
        // White's pawns move towards lower numbers, so the victim stands 8 above the marker: e5
        // (28) takes on d6 (19) and removes the pawn on d5 (27). This must come before the mover
        // overwrites the marker.
        record(1, to + 8);
        p[to + 8] = ' ';
        kind = moveEnPassant;
    } else if (isPawn(p[from]) && p[to] == 'e' && to - 8 >= 0) {
        record(1, to - 8);
        p[to - 8] = ' ';
        kind = moveEnPassant;
    }

    // A rook taken on its home file.
    if (p[to] == 'r') {
        // Lower case is White's, so the letter taken picks whose rights are tested, whichever side
        // moves.
        if (fileOf(to) == 7 && whiteKingside == 1) kind = moveWhiteKingsideRookTaken;
        else if (fileOf(to) == 0 && whiteQueenside == 1) kind = moveWhiteQueensideRookTaken;
    } else if (p[to] == 'R') {
        if (fileOf(to) == 7 && blackKingside == 1) kind = moveBlackKingsideRookTaken;
        else if (fileOf(to) == 0 && blackQueenside == 1) kind = moveBlackQueensideRookTaken;
    }

    // The piece itself.
    record(0, from);
    record(2, to);
    p[to] = p[from];
    p[from] = ' ';

    // Castling, or the king giving up its right to castle.
    if (canCastle == 1 && isKing(p[to])) {
        // For White's e1 to g1, to is 62: the rook goes from 63 to 61, and slot 3 keeps what stood
        // on 61.
        if (fileOf(to) == 6 && kingside == 1) {
            record(1, to + 1);
            record(3, to - 1);
            p[to - 1] = p[to + 1];
            p[to + 1] = ' ';
            kind = moveCastling;
        } else if (fileOf(to) == 2 && queenside == 1) {
            record(1, to - 2);
            record(3, to + 1);
            p[to + 1] = p[to - 2];
            p[to - 2] = ' ';
            kind = moveCastling;
        } else {
            kind = moveKingLostCastling;
        }
    }

    // A rook leaving its home file.
    if (isRook(p[to])) {
        if (fileOf(from) == 7 && kingside == 1) kind = moveRookLeftKingside;
        else if (fileOf(from) == 0 && queenside == 1) kind = moveRookLeftQueenside;
    }

    // Promotion, always to a queen.
    if (p[to] == 'p' && to <= 7) {
        // Slot 0 already holds the pawn's letter, so the undo brings back a pawn and not the
        // queen.
        p[to] = 'q';
        kind = movePromotion;
    } else if (p[to] == 'P' && to >= 56) {
        p[to] = 'Q';
        kind = movePromotion;
    }

    // A move that leaves the own king attacked is illegal (the caller takes it back).
    if (isKingAttacked(side, p)) kind = moveIllegal;
    return kind;
}

// An ordinary move restores just its origin and destination, as slots 1 and 3 are still -1.
void undoSearchMove(Position& position, const MoveUndo& undo) {
    static constexpr int order[4] = {0, 2, 1, 3};
    for (int slot : order)
        if (undo.squares[slot] >= 0) position[undo.squares[slot]] = static_cast<char>(undo.letters[slot]);
}
