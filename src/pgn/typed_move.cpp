#include "pgn/typed_move.h"

#include <vector>

#include "chess/position.h"
#include "pgn/pgn_move.h"

namespace {
constexpr const char* pieceNames[] = {"pawn", "rook", "knight", "bishop", "queen", "king"};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The spelling the move reader takes: a piece letter in capitals, files, ranks, x and the
// promotion in lower case (the reader takes that piece in either case), castling with O.
std::string canonical(std::string_view s) {
    std::string out;
    for (char c : s) out += lower(c);
    if (out.empty()) return out;
    if (out[0] == 'o' || out[0] == '0') {
        for (char& c : out)
            if (c == 'o' || c == '0') c = 'O';
        return out;
    }
    // A capital B is a bishop; a lower-case b stays the b-file. The other piece letters name
    // no file, so either case is theirs.
    const char first = s.front();
    if (first == 'B' || std::string_view("nrqkp").find(out[0]) != std::string_view::npos) out[0] = upper(out[0]);
    return out;
}

std::string candidateList(const RulesState& state, const std::vector<int16_t>& origins) {
    std::string list;
    for (size_t i = 0; i < origins.size(); ++i) {
        const int from = origins[i];
        if (i == 0) list += std::string("the ") + pieceNames[pieceIndex(state.board[static_cast<size_t>(from)])] + " on ";
        else list += i + 1 == origins.size() ? " or on " : ", on ";
        list += std::string{fileLetter(from), rankDigit(from)};
    }
    return list;
}
}  // namespace

bool readTypedMove(const RulesState& state, std::string_view typed, Move& move, std::string& message) {
    const std::string_view text = trimmed(typed);
    const std::string said(text);
    if (text.empty()) {
        message = "Type a move, e.g. e4, Nf3 or e2e4";
        return false;
    }
    PgnMove found;
    RulesState after;
    std::string error;
    std::vector<int16_t> candidates;
    if (resolvePgnMove(state, canonical(text), found, after, error, &candidates)) {
        move = found;
        return true;
    }
    if (error == "not a move") message = said + " is not a move";
    else if (error.rfind("ambiguous", 0) == 0) message = said + " is ambiguous: " + candidateList(state, candidates);
    else if (error.rfind("a pawn reaching", 0) == 0) message = said + " needs the piece the pawn becomes, e.g. =Q";
    else message = said + " is not a legal move";
    return false;
}
