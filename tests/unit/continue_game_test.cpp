// The record's unfinished game offered back and continued: which last games are offered, and a
// game left after three moves comes back with its board, players, control and clocks, goes on,
// and stays one game in the file after the finished game before it.
#include <gtest/gtest.h>

#include <string>

#include "game_record/game_record.h"
#include "game_record/takeback.h"
#include "pgn/pgn_reader.h"
#include "records/clock_settings.h"
#include "records/move_history.h"
#include "replay/continue_game.h"
#include "unit/chess_test_support.h"
#include "unit/scratch_folder.h"

namespace {
// Tags of a game that can be continued; the cases below add their own moves and result. The
// control "180+2" is 180 seconds with 2 more for each move, and the closing blank line parts the
// tags from the moves.
const std::string header =
    "[Event \"Game 2 of this session\"]\n[Date \"Mon Jan 04 08:12:46 2027\"]\n[White \"Human\"]\n"
    "[Black \"Computer Level 3\"]\n[TimeControl \"180+2\"]\n\n";

// The whole record file as it stands on disk. It uses EXPECT because ASSERT cannot be used in a
// function that returns a value, so after a failed load the caller still gets a string to compare.
std::string fileText() {
    std::string text, error;
    EXPECT_TRUE(loadPgnFile(recordFileName, text, error)) << error;
    return text;
}
}  // namespace

// Being offered takes an event named like ours, players and a control this program can set up,
// legal moves, and a last game ending in "*". A game without moves still qualifies, and so does
// one without a time control. In the illegal case the king on e1 cannot reach e3 in one move.
TEST(ContinueGame, OnlyOurLastGameLeftUnfinishedIsOffered) {
    struct Case {
        const char* what;
        std::string text;
        bool offered;
    };
    const std::string moves = "  1. e4 {[%clk 0:03:02]} e5 {[%clk 0:03:00]}";
    const Case cases[] = {
        {"ours, unfinished", header + moves + " *\n", true},
        {"an older record without a time control", "[Event \"Game 1 of this session\"]\n[White \"Human\"]\n"
                                                   "[Black \"Human\"]\n\n1. e4 *\n", true},
        {"no moves yet", header + " *\n", true},
        {"finished", header + moves + " 1-0\n", false},
        {"not the last game", header + moves + " *\n\n" + header + moves + " 0-1\n", false},
        {"another program's", "[Event \"Club night\"]\n[White \"Human\"]\n[Black \"Human\"]\n\n1. e4 *\n", false},
        {"a player this program cannot field", "[Event \"Game 1 of this session\"]\n[White \"Human\"]\n"
                                               "[Black \"Computer Level 9\"]\n\n1. e4 *\n", false},
        {"a control it cannot read", "[Event \"Game 1 of this session\"]\n[White \"Human\"]\n"
                                     "[Black \"Human\"]\n[TimeControl \"40/7200\"]\n\n1. e4 *\n", false},
        {"a move that does not read", header + "  1. e4 e5 2. Ke3 *\n", false},
        {"no games", "", false},
    };
    for (const Case& c : cases) {
        PgnGame game;
        PgnSummary summary;
        EXPECT_EQ(unfinishedGameOf(c.text, game, summary), c.offered) << c.what;
    }
}

// Works on the real globals: the record file, the game, the view and the clock settings. SetUp
// puts the game number at 0 so that the second game started is headed "Game 2 of this session".
class ContinueRecord : public ::testing::Test {
protected:
    void SetUp() override {
        folder.enter("orvane-continue");
        appState = AppState{};
        clockSettings = ClockSettings{};
        gameState.gameNumber = 0;
        openRecordFile();
        ASSERT_NE(appState.recordFile, nullptr);
    }
    // The record may be open or already closed by the test, hence the check. Players, levels and
    // control are put back because later tests in the same program share them, and the folder is
    // left only after the file is closed.
    void TearDown() override {
        if (appState.recordFile) closeRecordFile();
        clockSettings = ClockSettings{};
        gameState.playerType[1] = playerHuman;
        gameState.playerType[2] = playerComputer;
        gameState.computerLevel[1] = 0;
        gameState.computerLevel[2] = 2;
        folder.leave();
    }
    ScratchFolder folder;
};

TEST_F(ContinueRecord, TheGameComesBackAndStaysOneGame) {
    // A finished game, then one between two humans at 3+2 left after three moves.
    gameState.playerType[1] = gameState.playerType[2] = playerHuman;
    newGame();
    writeGameHeader();
    // The shortest mate, so the first game ends by itself with a result and must not be the one
    // offered later.
    play("f2", "f3");
    play("e7", "e5");
    play("g2", "g4");
    play("d8", "h4");
    ASSERT_EQ(gameState.gameOver, 1);
    const std::string firstGame = fileText();

    gameState.playerType[2] = playerComputer;
    gameState.computerLevel[2] = 3;
    clockSettings.control = {180000, 2000};
    writeUnfinishedMarker();
    newGame();
    writeGameHeader();
    // The clocks are set by hand before each move, and the record keeps the time after the 2
    // second bonus, in whole seconds: 175500 + 2000 = 177500 ms is written as 0:02:57.
    viewState.clockMs[1] = 175500;
    play("e2", "e4");  // 0:02:57
    viewState.clockMs[2] = 170000;
    play("e7", "e5");  // 0:02:52
    viewState.clockMs[1] = 150000;
    play("g1", "f3");  // 0:02:32
    const Position board = gameState.board;
    closeRecordFile();  // the program quits: the game ends with "*"

    // The next run, with other choices on its card.
    gameState.playerType[1] = gameState.playerType[2] = playerComputer;
    clockSettings = ClockSettings{};
    openRecordFile();
    ASSERT_TRUE(findUnfinishedGame());
    // The game is found before newGame and continued after it, so what was found has to outlast
    // the reset of the board.
    newGame();
    ASSERT_TRUE(continueUnfinishedGame());
    EXPECT_EQ(gameState.board, board);
    EXPECT_EQ(gameState.sideToMove, sideBlack);
    EXPECT_EQ(gameState.playerType[1], playerHuman);
    EXPECT_EQ(gameState.playerType[2], playerComputer);
    EXPECT_EQ(gameState.computerLevel[2], 3);
    EXPECT_EQ(clockSettings.control, (TimeControl{180000, 2000}));
    // Each side gets the time noted at its own last move: 152 seconds for White after Nf3 and 172
    // for Black after e5.
    EXPECT_EQ(viewState.clockMs[1], 152000);
    EXPECT_EQ(viewState.clockMs[2], 172000);
    EXPECT_EQ(viewState.clockRunning, 1);
    EXPECT_EQ(moveHistory.size(), 3u);
    // It goes on, and a takeback still finds its place in the record.
    play("b8", "c6");
    ASSERT_EQ(movesToTakeBack(), 2);  // the computer's reply and the human's move before it
    takeBackMoves(2);
    // White has again what the clock showed when Nf3 was played, before its bonus, and not the
    // 152000 noted after it.
    EXPECT_EQ(viewState.clockMs[1], 150000);
    play("b1", "c3");
    play("g8", "f6");
    closeRecordFile();

    const std::string text = fileText();
    EXPECT_EQ(text.compare(0, firstGame.size(), firstGame), 0) << "the finished game changed:\n" << text;
    std::string error;
    const std::vector<PgnSummary> games = listPgnGames(text, error);
    ASSERT_EQ(games.size(), 2u) << text;
    const PgnGame game = readPgnGame(text, games[1]);
    EXPECT_EQ(game.error, "");
    EXPECT_EQ(game.result, "*");
    EXPECT_EQ(game.tag("Event"), "Game 2 of this session");
    ASSERT_EQ(game.moves.size(), 4u) << text;
    EXPECT_EQ(game.moves[2].san, "Nc3");
    EXPECT_EQ(game.moves[3].san, "Nf6");
    // The first two are the moves kept from before the quit, the half second of 177500 being lost.
    // Nc3 is 150000 + 2000 and Nf6 is 172000 + 2000, so Black's clock also went back with the
    // takeback.
    const int32_t clocks[] = {177000, 172000, 152000, 174000};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(game.moves[i].clockMs, clocks[i]) << i << "\n" << text;
    // The first and last places of the tag are the same, so continuing reopened the game instead
    // of starting it again under a new header.
    EXPECT_EQ(text.find("[Event \"Game 2"), text.rfind("[Event \"Game 2")) << "a second header:\n" << text;
}

// The new header makes the file differ from what findUnfinishedGame read. Continuing on the old
// finding must then fail and leave the file the same byte for byte, or it would damage the game
// added since.
TEST_F(ContinueRecord, ARecordChangedSinceItWasReadIsLeftAlone) {
    newGame();
    writeGameHeader();
    play("e2", "e4");
    closeRecordFile();
    openRecordFile();
    ASSERT_TRUE(findUnfinishedGame());
    // Another run appended to it meanwhile.
    newGame();
    writeGameHeader();
    const std::string before = fileText();
    EXPECT_FALSE(continueUnfinishedGame());
    EXPECT_EQ(fileText(), before);
}
