/*
 * These tests check how a played move becomes text: the notation itself, the scrolling move list
 * and the lines of the game record. Most of them make moves with play() and then read
 * gameState.moveText, the move list arrays or the text in appState.recordFile. All of that state
 * is global, so what one test leaves behind reaches the next unless SetUp resets it or the test
 * puts it back. The tests that read a record first set recordFile to a temporary file, then write
 * the header, then play.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "chess/movegen.h"
#include "game_record/game_record.h"
#include "game_record/move_list.h"
#include "chess/notation.h"
#include "records/clock_settings.h"
#include "unit/chess_test_support.h"

namespace {
// Gives each test a fresh game with a human as White, the computer as Black and no record file. It
// does not reset clockSettings or computerLevel[1], so a test that changes those must restore them
// itself.
class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        appState.recordFile = nullptr;
        gameState.playerType[1] = 1;
        gameState.playerType[2] = 2;
        // Levels count from zero here and from one in the header, so 2 is written as "Computer
        // Level 3".
        gameState.computerLevel[2] = 2;
        newGame();
    }
    void TearDown() override {
        // Also closes the file when a failed ASSERT has left a test early. A test that closes it
        // itself must null the pointer, or it would be closed twice here.
        if (appState.recordFile) std::fclose(appState.recordFile);
        appState.recordFile = nullptr;
    }
    // Needs a stream open for reading as well as writing, as std::tmpfile gives. The whole file is
    // read from its start, and the stream stays open for the caller to close.
    static std::string fileText(std::FILE* file) {
        std::fflush(file);
        std::rewind(file);
        std::string text;
        char buffer[256];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
        return text;
    }
};
}  // namespace

TEST_F(RecordTest, NotationOfSingleMoves) {
    struct Case {
        // Only the piece placement part of a FEN is given, so the side to move comes separately: 1
        // is White, 2 is Black.
        const char* fen;
        int16_t side;
        const char* from;
        const char* to;
        const char* text;
    };
    // The text holds more than the move when the game ends: Kd1 leaves bare kings, so the draw
    // result and three line ends follow it. In Qh4xe1 the rival on h1 shares the file and the one
    // on b4 shares the row, so neither letter nor digit alone would do.
    const Case cases[] = {
        {"4k3/8/8/8/8/5N2/8/1N2K3", 1, "b1", "d2", "Nbd2"},     // rival on another file
        {"4k3/8/8/8/8/1N6/8/1N2K3", 1, "b1", "d2", "N1d2"},     // rival on the same file
        {"4k3/8/8/8/8/1N6/8/1N2KN2", 1, "b1", "d2", "Nb1d2"},   // rivals on the file and the row
        {"6k1/8/8/4R3/8/8/8/4R1K1", 1, "e1", "e2", "R1e2"},
        {"6k1/8/8/8/1Q5Q/8/8/4r2Q", 1, "h4", "e1", "Qh4xe1"},
        {"4k3/8/8/8/8/5N2/8/4K3", 1, "f3", "d2", "Nd2"},        // no rival
        // A rival counts even when pinned: the knight on e4 stands between rook e8 and king e1.
        {"4r1k1/8/8/8/4N3/8/8/1N2K3", 1, "b1", "d2", "Nbd2"},
        // Pawn captures write only their own file, even when another pawn could take too.
        {"4k3/8/8/3p4/2P1P3/8/8/4K3", 1, "c4", "d5", "cxd5"},
        {"4k3/8/8/3p4/2P1P3/8/8/4K3", 1, "e4", "d5", "exd5"},
        {"4k3/8/8/8/8/8/8/R3K3", 1, "a1", "a8", "Ra8+"},
        {"4k3/2P5/8/8/8/8/8/4K3", 1, "c7", "c8", "c8=Q+"},      // the computer's promotion
        {"1r6/P6k/8/8/8/8/8/4K3", 1, "a7", "b8", "axb8=Q"},
        {"5k2/8/8/8/8/8/8/4K2R", 1, "e1", "g1", "O-O+"},       // castling that gives check
        {"r3k3/8/8/8/8/8/8/4K3", 2, "e8", "c8", "O-O-O"},
        {"4k3/8/8/8/8/8/8/4K3", 1, "e1", "d1", "Kd1 1/2-1/2\n\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.from + c.to);
        // All cases run inside one test, so the fixture's reset has to be repeated for each.
        SetUp();
        gameState.playerType[1] = 2;  // promotions take a queen at once
        setUpGame(positionFromFen(c.fen), c.side, true);
        play(c.from, c.to);
        ASSERT_EQ(gameState.sideToMove, otherSide(c.side)) << "the move must stand";
        EXPECT_EQ(std::string(gameState.moveText), c.text);
    }
    gameState.playerType[1] = 1;
}

// The values are 0 for no addition, 1 for the file letter, 2 for the row digit and 3 for both.
// With knights on b1, b3 and f1 all reaching d2, the one on f1 gets 1, as no rival shares its
// file, while b1 gets 3, since b3 shares its file and f1 its row.
TEST_F(RecordTest, DisambiguationValues) {
    struct Case {
        const char* fen;
        const char* from;
        const char* to;
        int16_t expected;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/5N2/8/1N2K3", "b1", "d2", 1},
        {"4k3/8/8/8/8/5N2/8/1N2K3", "f3", "d2", 1},
        {"4k3/8/8/8/8/1N6/8/1N2K3", "b3", "d2", 2},
        {"4k3/8/8/8/8/1N6/8/1N2KN2", "b1", "d2", 3},
        {"4k3/8/8/8/8/1N6/8/1N2KN2", "f1", "d2", 1},
        {"4k3/8/8/8/8/1N6/8/1N2KN2", "b1", "a3", 0},
        // A Black piece of the same kind is no rival.
        {"4k3/8/8/8/8/5n2/8/1N2K3", "b1", "d2", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(disambiguationOf(1, positionFromFen(c.fen), sq(c.from), sq(c.to)), c.expected)
            << c.fen << " " << c.from << c.to;
}

// The list has six rows, 0 to 5, which twelve half-moves fill exactly. White's text is the move
// number and the move padded to 13 characters.
TEST_F(RecordTest, MoveListScrollsOnTheSeventhWhiteMove) {
    const char* const moves[][2] = {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "c4"},
                                    {"f8", "c5"}, {"c2", "c3"}, {"g8", "f6"}, {"d2", "d3"}, {"d7", "d6"},
                                    {"e1", "g1"}, {"e8", "g8"}};
    for (const auto& move : moves) play(move[0], move[1]);
    EXPECT_EQ(gameState.moveListRow, 5);
    EXPECT_EQ(std::string(gameState.moveListWhite[0]), "  1. e4      ");
    EXPECT_EQ(std::string(gameState.moveListBlack[0]), "e5");
    EXPECT_EQ(std::string(gameState.moveListWhite[5]), "  6. O-O     ");
    EXPECT_EQ(std::string(gameState.moveListBlack[5]), "O-O");

    play("h2", "h3");
    // The row index stays at the last row while the contents move up by one, so move 1 drops out
    // and move 2 takes row 0.
    EXPECT_EQ(gameState.moveListRow, 5);
    EXPECT_EQ(std::string(gameState.moveListWhite[0]), "  2. Nf3     ");
    EXPECT_EQ(std::string(gameState.moveListBlack[0]), "Nc6");
    EXPECT_EQ(std::string(gameState.moveListWhite[4]), "  6. O-O     ");
    EXPECT_EQ(std::string(gameState.moveListBlack[4]), "O-O");
    EXPECT_EQ(std::string(gameState.moveListWhite[5]), "  7. h3      ");
    // Black's cell is blanked to a single space until the reply, or the scrolled row would still
    // show the O-O of move 6.
    EXPECT_EQ(std::string(gameState.moveListBlack[5]), " ");
    play("h7", "h6");
    EXPECT_EQ(std::string(gameState.moveListBlack[5]), "h6");
}

TEST_F(RecordTest, RecordFileOfAShortGameByteForByte) {
    appState.recordFile = std::tmpfile();
    ASSERT_NE(appState.recordFile, nullptr);
    // The count is global, so it is zeroed to make the header say "Game 1" whatever ran before.
    gameState.gameNumber = 0;
    newGame();
    writeGameHeader();
    play("f2", "f3");
    play("e7", "e5");
    play("g2", "g4");
    play("d8", "h4");
    const std::string text = fileText(appState.recordFile);

    // The date changes with each run, so its form is checked here and the matched line is then
    // copied into the expected text. The day needs two digits: "Jan 05" matches, "Jan 5" does not.
    const std::regex dateLine("\\[Date \"(Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                              "\\d\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\"\\]\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, dateLine)) << text;
    // The default control of 1800 seconds appears as 0:30:00 after every move, as the test lets no
    // clock time pass. The mate adds the result and three line ends.
    const std::string expected = std::string("\n\n[Event \"Game 1 of this session\"]\n") + match.str() +
                                 "[White \"Human\"]\n"
                                 "[Black \"Computer Level 3\"]\n"
                                 "[TimeControl \"1800+0\"]\n"
                                 "\n  1. f3 {[%clk 0:30:00]} e5 {[%clk 0:30:00]}"
                                 "\n  2. g4 {[%clk 0:30:00]} Qh4# {[%clk 0:30:00]} 0-1\n\n\n";
    EXPECT_EQ(text, expected);
}

// Without clocks the moves carry no comments and the header says so; with an increment each
// mover's time after the move includes it.
TEST_F(RecordTest, TimeControlTagAndClockComments) {
    struct Case {
        // The control and the clocks are in milliseconds, base time first and increment second,
        // while the tag is in seconds: {180000, 2000} gives "180+2".
        TimeControl control;
        float whiteBefore, blackBefore;
        const char* tag;
        const char* moves;
    };
    // In the second case White has 179400 + 2000 = 181400 ms, written as 0:03:01 with the part
    // second dropped, and Black has 175000 + 2000 = 177000 ms, or 0:02:57. Without clocks, each
    // move is padded to eight characters instead.
    const Case cases[] = {
        {{0, 0}, 0, 0, "[TimeControl \"-\"]\n", "\n  1. e4       e5      "},
        {{180000, 2000}, 179400, 175000, "[TimeControl \"180+2\"]\n",
         "\n  1. e4 {[%clk 0:03:01]} e5 {[%clk 0:02:57]}"},
        // An overdrawn clock (flags that do not fall) is written as no time left.
        {{60000, 0}, -4000, 59000, "[TimeControl \"60+0\"]\n", "\n  1. e4 {[%clk 0:00:00]} e5 {[%clk 0:00:59]}"},
    };
    for (const Case& c : cases) {
        appState.recordFile = std::tmpfile();
        ASSERT_NE(appState.recordFile, nullptr);
        clockSettings.control = c.control;
        newGame();
        writeGameHeader();
        // Each clock is set after newGame and just before its owner moves, so the time written
        // depends on this value and the increment alone.
        viewState.clockMs[1] = c.whiteBefore;
        play("e2", "e4");
        viewState.clockMs[2] = c.blackBefore;
        play("e7", "e5");
        const std::string text = fileText(appState.recordFile);
        EXPECT_NE(text.find(c.tag), std::string::npos) << text;
        // Only the end of the file is compared, which keeps the changing date out of it.
        EXPECT_EQ(text.substr(text.size() - std::string(c.moves).size()), c.moves) << text;
        std::fclose(appState.recordFile);
        appState.recordFile = nullptr;
    }
    // The byte-for-byte test relies on the default control, and SetUp does not restore it.
    clockSettings = ClockSettings{};
}

TEST_F(RecordTest, HeaderNamesBothPlayers) {
    appState.recordFile = std::tmpfile();
    ASSERT_NE(appState.recordFile, nullptr);
    gameState.playerType[1] = 2;
    gameState.computerLevel[1] = 4;
    gameState.playerType[2] = 1;
    writeGameHeader();
    const std::string text = fileText(appState.recordFile);
    // Searching for both lines as one string also proves that White's tag comes directly before
    // Black's.
    EXPECT_NE(text.find("\n[White \"Computer Level 5\"]\n[Black \"Human\"]\n"), std::string::npos) << text;
    gameState.playerType[1] = 1;
    gameState.computerLevel[1] = 0;
    gameState.playerType[2] = 2;
}

// A null recordFile is a valid state: the header and the move are skipped in the record, yet the
// move's text is still made.
TEST_F(RecordTest, NothingIsWrittenWithoutAFile) {
    appState.recordFile = nullptr;
    writeGameHeader();
    play("e2", "e4");  // must not crash
    EXPECT_EQ(std::string(gameState.moveText), "e4");
}
