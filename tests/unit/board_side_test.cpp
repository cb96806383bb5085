// Which side is at the bottom: from the players when a game starts, turned by "Turn Board"
// and F at any time (a replay included), the flat view at once and the 3D views in a half-turn.
#include "interaction/board_side.h"
#include "interaction/input_steps.h"
#include "unit/interaction_fixture.h"

namespace {
constexpr uint8_t keyF = 0x46;
constexpr int graphicsMenu = 1, turnBoardItem = 7;

void startWith(int16_t white, int16_t black) {
    gameState.playerType[sideWhite] = white;
    gameState.playerType[sideBlack] = black;
    newGame();
    startPlay();
    stopSearch();
}

void pressF() {
    inputState.keyDown[keyF] = inputState.keyUnseen[keyF] = 1;
    tick();
    inputState.keyDown[keyF] = 0;
}
}  // namespace

using BoardSide = InteractionTest;

TEST_F(BoardSide, ALoneHumanSitsAtTheBottomOtherwiseWhite) {
    struct Case {
        int16_t white, black, bottom;
        float turn;
    };
    const Case cases[] = {
        {playerHuman, playerComputer, sideWhite, 0.0f},
        {playerComputer, playerHuman, sideBlack, 180.0f},
        {playerHuman, playerHuman, sideWhite, 0.0f},
        {playerComputer, playerComputer, sideWhite, 0.0f},
    };
    for (const Case& c : cases) {
        // Whatever the last game showed, and in a 3D view: the new game starts at rest.
        turnBoardOver();
        startWith(c.white, c.black);
        EXPECT_EQ(viewState.bottomSide, c.bottom) << c.white << " " << c.black;
        EXPECT_EQ(viewState.liveScene.sideTurn, c.turn) << c.white << " " << c.black;
    }
}

TEST_F(BoardSide, TurnBoardHalfTurnsIn3DAndHoldsUntilTheNextGame) {
    startWith(playerComputer, playerHuman);
    ASSERT_EQ(viewState.bottomSide, sideBlack);
    EXPECT_FALSE(runMenuCommand(graphicsMenu, turnBoardItem));  // the menu closes
    EXPECT_EQ(viewState.bottomSide, sideWhite);
    // Turning, not jumping: one tick moves it part of the way, and then it comes to rest.
    tick();
    const float partWay = viewState.liveScene.sideTurn;
    EXPECT_GT(partWay, 0.0f);
    EXPECT_LT(partWay, 180.0f);
    for (int i = 0; i < 500; ++i) tick();
    EXPECT_EQ(viewState.liveScene.sideTurn, 0.0f);
    // The choice holds while the game goes on, then the next game takes its players' side.
    play("e2", "e4");
    EXPECT_EQ(viewState.bottomSide, sideWhite);
    startWith(playerComputer, playerHuman);
    EXPECT_EQ(viewState.bottomSide, sideBlack);
}

TEST_F(BoardSide, FTurnsAtOnceInTheFlatViewAlsoInAReplay) {
    startWith(playerHuman, playerHuman);
    presetFlatView();
    appState.replaying = 1;
    pressF();
    EXPECT_EQ(viewState.bottomSide, sideBlack);
    EXPECT_EQ(viewState.liveScene.sideTurn, 180.0f);
    // Held, it turns no further.
    inputState.keyDown[keyF] = 1;
    for (int i = 0; i < 50; ++i) tick();
    EXPECT_EQ(viewState.bottomSide, sideBlack);
    inputState.keyDown[keyF] = 0;
    pressF();
    EXPECT_EQ(viewState.bottomSide, sideWhite);
    EXPECT_EQ(viewState.liveScene.sideTurn, 0.0f);
    appState.replaying = 0;
}
