// The hint and the replay's analysis as the game runs them: what starts them, what ends them,
// and that a replay never shows another game's results.
#include <chrono>
#include <cstdio>
#include <thread>

#include "chess/make_move.h"
#include "game_record/takeback.h"
#include "interaction/analysis_commands.h"
#include "interaction/input_steps.h"
#include "records/analysis_state.h"
#include "render/frame_record.h"
#include "replay/replay_state.h"
#include "replay/replay_steps.h"
#include "unit/interaction_fixture.h"

namespace {
// Polls as the tick does until done holds (the search runs on its own thread), at most a minute.
template <typename Done>
bool pollUntil(Done done) {
    for (int i = 0; i < 12000 && !done(); ++i) {
        updateHint();
        updateReplayAnalysis();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

PgnGame gameOf(const char* text) {
    std::string error;
    const std::vector<PgnSummary> games = listPgnGames(text, error);
    EXPECT_EQ(games.size(), 1u) << error;
    return readPgnGame(text, games.at(0));
}

bool hintStopped() { return analysisState.hintThinking == 0 && analysisState.hintFrom == noSquare; }
}  // namespace

using HintCommands = InteractionTest;
using ReplayAnalysisCommands = InteractionTest;

TEST_F(HintCommands, ShownUntilAMoveAndStoppedByATakeBackANewGameAndExit) {
    gameState.playerType[2] = playerHuman;
    clearMoveHistory();  // a game's start, as the new-game card's button makes it
    // Behind the new-game card there is no game to help with.
    viewState.setupShown = 1;
    requestHint();
    EXPECT_TRUE(hintStopped());
    viewState.setupShown = 0;

    requestHint();
    ASSERT_EQ(analysisState.hintThinking, 1);
    // The pointer turns while the hint is found.
    fillFrameRecord();
    const int32_t before = frameRecord.pointer.variant;
    viewState.tickCount += 22;
    fillFrameRecord();
    EXPECT_NE(frameRecord.pointer.variant, before);

    ASSERT_TRUE(pollUntil([] { return analysisState.hintFrom != noSquare; }));
    EXPECT_EQ(analysisState.hintThinking, 0);
    const int16_t from = analysisState.hintFrom, to = analysisState.hintTo;
    EXPECT_NE(playRulesMove(rulesStateOf(gameState), from, to, PromotionChoice::Queen).outcome, MoveOutcome::Rejected);
    fillFrameRecord();
    EXPECT_EQ(frameRecord.scene.hintFrom, from);
    EXPECT_EQ(frameRecord.scene.hintTo, to);

    // The move made: the mark goes; the position it was asked in stays known for the record.
    play(from, to);
    viewState.liveScene.pieceMoving = 0;
    updateHint();
    EXPECT_TRUE(hintStopped());
    EXPECT_EQ(analysisState.hintPly, 0);

    // Black asks, then takes White's move back: the hint and its position are forgotten.
    requestHint();
    EXPECT_EQ(analysisState.hintThinking, 1);
    requestTakeBack();
    EXPECT_TRUE(hintStopped());
    EXPECT_EQ(analysisState.hintPly, -1);

    requestHint();
    requestNewGame();
    EXPECT_TRUE(hintStopped());
    viewState.setupShown = 0;
    requestHint();
    requestExit();
    EXPECT_TRUE(hintStopped());
}

TEST_F(ReplayAnalysisCommands, FollowsTheGameReplayedAndForgetsAnother) {
    const PgnGame quiet = gameOf("[Event \"Q\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 d6 5. d3 Qg5 6. Nxg5 Nf6 *\n");
    const PgnGame mated = gameOf("[Event \"M\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n");
    const PgnGame empty = gameOf("[Event \"E\"]\n\n*\n");

    startReplay(quiet);
    updateReplayAnalysis();
    EXPECT_EQ(analysisState.graphShown, 0);  // nothing in the file, nothing analysed yet
    ASSERT_EQ(analysisState.evalKnown.size(), 13u);
    requestReplayAnalysis();
    EXPECT_EQ(analysisState.replayAnalysing, 1);

    // Another game while the first is analysed: its positions only, the mate on its board
    // known from the rules at once.
    startReplay(mated);
    updateReplayAnalysis();
    EXPECT_EQ(analysisState.replayAnalysing, 0);
    ASSERT_EQ(analysisState.evalKnown.size(), 5u);
    EXPECT_EQ(analysisState.evalKnown[4], 1);
    EXPECT_FLOAT_EQ(analysisState.graphHeight[4], -1.0f);
    requestReplayAnalysis();
    requestReplayAnalysis();  // twice in a row: it starts over, keeping what it knows
    ASSERT_TRUE(pollUntil([] { return analysisState.replayAnalysing == 0; }));
    for (const int8_t known : analysisState.evalKnown) EXPECT_EQ(known, 1);
    EXPECT_EQ(analysisState.graphShown, 1);
    // Qh4# takes the game from even to mate: the worst mark.
    EXPECT_EQ(analysisState.mark[3], 3);

    // A game without moves has its start analysed; leaving the replay forgets everything.
    startReplay(empty);
    requestReplayAnalysis();
    ASSERT_TRUE(pollUntil([] { return analysisState.replayAnalysing == 0; }));
    ASSERT_EQ(analysisState.evalKnown.size(), 1u);
    EXPECT_EQ(analysisState.evalKnown[0], 1);
    endReplay();
    updateReplayAnalysis();
    EXPECT_TRUE(analysisState.evalKnown.empty());
    EXPECT_EQ(analysisState.graphShown, 0);
}
