// FEN in and out: positions read back to the same text, our letters and markers where the
// board keeps them, and every kind of unplayable position refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "chess/fen.h"
#include "chess/position.h"

namespace {
// The index runs from a8 along each rank down to h1: "a8" gives 0, "e4" gives (8 - 4) * 8 + 4 = 36
// and "h1" gives 63. Just the first two characters are read, so a pointer into a longer move text
// works too. Nothing is checked: the name must be a letter a-h followed by a digit 1-8, or the
// index is wrong.
int square(const char* name) { return (8 - (name[1] - '0')) * 8 + (name[0] - 'a'); }

TEST(Fen, PositionsReadBackToTheSameText) {
    // Each text has a half-move clock of 0, and the played positions further down expect 0 even
    // after two knight moves, so keep that field at 0 in a new row. 9999 is the highest move
    // number the reader takes.
    const char* const fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
        "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3",
        "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2",
        "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 40",
        "r3k2r/8/8/8/8/8/8/R3K2R w Qk - 0 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 9999",
        "1Q2k3/8/8/8/8/8/7q/4K3 b - - 0 57",
    };
    for (const char* fen : fens) {
        RulesState state;
        std::string error;
        ASSERT_TRUE(readFen(fen, state, error)) << fen << ": " << error;
        EXPECT_EQ(fenOf(state), fen);
    }
}

TEST(Fen, ReadsIntoOurLettersMarkersRightsAndMoveNumber) {
    RulesState state;
    std::string error;
    ASSERT_TRUE(readFen("r3k3/8/8/8/4P3/8/8/4K2R b Kq e3 5 12", state, error)) << error;
    EXPECT_EQ(state.board[square("e4")], 'p');   // White in lower case
    EXPECT_EQ(state.board[square("a8")], 'R');   // Black in upper case
    EXPECT_EQ(state.board[square("e3")], 'e');   // the square White's pawn skipped
    EXPECT_EQ(state.sideToMove, sideBlack);
    EXPECT_EQ(state.moveNumber, 12);             // White's last move was the 12th
    // The two rights lie on opposite wings, so a reader that mixed up the sides, or the wings,
    // would fail here.
    EXPECT_EQ(state.rights.kingsideAllowed(sideWhite), 1);
    EXPECT_EQ(state.rights.queensideAllowed(sideWhite), 0);
    EXPECT_EQ(state.rights.kingsideAllowed(sideBlack), 0);
    EXPECT_EQ(state.rights.queensideAllowed(sideBlack), 1);

    // The same state is read into again, so the values left by the FEN before must all be
    // replaced.
    ASSERT_TRUE(readFen("4k3/8/8/8/8/8/7r/4K3 w - - 0 12", state, error)) << error;
    // With White to move, the 12th move is still to be played, so White's last was the 11th.
    EXPECT_EQ(state.moveNumber, 11);
    EXPECT_EQ(state.inCheck[sideWhite], 0);
    // The rook on a1 sees the king along the empty squares b1 to d1; the one on h2 above did not
    // attack e1.
    ASSERT_TRUE(readFen("4k3/8/8/8/8/8/8/r3K3 w - - 0 1", state, error)) << error;
    EXPECT_EQ(state.inCheck[sideWhite], 1);
}

// Moves played through the rules core come out as the FEN other programs give them.
TEST(Fen, WritesPositionsThePlayedMovesReach) {
    struct Case {
        const char* start;
        // Slots a row leaves out are null, which ends its list early; a row may fill all four.
        const char* moves[4];
        const char* fen;
    };
    // In the castling row e1g1 costs White both rights and a8a1 costs Black the q, so "k" is left.
    // The move number rises after Black's move alone: 1 becomes 2 there, while the en passant row
    // stays at 30.
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {"e2e4"},
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {"g1f3", "g8f6"},
         "rnbqkb1r/pppppppp/5n2/8/8/5N2/PPPPPPPP/RNBQKB1R w KQkq - 0 2"},
        // The king's move loses both rights, a rook's move its own side's.
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"e1f1", "h8h7"}, "r3k3/7r/8/8/8/8/8/R4K1R w q - 0 2"},
        // Castling, and a rook taken in its corner.
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"e1g1", "a8a1"}, "4k2r/8/8/8/8/8/8/r4RK1 w k - 0 2"},
        // En passant takes the pawn beside.
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 30", {"e5d6"}, "4k3/8/3P4/8/8/8/8/4K3 b - - 0 30"},
    };
    for (const Case& c : cases) {
        RulesState state;
        std::string error;
        ASSERT_TRUE(readFen(c.start, state, error)) << error;
        for (const char* move : c.moves) {
            if (!move) break;
            // For "e2e4", move + 2 points at "e4", giving squares 52 and 36. The queen is a mere
            // filler, as no row promotes.
            const MoveResult r = playRulesMove(state, square(move), square(move + 2), PromotionChoice::Queen);
            ASSERT_EQ(r.outcome, MoveOutcome::Finished) << c.start << " " << move;
            // The position reached comes back in the result, and the next move must start from it.
            state = r.after;
        }
        EXPECT_EQ(fenOf(state), c.fen) << c.start;
    }
}

// What other programs write and the game can play the same: read, with what was mended named.
TEST(Fen, MendsAMoveNumberOfZeroAndRightsThePiecesCannotHave) {
    struct Case {
        const char* fen;
        const char* readsAs;
        // A move number of zero is read as 1 without a word here; dropped rights are named in the
        // order K, Q and joined by "; ".
        const char* mended;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", ""},
        {"4k3/8/8/8/8/8/8/4K3 b - - 0 0", "4k3/8/8/8/8/8/8/4K3 b - - 0 1", ""},
        {"4k3/8/8/8/8/8/8/4K3 w K - 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1",
         "castling right K dropped: the king and rook are not on their squares"},
        {"r3k3/8/8/8/8/8/8/3K3R w KQq - 0 7", "r3k3/8/8/8/8/8/8/3K3R w q - 0 7",
         "castling right K dropped: the king and rook are not on their squares; "
         "castling right Q dropped: the king and rook are not on their squares"},
    };
    for (const Case& c : cases) {
        RulesState state;
        // The old text shows that a read with nothing to report still empties the string.
        std::string error, mended = "stale";
        ASSERT_TRUE(readFen(c.fen, state, error, &mended)) << c.fen << ": " << error;
        EXPECT_EQ(fenOf(state), c.readsAs);
        EXPECT_EQ(mended, c.mended) << c.fen;
    }
}

TEST(Fen, RefusesWhatIsNotAPlayablePosition) {
    struct Case {
        const char* fen;
        const char* reason;
    };
    // Reasons are compared in full, so a new row should break one rule only, or the order of the
    // reader's checks decides which reason comes out. The three e3 rows fail differently: no pawn
    // on e4, the wrong side to move, and a pawn still on e2. In the last row the rook on e1
    // attacks the king on e8 with White to move.
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0", "a FEN has 6 fields, this has 5"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 x", "a FEN has 6 fields, this has 7"},
        {"rnbqkbnr/pppppppp/4p4/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "rank 6 is not 8 squares"},
        {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "rank 7 is not 8 squares"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", "not 8 ranks"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq - 0 1", "more than 8 ranks"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1", "'X' is not a piece"},
        {"4k3/8/8/8/8/8/8/4KK2 w - - 0 1", "each side needs exactly one king"},
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", "each side needs exactly one king"},
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "a pawn on the first or last rank"},
        {"4k3/8/8/8/8/8/8/p3K3 w - - 0 1", "a pawn on the first or last rank"},
        {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", "side to move \"x\" is neither w nor b"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KK - 0 1", "castling rights \"KK\" are not a set of KQkq"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", "castling rights \"HAha\" are not a set of KQkq"},
        {"4k3/8/8/8/8/8/8/4K3 b - e3 0 1", "no double step can have left en passant square e3"},
        {"4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1", "no double step can have left en passant square e3"},
        {"4k3/8/8/8/4P3/8/4P3/4K3 b - e3 0 1", "no double step can have left en passant square e3"},
        {"4k3/8/8/8/8/8/8/4K3 w - e9 0 1", "en passant square \"e9\" is not a square"},
        {"4k3/8/8/8/8/8/8/4K3 w - - x 1", "half-move clock \"x\" is not a count"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 10000", "move number \"10000\" is not 0..9999"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 -1", "move number \"-1\" is not 0..9999"},
        {"4k3/8/8/8/8/8/8/4R2K w - - 0 1", "the side not to move is in check"},
    };
    for (const Case& c : cases) {
        RulesState state;
        // No row holds 77, so finding it afterwards shows that the refused FEN's own move number
        // was not stored, even where that number was good.
        state.moveNumber = 77;
        std::string error;
        EXPECT_FALSE(readFen(c.fen, state, error)) << c.fen;
        EXPECT_EQ(error, c.reason) << c.fen;
        EXPECT_EQ(state.moveNumber, 77) << "a refused FEN leaves the state as it was: " << c.fen;
    }
}
}  // namespace
