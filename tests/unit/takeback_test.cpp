#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "chess/movegen.h"
#include "game_record/game_record.h"
#include "game_record/takeback.h"
#include "platform/random.h"
#include "records/move_history.h"
#include "unit/chess_test_support.h"
#include "unit/scratch_folder.h"

namespace {
// Everything a move may change that the player sees or the rules read next.
struct GameView {
    GameState game;
    std::vector<int8_t> lastMoveMarks, moveTargets;
    std::string displayBoard;
    float clockMs[3];
    int16_t clockRunning, promotionPending, promotionShown;
    int16_t selectedSquare;  // pickedSquare is the pointer's pick, written again every frame
};

GameView capture() {
    const ViewState& v = viewState;
    GameView s{gameState, {v.lastMoveMarks, v.lastMoveMarks + 64}, {v.moveTargets, v.moveTargets + 64},
               {v.displayBoard, 64}, {v.clockMs[0], v.clockMs[1], v.clockMs[2]}, v.clockRunning,
               v.promotionPending, v.promotionShown, v.selectedSquare};
    return s;
}

// Field by field, so a failure names what was not put back.
void expectSameGame(const GameView& a, const GameView& b, const std::string& where) {
    SCOPED_TRACE(where);
    const GameState& x = a.game;
    const GameState& y = b.game;
    EXPECT_EQ(std::string(x.board.begin(), x.board.end()), std::string(y.board.begin(), y.board.end()));
    EXPECT_EQ(x.sideToMove, y.sideToMove);
    for (int side = 1; side <= 2; ++side) {
        EXPECT_EQ(x.canCastle[side], y.canCastle[side]) << side;
        EXPECT_EQ(x.castleKingside[side], y.castleKingside[side]) << side;
        EXPECT_EQ(x.castleQueenside[side], y.castleQueenside[side]) << side;
        EXPECT_STREQ(x.capturedBy[side], y.capturedBy[side]) << side;
        EXPECT_EQ(x.capturedCount[side], y.capturedCount[side]) << side;
        EXPECT_EQ(x.inCheck[side], y.inCheck[side]) << side;
        EXPECT_EQ(a.clockMs[side], b.clockMs[side]) << side;
    }
    EXPECT_EQ(x.gameOver, y.gameOver);
    EXPECT_EQ(x.gameResult, y.gameResult);
    EXPECT_EQ(x.moveNumber, y.moveNumber);
    EXPECT_EQ(x.moverWasInCheck, y.moverWasInCheck);
    EXPECT_EQ(x.lastFrom, y.lastFrom);
    EXPECT_EQ(x.lastTo, y.lastTo);
    EXPECT_EQ(x.lastPiece, y.lastPiece);
    EXPECT_EQ(std::string(x.historyPiece, 10), std::string(y.historyPiece, 10));
    EXPECT_EQ(std::vector<int16_t>(x.historyFrom, x.historyFrom + 10),
              std::vector<int16_t>(y.historyFrom, y.historyFrom + 10));
    EXPECT_EQ(std::vector<int16_t>(x.historyTo, x.historyTo + 10), std::vector<int16_t>(y.historyTo, y.historyTo + 10));
    for (int line = 0; line < 6; ++line) {
        EXPECT_STREQ(x.moveListWhite[line], y.moveListWhite[line]) << line;
        EXPECT_STREQ(x.moveListBlack[line], y.moveListBlack[line]) << line;
    }
    EXPECT_EQ(x.moveListRow, y.moveListRow);
    EXPECT_EQ(a.displayBoard, b.displayBoard);
    EXPECT_EQ(a.lastMoveMarks, b.lastMoveMarks);
    EXPECT_EQ(a.moveTargets, b.moveTargets);
    EXPECT_EQ(a.clockRunning, b.clockRunning);
    EXPECT_EQ(a.promotionPending, b.promotionPending);
    EXPECT_EQ(a.promotionShown, b.promotionShown);
    EXPECT_EQ(a.selectedSquare, b.selectedSquare);
}

constexpr const char* recordPath = "takeback_test.pgn";

// The record as it stands on disk.
std::string recordText() {
    if (appState.recordFile) std::fflush(appState.recordFile);
    std::string text;
    std::FILE* reader = std::fopen(recordPath, "rb");
    if (!reader) return text;
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, reader)) > 0) text.append(buffer, n);
    std::fclose(reader);
    return text;
}

// Each test in a folder of its own: the test programs run their cases side by side, and the
// record's name is the same in all of them.
class TakebackTest : public ::testing::Test {
protected:
    TakebackTest() { folder.enter("takeback_test"); }
    ~TakebackTest() override { folder.leave(); }
    ScratchFolder folder;

    void SetUp() override { startGame(); }
    void TearDown() override { closeRecord(); }

    static void closeRecord() {
        if (appState.recordFile) std::fclose(appState.recordFile);
        appState.recordFile = nullptr;
        std::remove(recordPath);
    }

    // Two humans, a fresh record holding the new game's header, the card gone.
    static void startGame() {
        closeRecord();
        resetSoundTable();
        appState.recordFile = std::fopen(recordPath, "a");
        ASSERT_NE(appState.recordFile, nullptr);
        gameState.playerType[1] = gameState.playerType[2] = playerHuman;
        newGame();
        clearMoveHistory();
        viewState.setupShown = 0;
        writeGameHeader();
    }

    static void setUpPosition(const char* placement, int16_t side) {
        gameState.board = positionFromFen(placement);
        std::memcpy(viewState.displayBoard, gameState.board.data(), 64);
        gameState.sideToMove = side;
    }

    // Plays from -> to as the game does, its glide over at once; a promotion takes option.
    // The clock of the side to move next then runs a little.
    static MoveOutcome play(int from, int to, int16_t option = 4) {
        viewState.selectedSquare = static_cast<int16_t>(from);
        viewState.pickedSquare = static_cast<int16_t>(to);
        MoveOutcome outcome = playMove();
        viewState.liveScene.pieceMoving = 0;
        if (outcome == MoveOutcome::AwaitingPromotion) {
            EXPECT_TRUE(playPromotion(option));
            outcome = MoveOutcome::Finished;
        }
        if (outcome == MoveOutcome::Finished) {
            viewState.clockRunning = 1;
            viewState.clockMs[sideIndex(gameState.sideToMove)] -= 1500.0f;
        }
        return outcome;
    }
};
}  // namespace

TEST_F(TakebackTest, EveryKindOfMoveIsTakenBackWhole) {
    struct Case {
        const char* name;
        const char* placement;
        int16_t side;
        std::vector<std::pair<const char*, const char*>> before;  // moves played first
        const char* from;
        const char* to;
        int16_t option;
        int16_t gameOverAfter;
    };
    const Case cases[] = {
        {"ordinary", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", 1, {{"e2", "e4"}, {"e7", "e5"}}, "g1", "f3", 4, 0},
        {"capture", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", 1, {{"e2", "e4"}, {"d7", "d5"}}, "e4", "d5", 4, 0},
        {"en passant", "4k3/3p4/8/4P3/8/8/8/4K3", 2, {{"d7", "d5"}}, "e5", "d6", 4, 0},
        {"kingside castling", "r3k2r/8/8/8/8/8/8/R3K2R", 1, {}, "e1", "g1", 4, 0},
        {"queenside castling", "r3k2r/8/8/8/8/8/8/R3K2R", 2, {}, "e8", "c8", 4, 0},
        {"rook leaves its corner", "r3k2r/8/8/8/8/8/8/R3K2R", 1, {}, "h1", "h5", 4, 0},
        {"promotion to a rook", "7k/2P5/8/8/8/8/8/4K3", 1, {}, "c7", "c8", 1, 0},
        {"promotion to a knight", "7k/2P5/8/8/8/8/8/4K3", 1, {}, "c7", "c8", 2, 0},
        {"promotion to a bishop", "7k/2P5/8/8/8/8/8/4K3", 1, {}, "c7", "c8", 3, 0},
        {"promotion to a queen with check", "7k/2P5/8/8/8/8/8/4K3", 1, {}, "c7", "c8", 4, 0},
        {"check", "4k3/8/8/8/8/8/8/R3K3", 1, {}, "a1", "a7", 4, 0},
        {"mate", "6k1/5ppp/8/8/8/8/8/R3K3", 1, {}, "a1", "a8", 4, 1},
        {"stalemate", "7k/8/6Q1/8/8/8/8/4K3", 1, {}, "g6", "f7", 4, 1},
        {"bare kings", "4k3/8/8/8/8/8/3r4/4K3", 1, {}, "e1", "d2", 4, 1},
        {"repetition draw", "4k3/8/8/8/8/8/8/RN2K3", 1,
         {{"b1", "c3"}, {"e8", "d8"}, {"c3", "b1"}, {"d8", "e8"}, {"b1", "c3"}, {"e8", "d8"}, {"c3", "b1"},
          {"d8", "e8"}, {"b1", "c3"}},
         "e8", "d8", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        setUpPosition(c.placement, c.side);
        for (const auto& move : c.before) ASSERT_EQ(play(sq(move.first), sq(move.second)), MoveOutcome::Finished);
        const GameView before = capture();
        const std::string recordBefore = recordText();
        const size_t standing = moveHistory.size();

        ASSERT_EQ(play(sq(c.from), sq(c.to), c.option), MoveOutcome::Finished);
        EXPECT_EQ(gameState.gameOver, c.gameOverAfter);
        ASSERT_NE(recordText(), recordBefore);

        ASSERT_TRUE(takeBackMoves(1));
        expectSameGame(capture(), before, c.name);
        EXPECT_EQ(recordText(), recordBefore);
        EXPECT_EQ(moveHistory.size(), standing);
        // The game goes on from there: the same move is played again to the same end.
        ASSERT_EQ(play(sq(c.from), sq(c.to), c.option), MoveOutcome::Finished);
        EXPECT_EQ(gameState.gameOver, c.gameOverAfter);
    }
}

TEST_F(TakebackTest, ARefusedMoveLeavesNothingToTakeBack) {
    setUpPosition("4k3/8/8/8/8/8/8/r3K3", 1);  // the rook on a1 checks along the first row
    viewState.selectedSquare = static_cast<int16_t>(sq("e1"));
    viewState.pickedSquare = static_cast<int16_t>(sq("f1"));
    EXPECT_EQ(playMove(), MoveOutcome::Rejected);
    EXPECT_TRUE(moveHistory.empty());
    EXPECT_EQ(movesToTakeBack(), 0);
    EXPECT_FALSE(takeBackMoves(1));
}

// Random legal moves for both sides; taking all of them back gives the new game again, and
// the record holds only its header.
TEST_F(TakebackTest, SixtyPliesTakenBackAreANewGame) {
    const GameView fresh = capture();
    const std::string header = recordText();
    std::mt19937 random(2026);
    int plies = 0;
    while (plies < 60 && gameState.gameOver == 0) {
        const int16_t side = gameState.sideToMove;
        std::vector<std::pair<int, int>> moves;
        for (int from = 0; from < 64; ++from) {
            if (sideOfLetter(gameState.board[static_cast<size_t>(from)]) != side) continue;
            TargetMap map{};
            const CastlingFlags flags = castlingFlags(side, from, gameState.board);
            generateTargets(side, from, gameState.board, map, flags.kingside, flags.queenside);
            for (int to = 0; to < 64; ++to)
                if (map[static_cast<size_t>(to)] == 1) moves.emplace_back(from, to);
        }
        std::shuffle(moves.begin(), moves.end(), random);
        bool moved = false;
        for (const auto& move : moves) {
            if (play(move.first, move.second, static_cast<int16_t>(1 + plies % 4)) == MoveOutcome::Finished) {
                moved = true;
                break;
            }
        }
        ASSERT_TRUE(moved) << "no legal move at ply " << plies;
        ++plies;
    }
    ASSERT_EQ(plies, 60) << "the game ended early; pick another seed";
    EXPECT_EQ(movesToTakeBack(), 1);
    ASSERT_FALSE(takeBackMoves(61));
    ASSERT_TRUE(takeBackMoves(60));
    expectSameGame(capture(), fresh, "after 60 plies taken back");
    EXPECT_EQ(recordText(), header);
}

// Against the computer the human's turn comes back: its reply and the human's move go; a
// computer that moved first and nothing since leaves nothing a human could take back.
TEST_F(TakebackTest, MovesToTakeBackEndOnAHumansTurn) {
    struct Case {
        int16_t white, black;
        int plies;
        int expected;
    };
    const Case cases[] = {
        {playerHuman, playerHuman, 3, 1},
        {playerHuman, playerComputer, 2, 2},  // the computer has answered
        {playerHuman, playerComputer, 1, 1},  // the computer is still thinking
        {playerComputer, playerHuman, 1, 0},  // only the computer's first move stands
        {playerComputer, playerHuman, 2, 1},  // the human's move, the computer thinking
        {playerComputer, playerHuman, 3, 2},
        {playerComputer, playerComputer, 4, 0},
    };
    const char* opening[][2] = {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}};
    for (const Case& c : cases) {
        startGame();
        for (int ply = 0; ply < c.plies; ++ply) ASSERT_EQ(play(sq(opening[ply][0]), sq(opening[ply][1])), MoveOutcome::Finished);
        gameState.playerType[1] = c.white;
        gameState.playerType[2] = c.black;
        EXPECT_EQ(movesToTakeBack(), c.expected) << c.white << " " << c.black << " after " << c.plies;
    }
}
