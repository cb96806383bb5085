// The game's engine sides: the position an engine is given follows the game as played, moves
// and all; an engine side plays through the computer's own move path; an engine that fails is
// stopped and its side handed to a human, with the reason in the note and the game unharmed.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "chess/fen.h"
#include "chess/make_move.h"
#include "chess/new_game.h"
#include "engine_player/engine_player.h"
#include "records/engine_setup.h"
#include "records/game_state.h"
#include "records/move_history.h"
#include "records/search_hand_over.h"
#include "shell/computer_move.h"
#include "unit/chess_test_support.h"

namespace {
const std::string fakes = ORVANE_FAKE_ENGINES;
const std::string orvaneEngine = std::string(ORVANE_BINARY_DIR) + "/src/uci/orvane-engine";

// Plays "e2e4" and its like through the computer's move path.
void play(const std::string& text) {
    UciMove move;
    ASSERT_TRUE(parseUciMove(text, move)) << text;
    const size_t before = moveHistory.size();
    playComputerMove(move);
    ASSERT_EQ(moveHistory.size(), before + 1) << text << " was not played";
}

// The position a "position" line describes, played out by the engine protocol's own moves.
std::string fenOfLine(const std::string& line) {
    std::istringstream words(line);
    std::string word, fen;
    words >> word >> word;
    RulesState state = standardStartState();
    if (word == "fen") {
        for (int field = 0; field < 6 && words >> word; ++field) fen += (field ? " " : "") + word;
        std::string error;
        EXPECT_TRUE(readFen(fen, state, error)) << error;
    }
    words >> word;  // "moves"
    while (words >> word) {
        UciMove move;
        EXPECT_TRUE(parseUciMove(word, move) && playUciMove(state, move)) << word;
    }
    return fenOf(state);
}

class EnginePlayer : public ::testing::Test {
protected:
    void SetUp() override {
        newGame();
        moveHistory.clear();
        gameState.playerType[1] = gameState.playerType[2] = playerEngine;
        engineSetup = EngineSetup{};
    }
    void TearDown() override { stopGameEngines(); }
};

// Castling both ways, an en passant capture and a promotion to a knight: the line names every
// move as the protocol writes it, and describes the game's very position.
TEST_F(EnginePlayer, ThePositionFollowsTheGameMoveByMove) {
    EXPECT_EQ(gamePositionLine(), "position startpos");
    const std::string moves = "e2e4 a7a6 e4e5 d7d5 e5d6 g8f6 d6c7 e7e6 c7b8n h7h6 g1f3 f8e7 f1e2 e8g8 e1g1";
    std::istringstream words(moves);
    for (std::string move; words >> move;) play(move);
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("b8"))], 'n') << "the pawn became a white knight";
    EXPECT_EQ(gamePositionLine(), "position startpos moves " + moves);
    EXPECT_EQ(fenOfLine(gamePositionLine()), fenOf(rulesStateOf(gameState)));
}

// A game played on from a set-up position, Black to move, starts from its FEN.
TEST_F(EnginePlayer, AGameSetUpFromAPositionStartsFromItsFen) {
    const std::string fen = "4k3/1P6/8/8/8/8/6p1/4K2R b K - 0 40";
    RulesState state;
    std::string error;
    ASSERT_TRUE(readFen(fen, state, error)) << error;
    storeRulesState(state, gameState);
    std::snprintf(gameState.setUpFen, sizeof gameState.setUpFen, "%s", fenOf(state).c_str());
    for (const char* move : {"g2g1r", "e1f2", "e8d7", "b7b8q"}) play(move);
    EXPECT_EQ(gamePositionLine(), "position fen " + fenOf(state) + " moves g2g1r e1f2 e8d7 b7b8q");
    EXPECT_EQ(fenOfLine(gamePositionLine()), fenOf(rulesStateOf(gameState)));
}

int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Polls the engines as the main loop does until cond holds (bounded only against a hang).
template <typename Cond>
EngineTurn pollUntil(Cond cond) {
    const int64_t giveUp = nowMs() + 120000;
    while (nowMs() < giveUp) {
        const EngineTurn turn = pollGameEngines();
        if (cond(turn)) return turn;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "the engines did not get there in two minutes";
    return {};
}

// White is orvane-engine, Black an engine that answers with an illegal move. The game waits
// for both to greet, names them by their own names, plays White's move through the computer's
// path, and hands Black to a human when its move is refused.
TEST_F(EnginePlayer, AnEngineSidePlaysAndOneThatCheatsIsHandedToAHuman) {
    engineSetup.engines = {{"Orvane as set up", {orvaneEngine}, {{"Skill", "2"}}},
                           {"Cheater as set up", {fakes + "/illegal_move.sh"}, {}}};
    engineSetup.engineOfSide[1] = 0;
    engineSetup.engineOfSide[2] = 1;
    ASSERT_TRUE(startGameEngines());
    EXPECT_TRUE(gameEnginesStarting());
    pollUntil([](const EngineTurn& t) { return t.gameCanBegin; });
    EXPECT_FALSE(gameEnginesStarting());
    EXPECT_EQ(std::string(engineSetup.recordName[1]).rfind("Orvane ", 0), 0u) << engineSetup.recordName[1];
    EXPECT_STREQ(engineSetup.recordName[2], "Cheater");

    startThinking();
    const EngineTurn white = pollUntil([](const EngineTurn& t) { return t.moved; });
    playComputerMove(white.move);
    ASSERT_EQ(moveHistory.size(), 1u);
    EXPECT_EQ(gameState.sideToMove, sideBlack);

    const uint32_t notes = engineSetup.noteCount;
    startThinking();
    const EngineTurn black = pollUntil([&](const EngineTurn&) { return engineSetup.noteCount != notes; });
    EXPECT_FALSE(black.moved);
    EXPECT_STREQ(engineSetup.note, "Cheater (Black) stopped: its move e7e4 is illegal here. Black is played by a human now.");
    EXPECT_EQ(gameState.playerType[2], playerHuman);
    EXPECT_EQ(gameState.playerType[1], playerEngine);
    // The game stands as it was: White's move, Black to move.
    EXPECT_EQ(moveHistory.size(), 1u);
    EXPECT_EQ(gameState.sideToMove, sideBlack);
    EXPECT_EQ(gameState.gameOver, 0);
}

// An engine that cannot be started costs its side at once, with nothing to wait for; one that
// thinks for ever is stopped when its move is no longer wanted and does not answer "stop".
TEST_F(EnginePlayer, MissingAndHungEnginesAreHandedToAHuman) {
    engineSetup.engines = {{"Missing", {fakes + "/no_such_engine"}, {}},
                           {"Ponderer as set up", {fakes + "/silent_thinker.sh"}, {}}};
    engineSetup.engineOfSide[1] = 0;
    engineSetup.engineOfSide[2] = 1;
    setenv("ORVANE_ENGINE_REPLY_MS", "300", 1);
    EXPECT_TRUE(startGameEngines());
    EXPECT_EQ(gameState.playerType[1], playerHuman);
    EXPECT_NE(std::string(engineSetup.note).find("Missing (White) stopped: it cannot be started ("), std::string::npos)
        << engineSetup.note;
    pollUntil([](const EngineTurn& t) { return t.gameCanBegin; });

    play("e2e4");
    startThinking();
    // Thinking: the pointer turns with the time it takes.
    pollUntil([](const EngineTurn&) { return searchHandOver.searchNodes.load() > 0; });
    EXPECT_EQ(gameState.playerType[2], playerEngine);
    const uint32_t notes = engineSetup.noteCount;
    stopThinking();
    pollUntil([&](const EngineTurn&) { return engineSetup.noteCount != notes; });
    unsetenv("ORVANE_ENGINE_REPLY_MS");
    EXPECT_STREQ(engineSetup.note,
                 "Ponderer (Black) stopped: it did not answer \"stop\". Black is played by a human now.");
    EXPECT_EQ(gameState.playerType[2], playerHuman);
    EXPECT_EQ(moveHistory.size(), 1u);
}
}  // namespace
