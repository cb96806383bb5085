// The game's own record read back: games played through playMove (castling, en passant,
// promotions chosen by a human and taken by the computer, mate, the repetition draw, a game
// left unfinished) come back from "GamesPlayed.PGN" as the same moves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game_record/game_record.h"
#include "pgn/pgn_reader.h"
#include "records/engine_setup.h"
#include "unit/chess_test_support.h"
#include "unit/pgn_test_support.h"
#include "unit/scratch_folder.h"

namespace {
struct Played {
    std::string white, black, result;
    std::vector<std::string> moves;  // long algebraic
};

class OwnRecord : public ::testing::Test {
protected:
    void SetUp() override {
        folder.enter("orvane-pgn-record");
        appState.recordFile = nullptr;
        appState.recordFailed = 0;
        gameState.gameNumber = 0;
        openRecordFile();
        ASSERT_NE(appState.recordFile, nullptr);
    }
    void TearDown() override {
        if (appState.recordFile) std::fclose(appState.recordFile);
        appState.recordFile = nullptr;
        folder.leave();
    }

    // A new game with its header, as the game starts one: the last one left open is marked
    // unfinished first.
    void start(int16_t white, int16_t black, const char* whiteName, const char* blackName) {
        writeUnfinishedMarker();
        gameState.playerType[1] = white;
        gameState.playerType[2] = black;
        gameState.computerLevel[1] = 2;
        gameState.computerLevel[2] = 0;
        newGame();
        writeGameHeader();
        games.push_back({whiteName, blackName, "*", {}});
    }
    // "e7e8n": a human's promotion chooses the piece, the computer's takes a queen, an
    // engine's is the piece it names.
    void move(const std::string& uci) {
        const bool human = gameState.playerType[gameState.sideToMove] == playerHuman;
        const int16_t option = uci.size() == 5 ? static_cast<int16_t>(std::string("rnbq").find(uci[4]) + 1) : 0;
        const bool engine = gameState.playerType[gameState.sideToMove] == playerEngine;
        playMove({static_cast<int16_t>(sq(uci.substr(0, 2).c_str())), static_cast<int16_t>(sq(uci.substr(2, 2).c_str())),
                  engine ? option : int16_t{0}});
        if (uci.size() == 5) {
            ASSERT_EQ(viewState.promotionPending != 0, human) << uci;
            if (viewState.promotionPending) {
                ASSERT_TRUE(playPromotion(option)) << uci;
            }
        }
        games.back().moves.push_back(uci);
    }
    void moves(const char* line) {
        for (const char* at = line; *at;) {
            std::string uci;
            while (*at && *at != ' ') uci += *at++;
            while (*at == ' ') ++at;
            move(uci);
        }
    }

    std::vector<Played> games;
    ScratchFolder folder;
};

TEST_F(OwnRecord, GamesComeBackAsTheyWerePlayed) {
    // Both castlings, en passant, a human's promotion to a knight, left unfinished.
    start(playerHuman, playerHuman, "Human", "Human");
    moves("e2e4 d7d5 e4d5 c7c5 d5c6 g8f6 c6b7 e7e6 b7a8n f8e7 g1f3 e8g8 f1e2 d8d5 e1g1 c8b7 d2d4 b8c6 c1e3 d5a5 "
          "b1c3 a5a2 d1d2 a2b2");
    // Fool's mate against the computer.
    start(playerHuman, playerComputer, "Human", "Computer Level 1");
    moves("f2f3 e7e5 g2g4 d8h4");
    games.back().result = "0-1";
    // The computer's promotion, then knights back and forth until the repetition draw.
    start(playerComputer, playerHuman, "Computer Level 3", "Human");
    moves("a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 g8f6 b7a8q");
    const char* const cycle[] = {"f6g8", "g1f3", "g8f6", "f3g1"};
    for (int ply = 0; ply < 24 && !gameState.gameOver; ++ply) move(cycle[ply % 4]);
    ASSERT_TRUE(gameState.gameOver);
    ASSERT_EQ(gameState.gameResult, 2);
    games.back().result = "1/2-1/2";
    // An engine named as it names itself, quotes and backslash escaped in the tag; its
    // promotion to a knight is its own choice.
    std::snprintf(engineSetup.recordName[1], sizeof engineSetup.recordName[1], "%s", "Sly \"Fox\" 2\\1");
    start(playerEngine, playerHuman, "Sly \"Fox\" 2\\1", "Human");
    moves("h2h4 g7g5 h4g5 h7h6 g5h6 f8g7 h6g7 g8f6 g7h8n");
    // Queenside castling for White, in a game whose record stops without a result, as when
    // the program is killed.
    start(playerHuman, playerHuman, "Human", "Human");
    moves("d2d4 e7e5 d4e5 d7d5 e5d6 f8d6 b1c3 g8f6 c1g5 e8g8 d1d2 h7h6 e1c1");
    games.back().result = "";
    appState.recordGameOpen = 0;
    closeRecordFile();

    std::string text, error;
    ASSERT_TRUE(loadPgnFile(recordFileName, text, error)) << error;
    const std::vector<PgnSummary> listed = listPgnGames(text, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(listed.size(), games.size()) << text;
    for (size_t i = 0; i < games.size(); ++i) {
        const Played& played = games[i];
        const PgnSummary& summary = listed[i];
        EXPECT_EQ(summary.white, played.white) << i;
        EXPECT_EQ(summary.black, played.black) << i;
        EXPECT_EQ(summary.result, played.result) << i;
        EXPECT_EQ(summary.moveCount, static_cast<int>(played.moves.size())) << i;
        EXPECT_FALSE(summary.date.empty()) << i;

        const PgnGame game = readPgnGame(text, summary);
        EXPECT_EQ(game.error, "") << i;
        EXPECT_EQ(game.tag("Event"), "Game " + std::to_string(i + 1) + " of this session");
        EXPECT_EQ(game.result, played.result) << i;
        std::string expected;
        for (const std::string& uci : played.moves) expected += (expected.empty() ? "" : " ") + uci;
        EXPECT_EQ(uciLine(game.moves), expected) << "game " << i + 1 << " of\n" << text;
        // Each move's clock comment: no time passed, so every mover still has its 30 minutes.
        EXPECT_EQ(game.tag("TimeControl"), "1800+0") << i;
        for (const PgnMove& m : game.moves) EXPECT_EQ(m.clockMs, 1800000) << "game " << i + 1 << " " << m.san;
    }
}
}  // namespace
