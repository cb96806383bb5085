#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// What the analysis says of one position, always from White's point of view.
enum class EvalKind : int8_t { None, Centipawns, Mate };

struct Evaluation {
    EvalKind kind = EvalKind::None;
    // Centipawns: hundredths of a pawn, White's advantage. Mate: +1 White mates, -1 Black does.
    int32_t value = 0;
    // Mate: the mating side's moves to mate; 0 when the side to move is mated on the board.
    int16_t mateIn = 0;
};

inline Evaluation centipawns(int32_t cp) { return {EvalKind::Centipawns, cp, 0}; }
// moves > 0: White mates in that many, < 0: Black does.
inline Evaluation mateIn(int16_t moves) {
    return {EvalKind::Mate, moves < 0 ? -1 : 1, static_cast<int16_t>(moves < 0 ? -moves : moves)};
}
// The side to move is mated: the other side has won.
inline Evaluation matedNow(bool whiteToMove) { return {EvalKind::Mate, whiteToMove ? -1 : 1, 0}; }

bool operator==(const Evaluation& a, const Evaluation& b);

// The comment part other programs read: "[%eval 0.35]", "[%eval -1.20]", "[%eval #-3]".
// Empty for no evaluation and for a mate already on the board (the rules say it).
std::string evalCommentPart(const Evaluation& e);
// Finds "[%eval ...]" in a comment; false, and e untouched, when there is none or it is malformed.
bool readEvalComment(std::string_view comment, Evaluation& e);

// The marks of a move by how much it lost for the side that made it.
enum class MoveMark : int8_t { None, Inaccuracy, Mistake, Blunder };

// Both evaluations are clamped to this for the marks and the graph; a mate counts as it.
constexpr int32_t evalClampCp = 1000;
constexpr int32_t inaccuracyCp = 50;
constexpr int32_t mistakeCp = 100;
constexpr int32_t blunderCp = 300;

// before: the position the move was played in; after: the position it left. whiteMoved: who made it.
// None when either is unknown.
MoveMark markOfMove(const Evaluation& before, const Evaluation& after, bool whiteMoved);
// "?!", "?", "??" ("" for none) and PGN's numeric glyphs "$6", "$2", "$4".
const char* markGlyph(MoveMark mark);
const char* markNag(MoveMark mark);

// The graph's height for an evaluation: -1 (Black winning by 10 pawns or a mate) to +1.
float graphHeight(const Evaluation& e);
