/*
 * Converts positions between FEN text and a RulesState, in both directions. The board stores White
 * in lower case and Black in upper case, with square 0 at a8 and square 63 at h1, so FEN's rank
 * order is the board's own order and only the letter case is swapped. Reading places the pieces
 * first, because the castling and en passant fields are then checked against them. The en passant
 * square has no field of its own: it is a marker on the board, set when reading and found again
 * when writing.
 */
#include "chess/fen.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "chess/movegen.h"
#include "chess/position.h"

namespace {
// Our letters and FEN's are the same pieces with the cases swapped.
char swapCase(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

// Fills the board from a8 onwards. The blanks written first let a digit simply move file along: in
// "4P3" the 4 skips to file 4, the pawn lands there, and the 3 brings file to 8. On failure the
// board is left partly filled.
bool readPlacement(const std::string& field, Position& board, std::string& error) {
    board.fill(' ');
    int row = 0;
    int file = 0;
    for (char c : field) {
        if (c == '/') {
            if (file != 8) {
                error = "rank " + std::to_string(8 - row) + " is not 8 squares";
                return false;
            }
            if (++row > 7) {
                error = "more than 8 ranks";
                return false;
            }
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else if (std::string_view("PRNBQKprnbqk").find(c) != std::string_view::npos) {
            // A ninth piece would land on the next row, or on index 64 after the last one, so it
            // is not stored; the width check below then refuses the rank.
            if (file < 8) board[row * 8 + file] = swapCase(c);
            ++file;
        } else {
            error = std::string("'") + c + "' is not a piece";
            return false;
        }
        if (file > 8) {
            error = "rank " + std::to_string(8 - row) + " is not 8 squares";
            return false;
        }
    }
    // No slash follows the last rank, so its width is checked here together with the number of
    // ranks.
    if (row != 7 || file != 8) {
        error = row != 7 ? "not 8 ranks" : "rank 1 is not 8 squares";
        return false;
    }
    return true;
}

// A decimal count of at most four digits, so it fits the game's 16-bit move number.
bool readCount(const std::string& field, int& value) {
    // After a false return value may hold the digits read before the bad character, so it counts
    // only on true.
    if (field.empty() || field.size() > 4) return false;
    value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// A right the pieces cannot have (its king or rook not at home) is dropped and named in
// mended: other programs write such positions, and the game is the same without it.
bool readRights(const std::string& field, const Position& board, CastleRights& rights, std::string& error,
                std::string& mended) {
    rights = CastleRights{};
    if (field == "-") return true;
    for (char c : field) {
        const int side = (c == 'K' || c == 'Q') ? sideWhite : (c == 'k' || c == 'q') ? sideBlack : 0;
        // Differing first and last positions mean the letter occurs twice, which is refused like
        // an unknown letter.
        if (side == 0 || field.find(c) != field.rfind(c)) {
            error = "castling rights \"" + field + "\" are not a set of KQkq";
            return false;
        }
        const bool kingside = c == 'K' || c == 'k';
        const int home = side == sideWhite ? 60 : 4;  // e1, e8
        // For White this gives 60 + 3 = 63 (h1) or 60 - 4 = 56 (a1); for Black 7 (h8) or 0 (a8).
        const int corner = home + (kingside ? 3 : -4);
        const char king = side == sideWhite ? 'k' : 'K';
        const char rook = side == sideWhite ? 'r' : 'R';
        if (board[home] != king || board[corner] != rook) {
            mended += std::string(mended.empty() ? "" : "; ") + "castling right " + c +
                      " dropped: the king and rook are not on their squares";
            continue;
        }
        // Either surviving right sets the king's flag: with "KQ" and no rook on a1, Q is dropped
        // and K still leaves White able to castle kingside.
        rights.canCastle[side] = 1;
        (kingside ? rights.kingside : rights.queenside)[side] = 1;
    }
    return true;
}

// The en passant square is the one a pawn of the side that just moved skipped: empty, with
// that pawn in front of it and its starting square empty behind.
bool readPassant(const std::string& field, int16_t sideToMove, Position& board, std::string& error) {
    if (field == "-") return true;
    const bool named = field.size() == 2 && field[0] >= 'a' && field[0] <= 'h' && field[1] >= '1' && field[1] <= '8';
    if (!named) {
        error = "en passant square \"" + field + "\" is not a square";
        return false;
    }
    // For e3 this is (8 - 3) * 8 + 4 = 44; the pawn must then stand on 36 (e4), with 52 (e2)
    // empty.
    const int square = (8 - (field[1] - '0')) * 8 + (field[0] - 'a');
    // White just moved: the skipped square is on rank 3, the pawn on rank 4.
    const bool whiteMoved = sideToMove == sideBlack;
    const char rank = whiteMoved ? '3' : '6';
    const int ahead = whiteMoved ? square - 8 : square + 8;
    const int behind = whiteMoved ? square + 8 : square - 8;
    const char pawn = whiteMoved ? 'p' : 'P';
    // The rank is compared first: on rank 3 or 6 both neighbours lie on the board, while a square
    // such as e1 would give a behind of 68.
    if (field[1] != rank || board[square] != ' ' || board[behind] != ' ' || board[ahead] != pawn) {
        error = "no double step can have left en passant square " + field;
        return false;
    }
    // The marker's case tells whose pawn made the double step, as with the pieces.
    board[square] = whiteMoved ? 'e' : 'E';
    return true;
}
}  // namespace

// Everything is parsed into a local state, so on failure state and mendedOut keep their old values
// and only error is set.
bool readFen(const std::string& fen, RulesState& state, std::string& error, std::string* mendedOut) {
    std::string mended;
    std::istringstream in(fen);
    std::vector<std::string> fields;
    // Extraction splits on runs of whitespace, so extra spaces do no harm and no field is empty.
    for (std::string field; in >> field;) fields.push_back(field);
    if (fields.size() != 6) {
        error = "a FEN has 6 fields, this has " + std::to_string(fields.size());
        return false;
    }
    RulesState s;
    if (!readPlacement(fields[0], s.board, error)) return false;

    int kings[3] = {};
    for (int square = 0; square < 64; ++square) {
        const char c = s.board[square];
        if (c == 'k') ++kings[sideWhite];
        if (c == 'K') ++kings[sideBlack];
        if ((c == 'p' || c == 'P') && (square < 8 || square >= 56)) {
            error = "a pawn on the first or last rank";
            return false;
        }
    }
    if (kings[sideWhite] != 1 || kings[sideBlack] != 1) {
        error = "each side needs exactly one king";
        return false;
    }

    if (fields[1] != "w" && fields[1] != "b") {
        error = "side to move \"" + fields[1] + "\" is neither w nor b";
        return false;
    }
    s.sideToMove = fields[1] == "w" ? sideWhite : sideBlack;
    if (!readRights(fields[2], s.board, s.rights, error, mended)) return false;
    if (!readPassant(fields[3], s.sideToMove, s.board, error)) return false;

    // The half-move clock is checked but not stored; fenOf writes 0 in its place.
    int halfMoves = 0;
    int fullMove = 0;
    if (!readCount(fields[4], halfMoves)) {
        error = "half-move clock \"" + fields[4] + "\" is not a count";
        return false;
    }
    if (!readCount(fields[5], fullMove)) {
        error = "move number \"" + fields[5] + "\" is not 0..9999";
        return false;
    }
    // Puzzle collections number the position 0; its next move is the first.
    if (fullMove == 0) fullMove = 1;
    if (isKingAttacked(otherSide(s.sideToMove), s.board)) {
        error = "the side not to move is in check";
        return false;
    }
    // The game numbers its moves by White's last one.
    s.moveNumber = static_cast<int16_t>(s.sideToMove == sideWhite ? fullMove - 1 : fullMove);
    // Only the side to move can be in check here, the other case having just been refused.
    if (isKingAttacked(s.sideToMove, s.board)) s.inCheck[s.sideToMove] = 1;
    state = s;
    if (mendedOut) *mendedOut = mended;
    return true;
}

std::string fenOf(const RulesState& state) {
    const Position& board = state.board;
    std::string fen;
    std::string passant = "-";
    for (int row = 0; row < 8; ++row) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const int square = row * 8 + file;
            const char c = board[square];
            if (isEmptyOrMarker(c)) {
                // A marker square still counts towards the run of empty squares; its name is kept
                // for the fourth field.
                if (isMarker(c)) passant = {fileLetter(square), rankDigit(square)};
                ++empty;
                continue;
            }
            if (empty) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += swapCase(c);
        }
        if (empty) fen += static_cast<char>('0' + empty);
        if (row < 7) fen += '/';
    }
    const bool whiteToMove = state.sideToMove != sideBlack;
    fen += whiteToMove ? " w " : " b ";

    // A right is written only with its king and rook at home, so the FEN always reads back.
    std::string rights;
    // The same squares as in readRights, so no right written here is dropped on reading. The calls
    // below give the order KQkq.
    auto add = [&](int side, bool kingside, char letter) {
        const int home = side == sideWhite ? 60 : 4;
        const int corner = home + (kingside ? 3 : -4);
        const bool allowed = kingside ? state.rights.kingsideAllowed(side) : state.rights.queensideAllowed(side);
        if (allowed && board[home] == (side == sideWhite ? 'k' : 'K') && board[corner] == (side == sideWhite ? 'r' : 'R'))
            rights += letter;
    };
    add(sideWhite, true, 'K');
    add(sideWhite, false, 'Q');
    add(sideBlack, true, 'k');
    add(sideBlack, false, 'q');
    fen += rights.empty() ? "-" : rights;
    fen += " " + passant + " 0 ";
    // Undoes the shift made by readFen: move 12 is stored as 11 with White to move and as 12 with
    // Black to move, and both are written as 12. Anything below 1 becomes 1.
    const int next = whiteToMove ? state.moveNumber + 1 : state.moveNumber;
    fen += std::to_string(next < 1 ? 1 : next);
    return fen;
}

RulesState standardStartState() {
    RulesState state;
    state.board = initialPosition();
    for (int side = sideWhite; side <= sideBlack; ++side)
        state.rights.canCastle[side] = state.rights.kingside[side] = state.rights.queenside[side] = 1;
    return state;
}
