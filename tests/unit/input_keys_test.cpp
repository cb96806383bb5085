// The key table: precedence, the key delay and the pause when the spin speed lands on 0,
// and the limits of every camera key.
#include <initializer_list>
#include <vector>

#include "unit/interaction_fixture.h"

namespace {
// These are Windows virtual-key codes and serve directly as indexes into the key arrays of
// inputState. A letter key's code equals its capital's ASCII code, so R is 0x52.
constexpr uint8_t keyEscape = 0x1B, keyRight = 0x27, keyLeft = 0x25, keyR = 0x52, keySpace = 0x20,
                  keyPadPlus = 0x6B, keyPadMinus = 0x6D, keyUp = 0x26, keyDown = 0x28, keyZ = 0x5A, keyA = 0x41;

// Replaces the whole set of held keys, so a key left out of the list counts as released. It leaves
// keyUnseen and keyReleaseDue alone; a test of a key that acts on its press, such as Escape, must
// set keyUnseen itself.
void hold(std::initializer_list<uint8_t> keys) {
    std::memset(inputState.keyDown, 0, sizeof inputState.keyDown);
    for (uint8_t key : keys) inputState.keyDown[key] = 1;
}

// The fields the keys write, compared whole.
struct Camera {
    float spinSpeed;
    int16_t spinMode, keyDelay, distance, height, fadingOut;
    float pitch;
    // Floats are compared exactly here, so an expected value has to come from the same start value
    // and the same single step as the real one.
    bool operator==(const Camera&) const = default;
};
Camera camera() {
    const ViewState& v = viewState;
    return {v.spinSpeed, v.spinMode, v.keyDelay, v.liveScene.distance, v.liveScene.height, v.fadingOut,
            v.liveScene.pitch};
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Camera; otherwise a failed comparison would print raw bytes.
void PrintTo(const Camera& c, std::ostream* os) {
    *os << "speed " << c.spinSpeed << " mode " << c.spinMode << " delay " << c.keyDelay << " distance "
        << c.distance << " height " << c.height << " fadingOut " << c.fadingOut << " pitch " << c.pitch;
}
}  // namespace

using KeyTable = InteractionTest;

// Each case copies the camera, applies the one change expected, runs one input pass and compares
// all the fields. A second key acting in the same pass would therefore show up even if the first
// did its work.
TEST_F(KeyTable, FirstHeldKeyWhoseConditionHoldsActsAlone) {
    struct Case {
        const char* what;
        std::vector<uint8_t> keys;
        int16_t keyDelay;
        void (*expect)(Camera&);
    };
    const Case cases[] = {
        {"Escape before everything", {keyEscape, keyRight, keyPadPlus}, 0, [](Camera& c) { c.fadingOut = 1; }},
        {"Right before Left", {keyLeft, keyRight}, 0,
         [](Camera& c) {
             c.spinSpeed = 0.1f;
             // The full delay is visible because the case calls updateInput directly; it is the
             // tick that counts the delay down.
             c.keyDelay = 2;
         }},
        {"R", {keyR, keySpace}, 0,
         [](Camera& c) {
             c.spinMode = 0;
             c.keyDelay = 20;
         }},
        {"a waiting arrow lets the next key act", {keyRight, keyPadPlus, keyPadMinus}, 5,
         [](Camera& c) { c.distance -= 1; }},
        {"waiting R and Space let Up act", {keyR, keySpace, keyUp, keyDown}, 5, [](Camera& c) { c.pitch -= 0.25f; }},
        {"numeric-pad minus before Down", {keyPadMinus, keyDown}, 0, [](Camera& c) { c.distance += 1; }},
        {"Down before Z", {keyDown, keyZ}, 0, [](Camera& c) { c.pitch += 0.25f; }},
        {"A alone", {keyA}, 0, [](Camera& c) { c.height += 1; }},
        {"Z before A", {keyA, keyZ}, 0, [](Camera& c) { c.height = 0; }},
        {"nothing held", {}, 0, [](Camera&) {}},
    };
    for (const Case& c : cases) {
        // GoogleTest calls SetUp once per test, so each case calls it again to start from a fresh
        // game.
        SetUp();
        // From height 0, A would give 1 and Z leaves 0, which tells the two keys apart when both
        // are held.
        viewState.liveScene.height = 0;
        viewState.keyDelay = c.keyDelay;
        hold({});
        for (uint8_t key : c.keys) inputState.keyDown[key] = 1;
        inputState.keyUnseen[keyEscape] = inputState.keyDown[keyEscape];  // Escape acts on its press
        Camera expected = camera();
        c.expect(expected);
        updateInput();
        EXPECT_EQ(camera(), expected) << c.what;
        // TearDown runs after the last case, so its search stop is repeated here for each one.
        stopSearch();
    }
}

// A step sets the delay to 2 and the same tick lowers it to 1; the next tick is blocked and lowers
// it to 0, and the third steps again.
TEST_F(KeyTable, HeldRightArrowStepsEverySecondTick) {
    hold({keyRight});
    tick();
    EXPECT_FLOAT_EQ(viewState.spinSpeed, 0.1f);
    EXPECT_EQ(viewState.spinMode, 1);
    tick();
    EXPECT_FLOAT_EQ(viewState.spinSpeed, 0.1f);
    tick();
    EXPECT_FLOAT_EQ(viewState.spinSpeed, 0.2f);
    // Twenty ticks in all, with steps on the odd ones from 1 to 19: ten steps of 0.1. The
    // tolerance allows for rounding in the repeated additions.
    for (int i = 0; i < 17; ++i) tick();
    EXPECT_NEAR(viewState.spinSpeed, 1.0f, 1e-5f);
}

TEST_F(KeyTable, LandingOnZeroHoldsArrowsRAndSpaceFor500Ticks) {
    hold({keyRight});
    for (int i = 0; i < 10; ++i) tick();  // steps on ticks 1, 3, 5, 7 and 9
    ASSERT_FLOAT_EQ(viewState.spinSpeed, 0.5f);
    hold({keyLeft});
    for (int i = 0; i < 9; ++i) tick();  // back down on ticks 11 to 19
    ASSERT_EQ(viewState.spinSpeed, 0.0f);
    EXPECT_EQ(viewState.keyDelay, 499);  // 500, less this tick's count-down

    // These four ticks bring the delay from 499 to 495. Neither speed nor mode may change, which
    // also covers R, whose action would set the mode to 0.
    for (uint8_t key : {keyLeft, keyRight, keyR, keySpace}) {
        hold({key});
        tick();
        EXPECT_EQ(viewState.spinSpeed, 0.0f) << "key " << int(key);
        EXPECT_EQ(viewState.spinMode, 1) << "key " << int(key);
    }
    // Keys without a delay still work during the pause.
    const int16_t distance = viewState.liveScene.distance;
    // Left comes earlier in the table but is waiting, so plus gets its turn.
    hold({keyLeft, keyPadPlus});
    tick();
    EXPECT_EQ(viewState.liveScene.distance, distance - 1);

    hold({keyLeft});
    while (viewState.keyDelay > 0) tick();
    EXPECT_EQ(viewState.spinSpeed, 0.0f);
    // The landing was on tick 19, and the 499 left were used up by four ticks in the loop, one
    // with plus and 494 here.
    EXPECT_EQ(viewState.tickCount, 19 + 499);
    tick();  // 500 ticks after the landing one
    EXPECT_FLOAT_EQ(viewState.spinSpeed, -0.1f);
}

TEST_F(KeyTable, EachCameraKeyStopsAtItsLimit) {
    struct Case {
        const char* what;
        uint8_t key;
        // Most starts lie less than a step from the limit, so the first press would overshoot
        // without a clamp: pitch 89.9 + 0.25 is 90.15 and must become 90.
        void (*start)();
        // Returning float lets one table serve both the float fields and the int16_t ones, whose
        // values convert exactly.
        float (*value)();
        float limit;
    };
    const Case cases[] = {
        {"Right to 10", keyRight, [] { viewState.spinSpeed = 9.95f; }, [] { return viewState.spinSpeed; }, 10},
        {"Left to -10", keyLeft, [] { viewState.spinSpeed = -9.95f; }, [] { return viewState.spinSpeed; }, -10},
        {"plus to 1", keyPadPlus, [] { viewState.liveScene.distance = 2; },
         [] { return float(viewState.liveScene.distance); }, 1},
        {"minus to 225", keyPadMinus, [] { viewState.liveScene.distance = 224; },
         [] { return float(viewState.liveScene.distance); }, 225},
        {"Up to 10", keyUp, [] { viewState.liveScene.pitch = 10.1f; }, [] { return viewState.liveScene.pitch; }, 10},
        {"Down to 90", keyDown, [] { viewState.liveScene.pitch = 89.9f; },
         [] { return viewState.liveScene.pitch; }, 90},
        {"Z to 0", keyZ, [] { viewState.liveScene.height = 1; }, [] { return float(viewState.liveScene.height); }, 0},
        {"A to 100", keyA, [] { viewState.liveScene.height = 99; },
         [] { return float(viewState.liveScene.height); }, 100},
    };
    for (const Case& c : cases) {
        SetUp();
        c.start();
        hold({c.key});
        for (int i = 0; i < 6; ++i) {
            // Without this the arrows would be blocked after their first step, and the later
            // passes would prove nothing about the limit.
            viewState.keyDelay = 0;
            updateInput();
            EXPECT_EQ(c.value(), c.limit) << c.what << " after " << i + 1 << " presses";
        }
    }
}

TEST_F(KeyTable, EscapeStopsTheSearchAndFadesOutToTheQuit) {
    gameState.computerLevel[2] = 4;
    gameState.sideToMove = 2;
    startSearch();
    hold({keyEscape});
    inputState.keyUnseen[keyEscape] = 1;
    tick();
    EXPECT_FALSE(searchThreadActive());
    EXPECT_EQ(viewState.fadingOut, 1);
    hold({});
    // The Escape tick above counts as the first. The cap of 200 ends the loop if the quit is never
    // requested.
    int ticks = 1;
    while (!appState.quitRequested && ticks < 200) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(viewState.fadeAlpha, 1.0f);
    EXPECT_EQ(viewState.quitAfterFade, 1);
}

TEST_F(KeyTable, AShortTapActsOnceAndEnds) {
    // What the window procedure leaves after a press and release between two ticks.
    inputState.keyDown[keyPadMinus] = 1;
    inputState.keyUnseen[keyPadMinus] = 1;
    // The release is held back until a tick has seen the key, so a tap shorter than a tick still
    // acts once; that tick then clears keyDown.
    inputState.keyReleaseDue[keyPadMinus] = 1;
    const int16_t distance = viewState.liveScene.distance;
    tick();
    EXPECT_EQ(viewState.liveScene.distance, distance + 1);
    EXPECT_EQ(inputState.keyDown[keyPadMinus], 0);
    tick();
    EXPECT_EQ(viewState.liveScene.distance, distance + 1);

    // A held key, already seen, stays down.
    inputState.keyDown[keyPadMinus] = 1;
    inputState.keyUnseen[keyPadMinus] = 1;
    tick();
    tick();
    // One step from the tap and two from the held ticks.
    EXPECT_EQ(viewState.liveScene.distance, distance + 3);
    EXPECT_EQ(inputState.keyDown[keyPadMinus], 1);
}

namespace {
constexpr uint8_t keyBackspace = 0x08;

// Plays a move through the same selection fields and playMove call for either side. A failed
// ASSERT leaves this helper but not the calling test.
void playAt(const char* from, const char* to) {
    viewState.selectedSquare = static_cast<int16_t>(sq(from));
    viewState.pickedSquare = static_cast<int16_t>(sq(to));
    ASSERT_EQ(playMove(), MoveOutcome::Finished);
    // Ends the glide at once, because Backspace is ignored while a piece is moving.
    viewState.liveScene.pieceMoving = 0;
}

// A press of Backspace as the window procedure reports it, seen by the next tick.
void pressBackspace() {
    // The key stays down afterwards; the caller clears keyDown before another press.
    inputState.keyDown[keyBackspace] = 1;
    inputState.keyUnseen[keyBackspace] = 1;
    tick();
}
}  // namespace

TEST_F(KeyTable, BackspaceTakesBackOneMoveAPressBetweenHumans) {
    gameState.playerType[1] = gameState.playerType[2] = playerHuman;
    viewState.setupShown = 0;
    playAt("e2", "e4");
    playAt("e7", "e5");
    playAt("g1", "f3");
    pressBackspace();
    EXPECT_EQ(gameState.sideToMove, sideWhite);
    // White's pieces are lower-case letters and Black's are capitals, so this is the white knight
    // back home and the next line is Black's pawn.
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("g1"))], 'n');
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("e5"))], 'P');
    for (int held = 0; held < 300; ++held) tick();  // held, repeated by the window system: no more
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("e5"))], 'P');
    inputState.keyDown[keyBackspace] = 0;
    pressBackspace();
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("e5"))], ' ');
    EXPECT_EQ(gameState.sideToMove, sideBlack);
}

TEST_F(KeyTable, BackspaceDoesNothingBehindACardInAGlideOrBeforeAMove) {
    struct Case {
        const char* what;
        void (*arrange)();
        bool moves;  // a move stands before the press
    };
    const Case cases[] = {
        {"opening card", [] { viewState.titleShown = 1; }, true},
        {"new-game card", [] { viewState.setupShown = 1; }, true},
        {"a piece gliding", [] { viewState.liveScene.pieceMoving = 1; }, true},
        {"promotion chooser", [] { viewState.promotionShown = 1; }, true},
        {"before the first move", [] {}, false},
        {"two computers", [] { gameState.playerType[1] = gameState.playerType[2] = playerComputer; }, true},
    };
    for (const Case& c : cases) {
        SetUp();
        gameState.playerType[1] = gameState.playerType[2] = playerHuman;
        viewState.setupShown = 0;
        // The move comes before arrange because playAt clears pieceMoving, which would undo the
        // gliding case.
        if (c.moves) playAt("d2", "d4");
        c.arrange();
        // Copied after arrange, so any difference found later comes from the press and its tick.
        const GameState before = gameState;
        pressBackspace();
        inputState.keyDown[keyBackspace] = 0;
        EXPECT_EQ(std::string(gameState.board.begin(), gameState.board.end()),
                  std::string(before.board.begin(), before.board.end()))
            << c.what;
        EXPECT_EQ(gameState.sideToMove, before.sideToMove) << c.what;
        // GoogleTest calls TearDown once more after the last case; that is harmless to the record
        // file, whose pointer is nulled once closed.
        TearDown();
    }
}

// Against a thinking computer the search stops, hands nothing over, and the human's move goes.
TEST_F(KeyTable, BackspaceStopsTheThinkingComputerAndTakesBackTheHumansMove) {
    gameState.playerType[1] = playerHuman;
    gameState.playerType[2] = playerComputer;
    gameState.computerLevel[2] = 4;
    viewState.setupShown = 0;
    playAt("e2", "e4");
    startSearch();
    pressBackspace();
    EXPECT_FALSE(searchThreadActive());
    // A set flag would mean a finished result was waiting for a position that has just been taken
    // back.
    EXPECT_EQ(searchHandOver.searchDone.load(), 0);
    EXPECT_EQ(gameState.sideToMove, sideWhite);
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("e2"))], 'p');
}
