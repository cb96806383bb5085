// The replay's steps through hand-made games: every step shows the position of the file's
// moves, a step back and the ends put back exactly what stood, nothing reaches the record, and
// playing on from a move starts a game whose record names its start by FEN.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chess/make_move.h"
#include "game_record/game_record.h"
#include "game_record/takeback.h"
#include "player/search_thread.h"
#include "records/app_state.h"
#include "records/move_history.h"
#include "replay/replay_state.h"
#include "replay/replay_steps.h"
#include "unit/chess_test_support.h"
#include "unit/scratch_folder.h"

namespace {
constexpr const char* recordPath = "replay_steps_test.pgn";

std::string fileText(const char* path) {
    std::string text;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

struct Ply {
    const char* from;
    const char* to;
    int16_t promotion;    // 0, or 1..4 rook, knight, bishop, queen
    const char* fenAfter;  // gameFen() after the move (move clocks not kept)
    int32_t clockMs;
};

PgnGame gameOf(const RulesState& start, bool setUp, const std::vector<Ply>& plies) {
    PgnGame game;
    game.start = start;
    game.fromSetUp = setUp;
    for (const Ply& p : plies) {
        PgnMove m;
        m.from = static_cast<int16_t>(sq(p.from));
        m.to = static_cast<int16_t>(sq(p.to));
        m.promotion = p.promotion;
        m.clockMs = p.clockMs;
        m.san = std::string(p.from) + p.to;
        game.moves.push_back(m);
    }
    return game;
}

RulesState standardStart() {
    RulesState s;
    s.board = initialPosition();
    s.sideToMove = sideWhite;
    for (int side = 1; side <= 2; ++side) s.rights.canCastle[side] = s.rights.kingside[side] = s.rights.queenside[side] = 1;
    return s;
}

// En passant, both sides' captures, castling, a check; the clocks as a file with %clk gives them.
const std::vector<Ply> openingPlies = {
    {"e2", "e4", 0, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 179000},
    {"d7", "d5", 0, "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 1", 178000},
    {"e4", "e5", 0, "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", 177000},
    {"f7", "f5", 0, "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1", 176000},
    {"e5", "f6", 0, "rnbqkbnr/ppp1p1pp/5P2/3p4/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", 175000},
    {"g8", "f6", 0, "rnbqkb1r/ppp1p1pp/5n2/3p4/8/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1", 174000},
    {"g1", "f3", 0, "rnbqkb1r/ppp1p1pp/5n2/3p4/8/5N2/PPPP1PPP/RNBQKB1R b KQkq - 0 1", 173000},
    {"e7", "e6", 0, "rnbqkb1r/ppp3pp/4pn2/3p4/8/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1", 172000},
    {"f1", "e2", 0, "rnbqkb1r/ppp3pp/4pn2/3p4/8/5N2/PPPPBPPP/RNBQK2R b KQkq - 0 1", 171000},
    {"f8", "c5", 0, "rnbqk2r/ppp3pp/4pn2/2bp4/8/5N2/PPPPBPPP/RNBQK2R w KQkq - 0 1", 170000},
    {"e1", "g1", 0, "rnbqk2r/ppp3pp/4pn2/2bp4/8/5N2/PPPPBPPP/RNBQ1RK1 b kq - 0 1", 169000},
    {"c5", "f2", 0, "rnbqk2r/ppp3pp/4pn2/3p4/8/5N2/PPPPBbPP/RNBQ1RK1 w kq - 0 1", 168000},
};

// From a set-up position: an under-promotion that captures, then a promotion to a queen with check.
RulesState promotionStart() {
    RulesState s;
    s.board = positionFromFen("r7/1P5k/8/8/8/8/6p1/4K3");
    s.sideToMove = sideWhite;
    s.moveNumber = 39;
    return s;
}
const std::vector<Ply> promotionPlies = {
    {"b7", "a8", 2, "N7/7k/8/8/8/8/6p1/4K3 b - - 0 1", -1},
    {"g2", "g1", 4, "N7/7k/8/8/8/8/8/4K1q1 w - - 0 1", -1},
    {"e1", "e2", 0, "N7/7k/8/8/8/8/4K3/6q1 b - - 0 1", -1},
};

// Each test in a folder of its own: the test programs run their cases side by side.
class ReplayTest : public ::testing::Test {
protected:
    ReplayTest() { folder.enter("replay_steps_test"); }
    ~ReplayTest() override { folder.leave(); }
    ScratchFolder folder;

    void SetUp() override {
        resetSoundTable();
        closeRecord();
        std::remove(recordPath);
        replayState = ReplayState{};
        appState.recordFile = std::fopen(recordPath, "a");
        ASSERT_NE(appState.recordFile, nullptr);
        // A game in play against the computer when the replay begins.
        gameState.playerType[1] = playerHuman;
        gameState.playerType[2] = playerComputer;
        gameState.computerLevel[2] = 3;
        newGame();
        clearMoveHistory();
        viewState.setupShown = 0;
        writeGameHeader();
        writeUnfinishedMarker();
    }
    void TearDown() override {
        stopSearch();
        closeRecord();
        std::remove(recordPath);
    }
    static void closeRecord() {
        if (appState.recordFile) std::fclose(appState.recordFile);
        appState.recordFile = nullptr;
        appState.recordGameOpen = 0;
    }
    // The glide of the move just played lands, as the frame that sees it arrive would do.
    static void landGlide() {
        viewState.liveScene.pieceMoving = 0;
        std::memcpy(viewState.displayBoard, gameState.board.data(), 64);
    }
};

struct GameCase {
    const char* name;
    RulesState start;
    bool setUp;
    const std::vector<Ply>* plies;
    const char* startFen;
};
}  // namespace

TEST_F(ReplayTest, EachStepShowsTheFilesPositionAndNothingIsRecorded) {
    const GameCase cases[] = {
        {"opening", standardStart(), false, &openingPlies, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
        {"promotions", promotionStart(), true, &promotionPlies, "r7/1P5k/8/8/8/8/6p1/4K3 w - - 0 1"},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::string recordBefore = fileText(recordPath);
        const std::vector<Ply>& plies = *c.plies;
        startReplay(gameOf(c.start, c.setUp, plies));
        EXPECT_EQ(appState.replaying, 1);
        EXPECT_EQ(gameState.playerType[1], playerHuman);
        EXPECT_EQ(gameState.playerType[2], playerHuman);  // no search waits for a replayed move
        EXPECT_EQ(gameFen(), c.startFen);

        for (size_t ply = 0; ply < plies.size(); ++ply) {
            SCOPED_TRACE("forward to ply " + std::to_string(ply + 1));
            ASSERT_TRUE(replayForward());
            EXPECT_EQ(viewState.liveScene.pieceMoving, 1);  // the move glides
            EXPECT_EQ(viewState.promotionShown + viewState.promotionPending, 0);  // the file chose the piece
            EXPECT_EQ(gameFen(), plies[ply].fenAfter);
            EXPECT_EQ(replayState.plyShown, static_cast<int>(ply + 1));
            EXPECT_EQ(viewState.clockRunning, 0);
            if (plies[ply].clockMs >= 0) {
                const int mover = (ply % 2 == 0) ? 1 : 2;
                EXPECT_EQ(viewState.clockMs[mover], static_cast<float>(plies[ply].clockMs));
            }
            landGlide();
        }
        EXPECT_FALSE(replayForward());
        EXPECT_FALSE(searchThreadActive());

        // Back one move at a time, each without a glide, to the start.
        for (size_t ply = plies.size(); ply > 0; --ply) {
            SCOPED_TRACE("back from ply " + std::to_string(ply));
            ASSERT_TRUE(replayBack());
            EXPECT_EQ(viewState.liveScene.pieceMoving, 0);
            EXPECT_EQ(gameFen(), ply >= 2 ? plies[ply - 2].fenAfter : c.startFen);
            EXPECT_EQ(std::string(viewState.displayBoard, 64), std::string(gameState.board.begin(), gameState.board.end()));
        }
        EXPECT_FALSE(replayBack());

        replayToEnd();
        EXPECT_EQ(viewState.liveScene.pieceMoving, 0);
        EXPECT_EQ(gameFen(), plies.back().fenAfter);
        EXPECT_EQ(std::string(viewState.displayBoard, 64), std::string(gameState.board.begin(), gameState.board.end()));
        replayToStart();
        EXPECT_EQ(gameFen(), c.startFen);
        EXPECT_EQ(replayState.plyShown, 0);
        // Steps while a glide runs land it first: none is lost.
        replayForward();
        replayForward();
        EXPECT_EQ(gameFen(), plies[1].fenAfter);

        // Leaving the program during the replay adds nothing either.
        closeRecordFile();
        EXPECT_EQ(fileText(recordPath), recordBefore);
        endReplay();
        EXPECT_EQ(gameState.playerType[2], playerComputer);
        EXPECT_EQ(gameState.computerLevel[2], 3);
    }
}

TEST_F(ReplayTest, MoveListChecksAndCapturesFollowTheSteps) {
    startReplay(gameOf(standardStart(), false, openingPlies));
    replayToEnd();
    EXPECT_EQ(gameState.inCheck[1], 1);  // ...Bxf2+
    EXPECT_EQ(gameState.capturedCount[1], 1);  // exf6 e.p.
    EXPECT_EQ(gameState.capturedCount[2], 2);  // ...Nxf6, ...Bxf2+
    EXPECT_EQ(gameState.moveListRow, 5);
    EXPECT_NE(std::string(gameState.moveListBlack[5]).find('+'), std::string::npos) << gameState.moveListBlack[5];
    replayBack();
    EXPECT_EQ(gameState.inCheck[1], 0);
    EXPECT_EQ(gameState.capturedCount[2], 1);
    EXPECT_STREQ(gameState.moveListBlack[5], " ");
}

TEST_F(ReplayTest, AMoveTheRulesRefuseEndsTheReplayBeforeIt) {
    std::vector<Ply> plies(openingPlies.begin(), openingPlies.begin() + 2);
    plies.push_back({"e1", "e3", 0, "", -1});  // a king's jump no rule allows
    plies.push_back({"d2", "d4", 0, "", -1});  // never reached
    startReplay(gameOf(standardStart(), false, plies));
    replayToEnd();
    EXPECT_EQ(replayState.plyShown, 2);
    EXPECT_EQ(gameFen(), plies[1].fenAfter);
    EXPECT_NE(replayState.note.find("Move 3"), std::string::npos) << replayState.note;
    EXPECT_EQ(viewState.liveScene.pieceMoving, 0);
}

// Played on from the shown position: the record's new game starts with SetUp and FEN and
// numbers its first move, Black's here, on from the position.
TEST_F(ReplayTest, PlayFromHereRecordsTheStartByFen) {
    startReplay(gameOf(standardStart(), false, openingPlies));
    for (int ply = 0; ply < 3; ++ply) replayForward();
    const std::string recordBefore = fileText(recordPath);
    ASSERT_TRUE(playFromHere());
    EXPECT_EQ(appState.replaying, 0);
    EXPECT_EQ(viewState.setupShown, 1);  // the players are chosen on the new-game card
    EXPECT_EQ(gameState.playerType[2], playerComputer);
    EXPECT_EQ(gameFen(), openingPlies[2].fenAfter);
    EXPECT_STREQ(gameState.setUpFen, "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2");

    gameState.playerType[2] = playerHuman;
    viewState.setupShown = 0;
    clearMoveHistory();
    writeGameHeader();
    play("f7", "f5");
    landGlide();
    play("e5", "f6");
    const std::string added = fileText(recordPath).substr(recordBefore.size());
    EXPECT_NE(added.find("[Black \"Human\"]\n[SetUp \"1\"]\n[FEN \"rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2\"]\n"),
              std::string::npos)
        << added;
    EXPECT_NE(added.find("\n\n  2... f5"), std::string::npos) << added;
    EXPECT_NE(added.find("\n  3. "), std::string::npos) << added;
    EXPECT_STREQ(gameState.moveListWhite[0], "  2. ...");

    // A new game after it starts from the standard position again.
    writeUnfinishedMarker();
    newGame();
    EXPECT_STREQ(gameState.setUpFen, "");
    EXPECT_EQ(gameFen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

// A game whose set-up could not be read shows no position of its own: nothing to play on from.
TEST_F(ReplayTest, PlayFromHereRefusesAGameThatCouldNotBeSetUp) {
    PgnGame game = gameOf(standardStart(), false, {});
    game.setUpRefused = true;
    game.error = "Game 1: FEN tag: each side needs exactly one king";
    startReplay(game);
    EXPECT_EQ(replayState.note, game.error);
    EXPECT_FALSE(playFromHere());
    EXPECT_EQ(appState.replaying, 1);
}

TEST_F(ReplayTest, PlayFromHereRefusesAFinishedGame) {
    // Fool's mate: nothing to play on from.
    const std::vector<Ply> mate = {{"f2", "f3", 0, "", -1}, {"e7", "e5", 0, "", -1}, {"g2", "g4", 0, "", -1},
                                   {"d8", "h4", 0, "", -1}};
    startReplay(gameOf(standardStart(), false, mate));
    replayToEnd();
    EXPECT_EQ(gameState.gameOver, 1);
    EXPECT_FALSE(playFromHere());
    EXPECT_EQ(appState.replaying, 1);
    replayBack();
    EXPECT_TRUE(playFromHere());
}
