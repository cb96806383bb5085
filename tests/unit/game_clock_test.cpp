// The clocks under a time control: the increment when a move is completed, clocks that run on
// below zero with "Flag falls" off, the loss on time (a draw against a bare king) with it on,
// and the clocks standing while the promotion chooser waits.
#include <cstring>

#include "game_record/game_clock.h"
#include "unit/interaction_fixture.h"

namespace {
// A game in play whose clocks run, under control, White to move.
void startTimedGame(TimeControl control, int16_t flagFalls) {
    clockSettings.control = control;
    clockSettings.flagFalls = flagFalls;
    newGame();
    viewState.setupShown = 0;
    viewState.clockRunning = 1;
}

// Kings on e1 and e8 and the given extra pieces.
void setBoard(std::initializer_list<std::pair<const char*, char>> pieces) {
    gameState.board.fill(' ');
    gameState.board[sq("e1")] = 'k';
    gameState.board[sq("e8")] = 'K';
    for (const auto& [square, letter] : pieces) gameState.board[sq(square)] = letter;
}
}  // namespace

using GameClock = InteractionTest;

TEST_F(GameClock, TheMoverGainsTheIncrementWhenTheMoveIsCompleted) {
    startTimedGame({180000, 2000}, 0);
    play("e2", "e4");
    EXPECT_EQ(viewState.clockMs[1], 182000);
    EXPECT_EQ(viewState.clockMs[2], 180000);
    // A human's promotion completes when the piece is chosen: the increment waits for it.
    startTimedGame({60000, 5000}, 0);
    gameState.playerType[2] = playerHuman;
    setBoard({{"a7", 'p'}, {"h2", 'P'}});
    play("a7", "a8");
    ASSERT_EQ(viewState.promotionPending, 1);
    EXPECT_EQ(viewState.clockMs[1], 60000);
    ASSERT_TRUE(playPromotion(4));
    EXPECT_EQ(viewState.clockMs[1], 65000);
}

TEST_F(GameClock, WhatHappensWhenTimeRunsOut) {
    struct Case {
        const char* what;
        int16_t flagFalls;
        int16_t loserType;   // White's player, White runs out
        bool blackHasQueen;
        int16_t gameOver, result;
        float clockAfter;    // White's, after 10 ms with 4 ms left
    };
    const Case cases[] = {
        {"flag off: the clock runs on below zero", 0, playerHuman, true, 0, 0, -6},
        {"flag on: the human loses", 1, playerHuman, true, 1, 1, 0},
        {"flag on against a bare king: a draw", 1, playerHuman, false, 1, 2, 0},
        {"flag on: a computer level loses as well", 1, playerComputer, true, 1, 1, 0},
        {"flag on: an engine loses as well", 1, playerEngine, true, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        startTimedGame({60000, 0}, c.flagFalls);
        gameState.playerType[1] = c.loserType;
        gameState.playerType[2] = playerHuman;
        setBoard({{"d2", 'p'}});
        if (c.blackHasQueen) gameState.board[sq("d8")] = 'Q';
        viewState.clockMs[1] = 4;
        fakeNowMs += 6;  // the tick comes 10 ms after the last
        tick();
        EXPECT_EQ(gameState.gameOver, c.gameOver) << c.what;
        EXPECT_EQ(gameState.gameResult, c.result) << c.what;
        EXPECT_EQ(viewState.clockMs[1], c.clockAfter) << c.what;
        EXPECT_EQ(clockSettings.lostOnTime, c.gameOver) << c.what;
        // The game's end is heard at once, as the other ends are.
        const int endSound = c.result == 1 ? soundBlackWins : soundDrawGame;
        bool heard = false;
        for (const PlayedSample& s : playedSamples()) heard = heard || s.id == endSound;
        EXPECT_EQ(heard, c.gameOver == 1) << c.what;
        // After the end nothing runs any more.
        tick();
        EXPECT_EQ(viewState.clockMs[1], c.gameOver ? 0 : c.clockAfter - 4) << c.what;
        stopSearch();
    }
}

TEST_F(GameClock, ClocksStandBehindTheChooserAndWithoutAControl) {
    startTimedGame({60000, 0}, 1);
    viewState.promotionShown = 1;
    tick();
    EXPECT_EQ(viewState.clockMs[1], 60000);
    viewState.promotionShown = 0;
    tick();
    EXPECT_EQ(viewState.clockMs[1], 60000 - 4);
    // No clock: nothing runs, nothing is added, no flag falls.
    startTimedGame({0, 0}, 1);
    EXPECT_EQ(viewState.clockMs[1], 0);
    tick();
    play("e2", "e4");
    EXPECT_EQ(viewState.clockMs[1], 0);
    EXPECT_EQ(gameState.gameOver, 0);
}

TEST(TimeControlText, TagsAndLabelsReadBack) {
    struct Case {
        const char* tag;
        bool reads;
        TimeControl control;
        const char* label;
    };
    const Case cases[] = {
        {"300+3", true, {300000, 3000}, "5+3"},
        {"-", true, {0, 0}, "No clock"},
        {"45+0", true, {45000, 0}, "45s+0"},
        {"5400+30", true, {5400000, 30000}, "90+30"},
        {"300", false, {}, ""},
        {"+3", false, {}, ""},
        {"300+3x", false, {}, ""},
        {"0+3", false, {}, ""},
        {"99999999999+0", false, {}, ""},
        {"", false, {}, ""},
    };
    for (const Case& c : cases) {
        TimeControl control{1, 1};
        ASSERT_EQ(readTimeControlTag(c.tag, control), c.reads) << c.tag;
        if (!c.reads) {
            EXPECT_EQ(control, (TimeControl{1, 1})) << c.tag;
            continue;
        }
        EXPECT_EQ(control, c.control) << c.tag;
        char tag[32], label[32];
        timeControlTag(control, tag);
        timeControlLabel(control, label);
        EXPECT_STREQ(tag, c.tag);
        EXPECT_STREQ(label, c.label);
    }
    // Every control the card offers is its own.
    for (int i = 0; i < offeredTimeControlCount; ++i) EXPECT_EQ(offeredTimeControlIndex(offeredTimeControls[i]), i);
}
