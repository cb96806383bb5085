// The 4 ms tick: measured glide and clocks, when the clocks stand, the board's turn and
// return, the key delay, the fades and the quit.
#include "unit/interaction_fixture.h"

namespace {
// Sets up a glide directly in the live scene, without playing a move, so a test can choose any
// distance on either axis.
void startGlide(float fromX, float toX, float fromZ, float toZ) {
    SceneState& s = viewState.liveScene;
    s.pieceMoving = 1;
    s.pieceX = fromX;
    s.targetX = toX;
    s.pieceZ = fromZ;
    s.targetZ = toZ;
}
}  // namespace

using Tick = InteractionTest;

TEST_F(Tick, ALateTickGlidesTwiceAsFarAndTakesItsTimeOffTheClock) {
    viewState.clockRunning = 1;
    startGlide(0, 10.5f, 0, -10.5f);
    tick();
    EXPECT_FLOAT_EQ(viewState.tickScale, 1);
    EXPECT_FLOAT_EQ(viewState.liveScene.pieceX, 0.275f);
    EXPECT_FLOAT_EQ(viewState.liveScene.pieceZ, -0.275f);
    EXPECT_EQ(viewState.clockMs[1], 1800000 - 4);
    // The fixture's tick moves the fake clock on by 4 ms itself, so this makes the next gap 8 ms.
    // The scale becomes 2 and the step 0.55, which brings the piece to 0.825, and the clock has
    // lost 4 + 8 = 12 ms.
    fakeNowMs += 4;  // 8 ms since the last tick
    tick();
    EXPECT_FLOAT_EQ(viewState.tickScale, 2);
    EXPECT_FLOAT_EQ(viewState.liveScene.pieceX, 0.275f * 3);
    EXPECT_FLOAT_EQ(viewState.liveScene.pieceZ, -0.275f * 3);
    EXPECT_EQ(viewState.clockMs[1], 1800000 - 12);
    EXPECT_EQ(viewState.clockMs[2], 1800000);
    EXPECT_EQ(viewState.lastTickMs, fakeNowMs);
}

TEST_F(Tick, GlideLandsExactlyOnItsTarget) {
    // A knight's glide: diagonal until the shorter axis arrives, then straight on.
    startGlide(0, 0.5f, 0, 1.0f);
    // Both axes move 0.275 a tick on their own. After two ticks x would be at 0.55 and is held at
    // its target 0.5, while z stands at 0.55; two more would take z to 1.1, and it stops at 1.0.
    tick();
    tick();
    EXPECT_EQ(viewState.liveScene.pieceX, 0.5f);
    EXPECT_FLOAT_EQ(viewState.liveScene.pieceZ, 0.55f);
    for (int i = 0; i < 2; ++i) tick();
    EXPECT_EQ(viewState.liveScene.pieceZ, 1.0f);
    EXPECT_EQ(viewState.liveScene.pieceMoving, 1);  // the frame ends the glide

    // One square along a rank takes 39 ticks at the nominal period (10.5 / 0.275 = 38.2).
    startGlide(squareCentreX(52), squareCentreX(53), squareCentreZ(52), squareCentreZ(53));
    int ticks = 0;
    // The exact comparison works because the last step lands on the target itself: 38 ticks cover
    // 10.45, and the 39th would overshoot to 10.725. The limit of 100 ends the loop if the piece
    // never arrives.
    while (viewState.liveScene.pieceX != viewState.liveScene.targetX && ticks < 100) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 39);
    EXPECT_EQ(viewState.liveScene.pieceZ, squareCentreZ(53));
}

TEST_F(Tick, ClocksStandUntilTheFirstGlideEndsDuringPromotionAndAfterTheGame) {
    struct Case {
        const char* what;
        int16_t running, promotion, over, side;
        float side1, side2;
    };
    const Case cases[] = {
        {"before the first glide ends", 0, 0, 0, 1, 1800000, 1800000},
        {"chooser up", 1, 1, 0, 1, 1800000, 1800000},
        {"game over", 1, 0, 1, 2, 1800000, 1800000},
        {"White to move", 1, 0, 0, 1, 1800000 - 40, 1800000},
        {"Black to move", 1, 0, 0, 2, 1800000, 1800000 - 40},
    };
    for (const Case& c : cases) {
        // Puts both clocks back to 1800000 ms, so time spent in one case does not carry into the
        // next.
        SetUp();
        viewState.clockRunning = c.running;
        viewState.promotionShown = c.promotion;
        gameState.gameOver = c.over;
        gameState.sideToMove = c.side;
        // Ten ticks of 4 ms take 40 ms from the side to move if its clock runs at all.
        for (int i = 0; i < 10; ++i) tick();
        EXPECT_EQ(viewState.clockMs[1], c.side1) << c.what;
        EXPECT_EQ(viewState.clockMs[2], c.side2) << c.what;
    }
}

// A clock with 2 ms left loses the whole 4 ms tick and reads -2; it is not held at zero.
TEST_F(Tick, ClockRunsOnBelowZero) {
    viewState.clockRunning = 1;
    viewState.clockMs[1] = 2;
    tick();
    EXPECT_EQ(viewState.clockMs[1], -2);
}

TEST_F(Tick, BoardTurnAndReturn) {
    // Returning: up by 1 beyond 180, snapping to 0 past 360; down by 10 up to 180.
    viewState.spinMode = 0;
    viewState.liveScene.yaw = 190;
    // 170 steps of 1 reach exactly 360, which is not yet past the end. The next step would give
    // 361 and snaps to 0 instead.
    for (int i = 0; i < 170; ++i) tick();
    EXPECT_EQ(viewState.liveScene.yaw, 360);
    tick();
    EXPECT_EQ(viewState.liveScene.yaw, 0);

    viewState.liveScene.yaw = 25;
    // From 5 a step of 10 would go to -5, so it stops at 0. The second 0 shows that the board then
    // stays at rest.
    for (float expected : {15.0f, 5.0f, 0.0f, 0.0f}) {
        tick();
        EXPECT_EQ(viewState.liveScene.yaw, expected);
    }

    // Spinning at full speed turns 1 degree a tick and wraps both ways.
    viewState.spinMode = 1;
    // Speed 10 gives 1 degree a tick, so 359.5 passes 360 and becomes 0.5. At -10, two ticks go
    // from 0.5 through 359.5 to 358.5.
    viewState.spinSpeed = 10;
    viewState.liveScene.yaw = 359.5f;
    tick();
    EXPECT_FLOAT_EQ(viewState.liveScene.yaw, 0.5f);
    viewState.spinSpeed = -10;
    tick();
    tick();
    EXPECT_FLOAT_EQ(viewState.liveScene.yaw, 358.5f);
}

TEST_F(Tick, KeyDelayCountsDownToZero) {
    viewState.keyDelay = 2;
    tick();
    EXPECT_EQ(viewState.keyDelay, 1);
    tick();
    // The second tick here finds the delay already at 0 and must leave it there, not take it
    // below.
    tick();
    EXPECT_EQ(viewState.keyDelay, 0);
}

TEST_F(Tick, FadeInTakes100TicksAndFadeOutQuitsAfter100) {
    viewState.fadeAlpha = 1;
    viewState.fadingIn = 1;
    int ticks = 0;
    // The limit of 200 keeps a fade that never ends from hanging the test.
    while (viewState.fadingIn && ticks < 200) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(viewState.fadeAlpha, 0);
    EXPECT_EQ(appState.quitRequested, 0);

    // Starts from the alpha of 0 that the fade-in left. After 99 ticks nothing has asked to quit;
    // the 100th ends the fade and requests the quit in the same tick.
    viewState.fadingOut = 1;
    for (int i = 0; i < 99; ++i) tick();
    EXPECT_EQ(viewState.quitAfterFade, 0);
    EXPECT_EQ(appState.quitRequested, 0);
    tick();
    EXPECT_EQ(viewState.fadeAlpha, 1);
    EXPECT_EQ(viewState.fadingOut, 0);
    EXPECT_EQ(viewState.quitAfterFade, 1);
    EXPECT_EQ(appState.quitRequested, 1);
}

// Escape during the opening fade-in is kept: the fade turns around where it stands and the
// game ends as soon as it is black again.
TEST_F(Tick, FadeOutAskedDuringTheFadeInTurnsItAround) {
    viewState.fadeAlpha = 1;
    viewState.fadingIn = 1;
    for (int i = 0; i < 30; ++i) tick();
    const float turnedAt = viewState.fadeAlpha;
    EXPECT_NEAR(turnedAt, 0.7f, 1e-3f);
    viewState.fadingOut = 1;
    tick();
    EXPECT_EQ(viewState.fadingIn, 0);
    EXPECT_GT(viewState.fadeAlpha, turnedAt);
    int ticks = 1;
    while (appState.quitRequested == 0 && ticks < 200) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(viewState.fadeAlpha, 1);
    EXPECT_EQ(viewState.quitAfterFade, 1);
}

TEST_F(Tick, NothingBeforeReadyAndInputFirst) {
    // While not ready, a tick neither counts nor touches the click. The click is still waiting
    // when ready is set, and that first tick both closes the title and uses it up.
    appState.ready = 0;
    inputState.leftClicked = 1;
    viewState.titleShown = 1;
    tick();
    EXPECT_EQ(viewState.tickCount, 0);
    EXPECT_EQ(viewState.titleShown, 1);
    appState.ready = 1;
    tick();
    EXPECT_EQ(viewState.tickCount, 1);
    EXPECT_EQ(viewState.titleShown, 0);
    EXPECT_EQ(inputState.leftClicked, 0);
}
