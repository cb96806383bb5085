// The PGN reader on what other programs write: every form of a move in SAN and long algebraic
// resolved to the squares it names, and the features of the format around the moves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chess/fen.h"
#include "unit/pgn_test_support.h"

namespace {
// Checks what written moves turn into, comparing them as from-square, to-square and promotion
// letter. The single-move table goes through readMove, which wraps a position and a move in a game
// of their own; later tests read whole games for replay, comments, tags and clocks. The list tests
// split a text into summaries and read each one back from that same text, so both steps must agree
// on where a game begins and ends. Errors are compared as well, since a game that fails keeps the
// moves before the failure.
constexpr const char* startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

struct MoveCase {
    const char* fen;
    const char* move;
    const char* expected;  // the move as long algebraic, or the reason it is refused
};

// One move from fen, as the only move of a game.
std::string readMove(const MoveCase& c) {
    // The number is "1." even where the position has Black to move, so those cases also show that
    // the missing dots do not stop a move from being read.
    const std::string text = std::string("[SetUp \"1\"]\n[FEN \"") + c.fen + "\"]\n\n1. " + c.move + " *\n";
    const PgnGame game = readGameOf(text);
    if (!game.error.empty()) {
        // "Game 1: move 1. Nd2: <reason>"
        const std::string::size_type reason = game.error.find(std::string(c.move) + ": ");
        // Cuts away the game's name and the move, leaving the reason to compare. The 2 skips the
        // colon and blank after the move. An error that does not hold the move, such as one about
        // the FEN tag, comes back whole and so shows up in the failed comparison.
        return reason == std::string::npos ? game.error : game.error.substr(reason + std::strlen(c.move) + 2);
    }
    // Any count other than one becomes a text that no case expects, so a move dropped or read
    // twice fails with a clear message instead of an index out of range.
    return game.moves.size() == 1 ? uciOf(game.moves[0]) : "read " + std::to_string(game.moves.size()) + " moves";
}

TEST(PgnMoves, EachFormOfAMoveResolvesToItsSquares) {
    const char* const afterE4D5 = "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2";
    // Black's pawns stand on d5 and f5 beside the white one on e5, but the FEN names f6 alone, so
    // only the f-pawn can be taken en passant.
    const char* const passant = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3";
    // The pawn on b7 can step to b8 or take the rook on a8, so both kinds of promotion come from
    // one position.
    const char* const promote = "r6k/1P6/8/8/8/8/8/4K3 w - - 0 1";
    const char* const blackPromote = "4k3/8/8/8/8/8/6p1/4K2R b - - 0 1";
    const char* const castle = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
    // The same board as castle with Black to move: the letters O-O carry no side, so the squares
    // must come from the side to move.
    const char* const blackCastle = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1";
    // Both knights stand on the first rank, so a file letter separates them and the 1 in N1d2 does
    // not.
    const char* const twoKnights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";     // b1 and f1 both reach d2
    // The reverse of the knights: both rooks share the a-file, so only the rank separates them.
    const char* const twoRooks = "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1";       // a1 and a5 both reach a3
    // The queen on a1 shares its file with a3 and its rank with c1. Qab2 and Q1b2 therefore still
    // leave two candidates, and only Qa1b2 singles it out.
    const char* const threeQueens = "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1";  // a1, c1, a3 all reach b2
    // Moving the e4 knight to d2 would open the e-file to the rook on e8. Nd2 thus has one legal
    // answer, from c4, while Ned2 asks for the pinned knight and finds none.
    const char* const pinned = "4r2k/8/8/8/2N1N3/8/8/4K3 w - - 0 1";      // e4 pinned to the king
    // Refusals come in two kinds. Text that fits no form of a move is "not a move"; text that fits
    // but has no legal match names the piece and square. With Black's rook on f8, O-O fails
    // because the king would cross f1, while O-O-O passes over d1 to c1 and is allowed. Kf1 fails
    // since the rook on h1 covers f1 through g1. In bxa8=N the small b is the pawn's file, not a
    // bishop.
    const MoveCase cases[] = {
        // SAN, plain and with every suffix; check marks are not believed.
        {startFen, "e4", "e2e4"},
        {startFen, "Nf3", "g1f3"},
        {startFen, "e4+", "e2e4"},
        {startFen, "Nf3#", "g1f3"},
        {startFen, "e4!", "e2e4"},
        {startFen, "e4?", "e2e4"},
        {startFen, "e4!!", "e2e4"},
        {startFen, "e4??", "e2e4"},
        {startFen, "e4!?", "e2e4"},
        {startFen, "e4?!", "e2e4"},
        {startFen, "Pe4", "e2e4"},
        // Long algebraic in pgn-extract's styles.
        {startFen, "e2e4", "e2e4"},
        {startFen, "e2-e4", "e2e4"},
        {startFen, "g1f3", "g1f3"},
        {startFen, "Ng1f3", "g1f3"},
        {startFen, "Ng1-f3", "g1f3"},
        {startFen, "g1-f3", "g1f3"},
        // Captures with or without their mark.
        {afterE4D5, "exd5", "e4d5"},
        {afterE4D5, "ed5", "e4d5"},
        {afterE4D5, "e:d5", "e4d5"},
        {afterE4D5, "e4xd5", "e4d5"},
        {afterE4D5, "e4d5", "e4d5"},
        {afterE4D5, "Bb5+", "f1b5"},
        // En passant.
        {passant, "exf6", "e5f6"},
        {passant, "exf6ep", "e5f6"},
        {passant, "e5f6", "e5f6"},
        {passant, "e5xf6", "e5f6"},
        // Promotion with or without '=', any piece, either case in long algebraic.
        {promote, "b8=Q", "b7b8q"},
        {promote, "b8Q", "b7b8q"},
        {promote, "b8=R", "b7b8r"},
        {promote, "b8=B+", "b7b8b"},
        {promote, "bxa8=N", "b7a8n"},
        {promote, "bxa8N", "b7a8n"},
        {promote, "b7a8N", "b7a8n"},
        {promote, "b7a8n", "b7a8n"},
        {promote, "b7b8q", "b7b8q"},
        {blackPromote, "gxh1=Q+", "g2h1q"},
        {blackPromote, "g1=N", "g2g1n"},
        // Castling with letters or digits, both wings, both sides, and as the king's move.
        {castle, "O-O", "e1g1"},
        {castle, "0-0", "e1g1"},
        {castle, "O-O-O", "e1c1"},
        {castle, "0-0-0+", "e1c1"},
        {castle, "e1g1", "e1g1"},
        {castle, "Ke1c1", "e1c1"},
        {blackCastle, "O-O", "e8g8"},
        {blackCastle, "O-O-O", "e8c8"},
        // Disambiguation by file, rank or both; rivals pinned to their king do not count.
        {twoKnights, "Nbd2", "b1d2"},
        {twoKnights, "Nfd2", "f1d2"},
        {twoKnights, "N1d2", "ambiguous: 2 knights can reach d2"},
        {twoRooks, "R1a3", "a1a3"},
        {twoRooks, "R5a3", "a5a3"},
        {twoRooks, "Raa3", "ambiguous: 2 rooks can reach a3"},
        {threeQueens, "Qa1b2", "a1b2"},
        {threeQueens, "Qc1b2", "c1b2"},
        {threeQueens, "Qa3b2", "a3b2"},
        {threeQueens, "Qab2", "ambiguous: 2 queens can reach b2"},
        {threeQueens, "Q1b2", "ambiguous: 2 queens can reach b2"},
        {threeQueens, "Qb2", "ambiguous: 3 queens can reach b2"},
        {pinned, "Nd2", "c4d2"},
        {pinned, "Ned2", "no knight can reach d2"},
        // Refusals.
        {twoKnights, "Nd2", "ambiguous: 2 knights can reach d2"},
        {startFen, "e5", "no pawn can reach e5"},
        {startFen, "Nf4", "no knight can reach f4"},
        {startFen, "Ke2", "no king can reach e2"},
        {startFen, "exd3", "no pawn can reach d3"},
        {startFen, "e2e5", "no piece on e2 can reach e5"},
        {startFen, "O-O", "castling kingside is not legal here"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", "O-O", "castling kingside is not legal here"},
        {"4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", "O-O", "castling kingside is not legal here"},
        {"4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", "O-O-O", "e1c1"},
        {"4k3/8/8/8/8/8/8/4K2r w - - 0 1", "Kf1", "no king can reach f1"},
        {promote, "b8", "a pawn reaching the last rank needs the piece it becomes"},
        {promote, "Ke2=Q", "not a promotion"},
        {promote, "b8=K", "not a move"},
        {startFen, "Xe4", "not a move"},
        {startFen, "e9", "not a move"},
        {startFen, "Nbb1c3", "not a move"},
        {startFen, "x", "not a move"},
    };
    for (const MoveCase& c : cases) EXPECT_EQ(readMove(c), c.expected) << c.fen << "  " << c.move;
}

// The board the moves reach tells that each was played whole (the rook of a castling, the
// pawn taken en passant, the promoted piece): the next move depends on it.
TEST(PgnMoves, MovesAreAppliedWholeBeforeTheNextResolves) {
    struct Case {
        const char* movetext;
        const char* moves;
    };
    // In the first game, exd6 must remove the pawn on d5, or the later push d4-d5 would be
    // blocked. In the second, Re1 and Re8 need the rooks that castling put on f1 and f8. In the
    // third, Qxg8 needs a queen on h8, where the pawn was promoted.
    const Case cases[] = {
        {"1. e4 Nf6 2. e5 d5 3. exd6 Nc6 4. d4 Nb8 5. d5", "e2e4 g8f6 e4e5 d7d5 e5d6 b8c6 d2d4 c6b8 d4d5"},
        {"1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O Nf6 5. Re1 O-O 6. Rf1 Re8",
         "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1 g8f6 f1e1 e8g8 e1f1 f8e8"},
        {"1. h4 g5 2. hxg5 h6 3. gxh6 Bg7 4. hxg7 Nf6 5. gxh8=Q Ng8 6. Qxg8",
         "h2h4 g7g5 h4g5 h7h6 g5h6 f8g7 h6g7 g8f6 g7h8q f6g8 h8g8"},
    };
    for (const Case& c : cases) {
        const PgnGame game = readGameOf(std::string(c.movetext) + " *");
        EXPECT_EQ(game.error, "") << c.movetext;
        EXPECT_EQ(uciLine(game.moves), c.moves) << c.movetext;
    }
}

struct FeatureCase {
    // Printed when a check fails, to tell which row it was.
    const char* what;
    const char* text;
    const char* moves;
    const char* result;
};

TEST(PgnFormat, EachFeatureOfTheFormatReads) {
    // Moves in a variation are dropped at every depth, and a result inside one does not end the
    // game. Brackets inside a brace comment mean nothing, and a ';' comment ends with its line, so
    // the e5 on the next line still counts. A game without a result gives an empty one, which is
    // distinct from the "*" of a game marked unfinished.
    const FeatureCase cases[] = {
        {"tags and a result", "[Event \"x\"]\n[White \"A\"]\n\n1. e4 e5 2. Nf3 1-0\n", "e2e4 e7e5 g1f3", "1-0"},
        {"Black wins", "1. f3 e5 2. g4 Qh4# 0-1", "f2f3 e7e5 g2g4 d8h4", "0-1"},
        {"a draw", "1. e4 e5 1/2-1/2", "e2e4 e7e5", "1/2-1/2"},
        {"unfinished", "1. e4 e5 *", "e2e4 e7e5", "*"},
        {"no result at all", "1. e4 e5 2. Nf3", "e2e4 e7e5 g1f3", ""},
        {"numbers run into moves", "1.e4 e5 2.Nf3 Nc6 *", "e2e4 e7e5 g1f3 b8c6", "*"},
        {"Black's number with ...", "1. e4 1... e5 2. Nf3 2...Nc6 *", "e2e4 e7e5 g1f3 b8c6", "*"},
        {"no numbers", "e4 e5 Nf3 *", "e2e4 e7e5 g1f3", "*"},
        {"brace comments", "{start} 1. e4 {best by test (really) [x]} e5 {a\nlong\ncomment} *", "e2e4 e7e5", "*"},
        {"line comments", "1. e4 ; to the end of the line 1-0 (\ne5 *", "e2e4 e7e5", "*"},
        {"variations", "1. e4 (1. d4 d5 (1... Nf6 2. c4) 2. c4) e5 (1... c5 2. Nf3 (2. c3) d6) 2. Nf3 *",
         "e2e4 e7e5 g1f3", "*"},
        {"a result inside a variation", "1. e4 (1. d4 1-0) e5 *", "e2e4 e7e5", "*"},
        {"NAGs and glyphs", "1. e4 $1 e5 $14 $201 2. Nf3 !? Nc6 ?? *", "e2e4 e7e5 g1f3 b8c6", "*"},
        {"CRLF lines", "[Event \"x\"]\r\n[White \"A\"]\r\n\r\n1. e4 e5\r\n2. Nf3 *\r\n", "e2e4 e7e5 g1f3", "*"},
        {"escape lines", "% a note to other programs\n1. e4 e5\n%[not a tag]\n2. Nf3 *", "e2e4 e7e5 g1f3", "*"},
        {"tabs and page breaks", "1.\te4\f e5\v 2. Nf3 *", "e2e4 e7e5 g1f3", "*"},
    };
    for (const FeatureCase& c : cases) {
        const PgnGame game = readGameOf(c.text);
        EXPECT_EQ(game.error, "") << c.what;
        EXPECT_EQ(uciLine(game.moves), c.moves) << c.what;
        EXPECT_EQ(game.result, c.result) << c.what;
        // None of these texts has a FEN tag, so each game must start from the usual position.
        EXPECT_FALSE(game.fromSetUp) << c.what;
    }
}

TEST(PgnFormat, TagsKeepTheirValuesWithEscapes) {
    // Two layers of escapes meet here. After the compiler's own, the text holds \" and \\, which
    // the reader turns into a plain quote and a single backslash. The ']' in "Ann ]" is inside the
    // quotes, so it does not close the tag.
    const PgnGame game = readGameOf(
        "[Event \"Open \\\"Cup\\\"\"]\n[Site \"C:\\\\games\"]\n[White \"Ann ]\"]\n[Black \"\"]\n\n1. d4 *");
    ASSERT_EQ(game.error, "");
    ASSERT_EQ(game.tags.size(), 4u);
    EXPECT_EQ(game.tag("Event"), "Open \"Cup\"");
    EXPECT_EQ(game.tag("Site"), "C:\\games");
    EXPECT_EQ(game.tag("White"), "Ann ]");
    EXPECT_EQ(game.tag("Black"), "");
    // A tag that is absent reads the same as one with an empty value, like Black above; only the
    // list of tags tells them apart.
    EXPECT_EQ(game.tag("Round"), "");
    // Tags stay in the order of the text, so the third one is White.
    EXPECT_EQ(game.tags[2].name, "White");
}

// Quotes some programs leave unescaped inside a value are part of it, also with two tags on
// one line; the file's games and their numbering stay as written.
TEST(PgnFormat, UnescapedQuotesInsideATagValueArePartOfIt) {
    const std::string text =
        "[White \"A\"]\n\n1. e4 *\n\n"
        "[White \"\"Mephisto\"\"] [Black \"Ann \"the\" Rook\"]\n[Event \"x\"]\n\n1. d4 *\n\n"
        "[White \"C\"]\n\n1. c4 *\n";
    std::string error;
    const std::vector<PgnSummary> games = listPgnGames(text, error);
    ASSERT_EQ(games.size(), 3u) << error;
    EXPECT_EQ(games[1].white, "\"Mephisto\"");
    EXPECT_EQ(games[1].black, "Ann \"the\" Rook");
    EXPECT_EQ(games[2].number, 3);
    EXPECT_EQ(games[2].white, "C");
    const PgnGame game = readPgnGame(text, games[1]);
    EXPECT_EQ(game.error, "");
    EXPECT_EQ(game.tag("White"), "\"Mephisto\"");
    EXPECT_EQ(game.tag("Event"), "x");
    EXPECT_EQ(uciLine(game.moves), "d2d4");
}

// Set-ups as puzzle collections and other programs write them: a move number of 0 is the
// first move; a castling right the pieces cannot have is dropped and noted; a set-up that
// cannot be played is refused, and the game has no position of its own.
TEST(PgnFormat, SetUpsOtherProgramsWriteRead) {
    struct Case {
        const char* fen;
        const char* moves;
        const char* movesRead;
        const char* note;
        const char* error;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 0", "1. e4 Kd7", "e2e4 e8d7", "", ""},
        {"4k3/8/8/8/8/8/4P3/4K3 b - - 0 0", "1... Kd7 2. e4", "e8d7 e2e4", "", ""},
        {"4k3/8/8/8/8/8/4P3/4K3 w Kq - 0 1", "1. e4", "e2e4",
         "Game 1: FEN tag: castling right K dropped: the king and rook are not on their squares; "
         "castling right q dropped: the king and rook are not on their squares",
         ""},
        {"4k3/8/8/8/8/8/4P3/4KK2 w - - 0 1", "1. e4", "", "", "Game 1: FEN tag: each side needs exactly one king"},
    };
    for (const Case& c : cases) {
        const PgnGame game = readGameOf(std::string("[SetUp \"1\"]\n[FEN \"") + c.fen + "\"]\n\n" + c.moves + " *");
        EXPECT_EQ(uciLine(game.moves), c.movesRead) << c.fen;
        EXPECT_EQ(game.note, c.note) << c.fen;
        EXPECT_EQ(game.error, c.error) << c.fen;
        EXPECT_EQ(game.setUpRefused, *c.error != 0) << c.fen;
    }
}

TEST(PgnFormat, ASetUpGameStartsFromItsFenAndNumbersOn) {
    const std::string fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 12";
    // The FEN has Black to move at move 12, so the first move is Black's and e4 is move 13. That
    // pawn then guards d5, which makes 14... Kd5 illegal after four good moves.
    const PgnGame game = readGameOf("[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n\n12... Kd7 13. e4 Ke6 14. Kf2 Kd5 *");
    EXPECT_TRUE(game.fromSetUp);
    // The start stays the position before the first move, even though the game was played on from
    // it.
    EXPECT_EQ(fenOf(game.start), fen);
    EXPECT_EQ(uciLine(game.moves), "e8d7 e2e4 d7e6 e1f2");
    // The failing move is numbered from the position's own count.
    EXPECT_EQ(game.error, "Game 1: move 14... Kd5: no king can reach d5");
}

TEST(PgnFormat, ClockCommentsGiveTheMoverTimeLeft) {
    // A clock belongs to the move just before its comment, and other commands such as %eval are
    // passed over. 1:02:03.5 is 3600 + 120 + 3.5 seconds, so 3723500 ms. A move without a clock
    // gets -1, since 0 would be a real reading.
    const PgnGame game = readGameOf(
        "1. e4 {[%clk 0:05:00]} e5 { [%eval 0.2] [%clk 1:02:03.5] } 2. Nf3 {no clock} Nc6 {[%clk 0:00:09]} *");
    ASSERT_EQ(game.error, "");
    ASSERT_EQ(game.moves.size(), 4u);
    EXPECT_EQ(game.moves[0].clockMs, 300000);
    EXPECT_EQ(game.moves[1].clockMs, 3723500);
    EXPECT_EQ(game.moves[2].clockMs, -1);
    EXPECT_EQ(game.moves[3].clockMs, 9000);
}

TEST(PgnFormat, MovesKeepTheTextTheFileWrites) {
    // The glyphs play no part in finding the squares, yet they stay in the san text.
    const PgnGame game = readGameOf("1. e4! Nf6 2. e5 Nd5 3. c4 Nb6?! *");
    ASSERT_EQ(game.moves.size(), 6u);
    EXPECT_EQ(game.moves[0].san, "e4!");
    EXPECT_EQ(game.moves[5].san, "Nb6?!");
}

// Many games in one file, whatever ends each: a result, or the next game's tags.
TEST(PgnList, SplitsGamesAndSummarisesThemWithoutReadingMoves) {
    // The first game ends at its result and the third at the next game's tags. The fifth has no
    // tags and starts simply because the fourth has had its result, while the sixth is nothing but
    // a tag and still counts as a game.
    const std::string text =
        "\xEF\xBB\xBF; a file comment\n"
        "[Event \"one\"]\n[Date \"2026.12.17\"]\n[White \"Ann\"]\n[Black \"Bo\"]\n\n1. e4 e5 2. Nf3 Nc6 1-0\n\n"
        "[Event \"two\"]\n[White \"Cy\"]\n\n1. d4 (1. c4 c5) d5 2. Zz9 *\n"
        "[Event \"three, unfinished\"]\n\n1. c4 e5\n\n"
        "[Event \"four\"]\n[Result \"0-1\"]\n{no moves} 0-1\n"
        "1. g3 1/2-1/2\n"
        "[Event \"six\"]\n";
    std::string error;
    const std::vector<PgnSummary> games = listPgnGames(text, error);
    EXPECT_EQ(error, "");
    // Must stop the test on a mismatch, because the loop below indexes the six expected rows by
    // the number of games found.
    ASSERT_EQ(games.size(), 6u);
    struct Expected {
        const char* date;
        const char* white;
        const char* black;
        const char* result;
        // The number of moves as listed, which can exceed those that replay. In the second game
        // d4, d5 and Zz9 make 3, without the two in the variation, but only two of them can be
        // played.
        int moves;
        const char* firstMoves;
    };
    const Expected expected[] = {
        {"2026.12.17", "Ann", "Bo", "1-0", 4, "e2e4 e7e5 g1f3 b8c6"},
        {"", "Cy", "", "*", 3, "d2d4 d7d5"},   // its third move does not read
        {"", "", "", "", 2, "c2c4 e7e5"},
        {"", "", "", "0-1", 0, ""},
        {"", "", "", "1/2-1/2", 1, "g2g3"},
        {"", "", "", "", 0, ""},
    };
    for (size_t i = 0; i < games.size(); ++i) {
        const PgnSummary& s = games[i];
        const Expected& e = expected[i];
        EXPECT_EQ(s.number, static_cast<int>(i) + 1);
        EXPECT_EQ(s.date, e.date) << i;
        EXPECT_EQ(s.white, e.white) << i;
        EXPECT_EQ(s.black, e.black) << i;
        EXPECT_EQ(s.result, e.result) << i;
        EXPECT_EQ(s.moveCount, e.moves) << i;
        ASSERT_LE(s.offset + s.length, text.size());
        // Ranges must not overlap, though gaps are allowed: blank lines between games need not
        // belong to either.
        if (i > 0) {
            EXPECT_GE(s.offset, games[i - 1].offset + games[i - 1].length) << i;
        }
        const PgnGame game = readPgnGame(text, s);
        EXPECT_EQ(game.number, s.number);
        EXPECT_EQ(uciLine(game.moves), e.firstMoves) << i;
        EXPECT_EQ(game.result, e.result) << i;
    }
    // The byte order mark and the file comment stay outside the first game, which begins at its
    // first tag.
    EXPECT_EQ(text.substr(games[0].offset, 15), "[Event \"one\"]\n[");
    // The range ends right at the result, without the blank line after it.
    EXPECT_EQ(text.substr(games[0].offset + games[0].length - 3, 3), "1-0");
    // The listing gave no error for this text: a bad move comes to light only when its game is
    // read.
    EXPECT_EQ(readPgnGame(text, games[1]).error, "Game 2 (White \"Cy\"): move 2. Zz9: not a move");
    EXPECT_EQ(readPgnGame(text, games[3]).tag("Event"), "four");
}

TEST(PgnList, EmptyTextHasNoGames) {
    // Comments alone do not make a game, whether closed by a newline or by a brace.
    for (const char* text : {"", "\n\n\n", "; only a comment\n", "{ only a comment }"}) {
        // Starts out filled, so the check below proves that a successful listing clears it.
        std::string error = "stale";
        EXPECT_TRUE(listPgnGames(text, error).empty()) << text;
        EXPECT_EQ(error, "");
    }
}
}  // namespace
