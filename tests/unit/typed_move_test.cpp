// Moves as players type them: SAN in its usual spellings and coordinates, either letter case
// where it is unambiguous, and what the player is told when the text names no single legal move.
#include <gtest/gtest.h>

#include <string>

#include "chess/fen.h"
#include "chess/move.h"
#include "pgn/typed_move.h"

namespace {
constexpr const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Both knights reach d2, so a bare Nd2 is ambiguous and the file letter alone settles it.
constexpr const char* twoKnights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";
// Both rooks stand on the a-file and reach a3, so a file letter could not tell them apart; only
// the rank digit does.
constexpr const char* twoRooks = "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1";
// All three queens reach b2. The a-file holds two of them and so does the first rank, so the queen
// on a1 needs both file and rank, while c or 3 alone is enough for the others.
constexpr const char* threeQueens = "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1";
constexpr const char* castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
constexpr const char* blackCastles = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1";
constexpr const char* promotion = "4k3/P7/8/8/8/8/8/4K3 w - - 0 1";
// Black to move after f3, e5 and g4, where the queen's move to h4 is mate; both Qh4# and Qh4+ must
// still name it.
constexpr const char* fourthMove = "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2";
// The pawn on b3 and the bishop on f1 can both take on c4, so only the case of the letter b
// decides between them.
constexpr const char* pawnAndBishop = "4k3/8/8/8/2p5/1P6/8/4KB2 w - - 0 1";
// The target square d6 is empty; the pawn that gets captured stands on d5.
constexpr const char* enPassant = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2";

RulesState stateOf(const char* fen) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns one. A FEN that fails to read is reported with its text,
    // and the test carries on.
    RulesState state;
    std::string error;
    EXPECT_TRUE(readFen(fen, state, error)) << fen << ": " << error;
    return state;
}

// The move as coordinates, or "message: ..." when it is refused.
std::string read(const char* fen, const char* typed) {
    Move move;
    std::string message;
    // The prefix keeps a refusal from ever matching a coordinate move, so both tables below can
    // compare one plain string.
    if (!readTypedMove(stateOf(fen), typed, move, message)) return "message: " + message;
    return moveText(move);
}
}  // namespace

TEST(TypedMoves, EachSpellingNamesItsMove) {
    struct Case {
        const char* fen;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {start, "e4", "e2e4"},
        {start, "E4", "e2e4"},
        {start, "  e4 ", "e2e4"},
        {start, "e4!?", "e2e4"},
        {start, "e2e4", "e2e4"},
        {start, "E2E4", "e2e4"},
        {start, "e2-e4", "e2e4"},
        {start, "Nf3", "g1f3"},
        {start, "nf3", "g1f3"},
        {start, "NF3", "g1f3"},
        {start, "g1f3", "g1f3"},
        // Disambiguation by file, by rank, and by both.
        {twoKnights, "Nbd2", "b1d2"},
        {twoKnights, "Nfd2", "f1d2"},
        {twoKnights, "nfd2", "f1d2"},
        {twoRooks, "R1a3", "a1a3"},
        {twoRooks, "R5a3", "a5a3"},
        {twoRooks, "r5xa3", "a5a3"},
        {threeQueens, "Qa1b2", "a1b2"},
        {threeQueens, "Qcb2", "c1b2"},
        {threeQueens, "Q3b2", "a3b2"},
        // Both castlings in both spellings, either case, for either side; the king's step.
        {castles, "O-O", "e1g1"},
        {castles, "0-0", "e1g1"},
        {castles, "o-o", "e1g1"},
        {castles, "O-O-O", "e1c1"},
        {castles, "0-0-0+", "e1c1"},
        {castles, "e1g1", "e1g1"},
        {blackCastles, "O-O", "e8g8"},
        {blackCastles, "0-0-0", "e8c8"},
        // Promotions with and without "=", the piece in either case.
        {promotion, "a8=Q", "a7a8q"},
        {promotion, "a8Q", "a7a8q"},
        {promotion, "a8=q", "a7a8q"},
        {promotion, "a8=N+", "a7a8n"},
        {promotion, "a8R", "a7a8r"},
        {promotion, "a8=B", "a7a8b"},
        {promotion, "a7a8q", "a7a8q"},
        {promotion, "A7A8N", "a7a8n"},
        // Check and mate marks.
        {fourthMove, "Qh4#", "d8h4"},
        {fourthMove, "Qh4+", "d8h4"},
        {fourthMove, "qh4", "d8h4"},
        // A capital B is a bishop, a lower-case b the b-file.
        {pawnAndBishop, "Bxc4", "f1c4"},
        {pawnAndBishop, "BXC4", "f1c4"},
        {pawnAndBishop, "bxc4", "b3c4"},
        {pawnAndBishop, "bc4", "b3c4"},
        {enPassant, "exd6", "e5d6"},
    };
    // The comparison does not stop at a failure, so one run reports each row that fails, with its
    // text and position.
    for (const Case& c : cases) EXPECT_EQ(read(c.fen, c.typed), c.expected) << c.typed << " in " << c.fen;
}

// Messages are compared whole, including the order of the candidates. That order follows the board
// index, which counts from a8 = 0 to h1 = 63: a5 (24) comes before a1 (56), and a3 (40), a1 (56),
// c1 (58) are listed in that order.
TEST(TypedMoves, TextNamingNoSingleLegalMoveSaysWhy) {
    struct Case {
        const char* fen;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {start, "Nf6", "Nf6 is not a legal move"},
        {start, "e5", "e5 is not a legal move"},
        {start, "e2e5", "e2e5 is not a legal move"},
        {start, "O-O", "O-O is not a legal move"},
        {start, "Ke2", "Ke2 is not a legal move"},
        {start, "xyz", "xyz is not a move"},
        {start, "e9", "e9 is not a move"},
        {start, "", "Type a move, e.g. e4, Nf3 or e2e4"},
        {start, "e4=Q", "e4=Q is not a legal move"},
        {twoKnights, "Nd2", "Nd2 is ambiguous: the knight on b1 or on f1"},
        {twoRooks, "Ra3", "Ra3 is ambiguous: the rook on a5 or on a1"},
        {threeQueens, "Qb2", "Qb2 is ambiguous: the queen on a3, on a1 or on c1"},
        {threeQueens, "Qab2", "Qab2 is ambiguous: the queen on a3 or on a1"},
        {threeQueens, "Q1b2", "Q1b2 is ambiguous: the queen on a1 or on c1"},
        {promotion, "a8", "a8 needs the piece the pawn becomes, e.g. =Q"},
        {promotion, "a8=K", "a8=K is not a move"},
        // A capital B is never the b-file, even with no bishop on the board.
        {"4k3/8/8/8/2p5/1P6/8/4K3 w - - 0 1", "Bxc4", "Bxc4 is not a legal move"},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.fen, c.typed), std::string("message: ") + c.message) << c.typed;
}

// Checks moveFromText and moveText against the same rows, so the two must stay inverse to each
// other.
TEST(MoveText, CoordinatesBothWays) {
    struct Case {
        const char* text;
        // From square, to square and promotion piece: 0 for none, 1 rook, 2 knight, 3 bishop, 4
        // queen.
        Move move;
    };
    // A square is (8 - rank) * 8 + file, with file a as 0: e2 gives 6 * 8 + 4 = 52 and e4 gives 4
    // * 8 + 4 = 36.
    const Case cases[] = {
        {"e2e4", {52, 36, 0}}, {"a8h1", {0, 63, 0}}, {"e7e8q", {12, 4, 4}},
        {"b2b1r", {49, 57, 1}}, {"g7g8n", {14, 6, 2}}, {"c7c8b", {10, 2, 3}},
    };
    for (const Case& c : cases) {
        Move read;
        ASSERT_TRUE(moveFromText(c.text, read)) << c.text;
        EXPECT_EQ(read, c.move) << c.text;
        EXPECT_EQ(moveText(c.move), c.text);
    }
    // Wrong lengths, squares off the board, a king as promotion piece, and capitals. This reader
    // is strict about case, whereas readTypedMove accepts E2E4.
    for (const char* bad : {"", "e2", "e2e", "e2e4qq", "i2e4", "e0e4", "e2e9", "e7e8k", "E2E4", "e7e8Q"}) {
        // Non-zero values in each field, so that even a partial write before the refusal would
        // show.
        Move untouched{1, 2, 3};
        EXPECT_FALSE(moveFromText(bad, untouched)) << bad;
        // The extra parentheses keep the macro from splitting the braced move at its commas.
        EXPECT_EQ(untouched, (Move{1, 2, 3})) << bad;
    }
}
