#include "pgn/pgn_move.h"

#include <cstring>

#include "chess/movegen.h"
#include "chess/position.h"

namespace {
constexpr const char* pieceNames[] = {"pawn", "rook", "knight", "bishop", "queen", "king"};
constexpr int anyPiece = -1;

// The kinds of pieceIndex (a piece of the mover, so 5 is its king): 0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen, 5 king; -1 none.
int kindOfLetter(char upper) {
    switch (upper) {
    case 'P': return 0;
    case 'R': return 1;
    case 'N': return 2;
    case 'B': return 3;
    case 'Q': return 4;
    case 'K': return 5;
    default: return -1;
    }
}

// What the text of a move asks for, before the position is consulted.
struct MoveRequest {
    bool castle = false;
    bool queenside = false;
    int kind = 0;        // as kindOfLetter, or anyPiece for long algebraic without a letter
    int fromFile = -1;   // 0..7
    int fromRow = -1;    // 0..7, row 0 is rank 8
    int to = -1;
    int16_t promotion = 0;  // 1..4 rook, knight, bishop, queen
};

bool isFile(char c) { return c >= 'a' && c <= 'h'; }
bool isRank(char c) { return c >= '1' && c <= '8'; }

bool parseMove(std::string_view s, MoveRequest& m) {
    while (!s.empty() && (s.back() == '+' || s.back() == '#' || s.back() == '!' || s.back() == '?')) s.remove_suffix(1);
    // Long algebraic marks en passant with "ep" after the square.
    if (s.size() > 2 && s.substr(s.size() - 2) == "ep" && isRank(s[s.size() - 3])) s.remove_suffix(2);
    if (s == "O-O" || s == "0-0" || s == "O-O-O" || s == "0-0-0") {
        m.castle = true;
        m.queenside = s.size() == 5;
        m.kind = 5;
        return true;
    }
    if (s.empty()) return false;
    const int lettered = kindOfLetter(s.front());
    if (lettered >= 0) {
        m.kind = lettered;
        s.remove_prefix(1);
    }
    // Promotion: the piece last, after "=", "/" or straight after the square, either case.
    if (s.size() >= 3) {
        const char last = s.back();
        const char upper = (last >= 'a' && last <= 'z') ? static_cast<char>(last - 'a' + 'A') : last;
        const int promoted = kindOfLetter(upper);
        const char before = s[s.size() - 2];
        if (promoted >= 1 && promoted <= 4 && (isRank(before) || before == '=' || before == '/')) {
            m.promotion = static_cast<int16_t>(promoted);  // our kinds 1..4 are the promotion options
            s.remove_suffix(1);
            if (s.back() == '=' || s.back() == '/') s.remove_suffix(1);
        }
    }
    // What is left: [file][rank][- x :]file rank.
    if (s.size() < 2 || !isFile(s[s.size() - 2]) || !isRank(s.back())) return false;
    m.to = (8 - (s.back() - '0')) * 8 + (s[s.size() - 2] - 'a');
    s.remove_suffix(2);
    if (!s.empty() && (s.back() == 'x' || s.back() == '-' || s.back() == ':')) s.remove_suffix(1);
    if (!s.empty() && isRank(s.back())) {
        m.fromRow = 8 - (s.back() - '0');
        s.remove_suffix(1);
    }
    if (!s.empty() && isFile(s.back())) {
        m.fromFile = s.back() - 'a';
        s.remove_suffix(1);
    }
    if (!s.empty()) return false;
    // Both origin coordinates without a letter: long algebraic, any piece. Otherwise a pawn
    // moves along its file unless the text names the file it captures from.
    if (lettered < 0 && m.fromFile >= 0 && m.fromRow >= 0) m.kind = anyPiece;
    else if (m.kind == 0 && m.fromFile < 0) m.fromFile = m.to % 8;
    return true;
}

std::string squareText(int square) { return {fileLetter(square), rankDigit(square)}; }

struct Candidate {
    int from = -1;
    MoveResult result;
};
}  // namespace

bool resolvePgnMove(const RulesState& state, std::string_view token, PgnMove& move, RulesState& after,
                    std::string& error, std::vector<int16_t>* candidates) {
    MoveRequest m;
    if (!parseMove(token, m)) {
        error = "not a move";
        return false;
    }
    const int16_t side = state.sideToMove;
    const Position& board = state.board;
    if (m.castle) {
        // The king castles from its home square (the loop below finds it there, or nothing).
        const int home = side == sideWhite ? 60 : 4;
        m.fromFile = 4;
        m.fromRow = home / 8;
        m.to = home + (m.queenside ? -2 : 2);
    }

    Candidate found;
    int count = 0;
    TargetMap scratch{};
    for (int from = 0; from < 64; ++from) {
        if (sideOfLetter(board[from]) != side) continue;
        if (m.kind != anyPiece && pieceIndex(board[from]) != m.kind) continue;
        if ((m.fromFile >= 0 && fileOf(from) != m.fromFile) || (m.fromRow >= 0 && rowOf(from) != m.fromRow)) continue;
        const CastlingFlags flags = castlingFlags(side, from, board, state.rights, scratch);
        TargetMap map{};
        generateTargets(side, from, board, map, flags.kingside, flags.queenside);
        if (map[m.to] != 1) continue;
        // Only the rules core decides whether the move stands.
        MoveResult r = playRulesMove(state, from, m.to, PromotionChoice::Ask);
        if (r.outcome == MoveOutcome::Rejected) continue;
        if (m.castle && r.kind != moveCastling) continue;
        if (++count == 1) found = {from, r};
        if (candidates) candidates->push_back(static_cast<int16_t>(from));
    }

    const std::string what = m.kind == anyPiece ? "piece" : pieceNames[m.kind];
    if (count == 0) {
        if (m.castle) error = std::string("castling ") + (m.queenside ? "queenside" : "kingside") + " is not legal here";
        else if (m.kind == anyPiece) error = "no piece on " + squareText(m.fromRow * 8 + m.fromFile) + " can reach " + squareText(m.to);
        else error = "no " + what + " can reach " + squareText(m.to);
        return false;
    }
    if (count > 1) {
        error = "ambiguous: " + std::to_string(count) + " " + what + "s can reach " + squareText(m.to);
        return false;
    }

    RulesState next = found.result.after;
    if (found.result.outcome == MoveOutcome::AwaitingPromotion) {
        if (m.promotion == 0) {
            error = "a pawn reaching the last rank needs the piece it becomes";
            return false;
        }
        MoveText text;
        std::memcpy(text, found.result.text, sizeof text);
        GameEnd end;
        completeRulesPromotion(next, m.to, m.promotion, text, end);
    } else if (m.promotion != 0) {
        error = "not a promotion";
        return false;
    }
    move.from = static_cast<int16_t>(found.from);
    move.to = static_cast<int16_t>(m.to);
    move.promotion = m.promotion;
    move.san = std::string(token);
    after = next;
    return true;
}
