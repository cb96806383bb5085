// The left click on every screen: opening card, menus, setup card, promotion chooser, board.
#include <string>

#include "unit/interaction_fixture.h"

namespace {
constexpr int gameMenu = 0, graphicsMenu = 1, windowsMenu = 2;

// Opens a menu by clicking its title, then points at one of its items as the frame's hover
// update would report it.
void openMenuAt(int menu, int item) {
    pointAtCentreOf(menuTitleBox(menu));
    click();
    ASSERT_EQ(viewState.menuOpen[menu], 1);
    pointAtCentreOf(menuItemBox(menu, item));
    updateInput();
    viewState.menuHoverItem = static_cast<int16_t>(item);
}

void pointAtBoard(const char* square) {
    pointAt(500, 300);
    updateInput();
    viewState.pickedSquare = static_cast<int16_t>(sq(square));
}

std::string recordText() {
    std::fflush(appState.recordFile);
    std::rewind(appState.recordFile);
    std::string text;
    for (int c; (c = std::fgetc(appState.recordFile)) != EOF;) text += static_cast<char>(c);
    return text;
}
}  // namespace

using Clicks = InteractionTest;

TEST_F(Clicks, FirstClickOnlyRemovesTheOpeningCard) {
    viewState.titleShown = 1;
    viewState.menuOpen[windowsMenu] = 1;
    viewState.menuHoverItem = 0;  // "Clock Off" under the mouse
    pointAtCentreOf(startButtonBox());
    click();
    EXPECT_EQ(viewState.titleShown, 0);
    EXPECT_EQ(viewState.menuOpen[windowsMenu], 1);
    EXPECT_EQ(viewState.clockOn, 1);
    EXPECT_EQ(viewState.setupShown, 1);
    EXPECT_EQ(inputState.leftClicked, 0);
}

TEST_F(Clicks, TitlesOpenAndCloseTheirMenus) {
    pointAtCentreOf(menuTitleBox(graphicsMenu));
    click();
    EXPECT_EQ(viewState.menuOpen[graphicsMenu], 1);
    click();
    EXPECT_EQ(viewState.menuOpen[graphicsMenu], 0);
    click();
    pointAtCentreOf(menuTitleBox(windowsMenu));
    viewState.menuHoverItem = -1;
    click();
    EXPECT_EQ(viewState.menuOpen[graphicsMenu], 0);
    EXPECT_EQ(viewState.menuOpen[windowsMenu], 1);
}

TEST_F(Clicks, WithAMenuOpenABoardClickOnlyClosesIt) {
    viewState.setupShown = 0;
    openMenuAt(gameMenu, 0);
    viewState.menuHoverItem = -1;  // the pointer left the menu for the board
    pointAtBoard("e2");
    click();
    EXPECT_EQ(viewState.menuOpen[gameMenu], 0);
    EXPECT_EQ(viewState.selectedSquare, -1);
    EXPECT_EQ(viewState.moveTargets[sq("e4")], 0);
    // The next click reaches the board.
    click();
    EXPECT_EQ(viewState.selectedSquare, sq("e2"));
}

TEST_F(Clicks, MenuCommands) {
    struct Case {
        const char* what;
        int menu, item;
        void (*start)();
        bool (*done)();
        bool staysOpen;
    };
    const Case cases[] = {
        {"Shadows Off", graphicsMenu, 0, [] {}, [] { return viewState.shadowsOn == 0; }, true},
        {"Reflections Off", graphicsMenu, 1, [] {}, [] { return viewState.reflectionsOn == 0; }, true},
        {"2D View", graphicsMenu, 2, [] {},
         [] { return viewState.flatView == 1 && viewState.liveScene.pitch == 90; }, false},
        {"3D Classic", graphicsMenu, 3, [] { viewState.spinSpeed = 3; },
         [] { return viewState.liveScene.distance == 97 && viewState.spinSpeed == 0; }, false},
        {"3D Modern", graphicsMenu, 4, [] { presetFlatView(); },
         [] { return viewState.flatView == 0 && viewState.liveScene.distance == 105; }, false},
        {"Change Board from 5", graphicsMenu, 5, [] { viewState.boardIndex = 5; },
         [] { return viewState.boardIndex == 0; }, true},
        {"Change Board from 1", graphicsMenu, 5, [] {}, [] { return viewState.boardIndex == 2; }, true},
        {"Change Pieces from 5", graphicsMenu, 6, [] { viewState.pieceSetIndex = 5; },
         [] { return viewState.pieceSetIndex == 0; }, true},
        {"Clock Off", windowsMenu, 0, [] {}, [] { return viewState.clockOn == 0; }, false},
        {"Clock On", windowsMenu, 0, [] { viewState.clockOn = 0; }, [] { return viewState.clockOn == 1; }, false},
        {"Captures Off", windowsMenu, 1, [] {}, [] { return viewState.capturesOn == 0; }, false},
        {"Moves Off", windowsMenu, 2, [] {}, [] { return viewState.movesOn == 0; }, false},
        {"New Game while the card is up does nothing", gameMenu, 0, [] {},
         [] { return gameState.gameNumber == 1; }, false},
        {"New Game during play", gameMenu, 0,
         [] {
             viewState.setupShown = 0;
             play("e2", "e4");
         },
         [] { return gameState.gameNumber == 2 && viewState.setupShown == 1 && gameState.board[sq("e2")] == 'p'; },
         false},
        {"Exit", gameMenu, 1, [] {}, [] { return viewState.fadingOut == 1; }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        c.start();
        openMenuAt(c.menu, c.item);
        click();
        EXPECT_TRUE(c.done()) << c.what;
        EXPECT_EQ(viewState.menuOpen[c.menu], c.staysOpen ? 1 : 0) << c.what;
        if (!c.staysOpen) {
            EXPECT_EQ(viewState.menuHoverItem, -1) << c.what;
        }
    }
}

TEST_F(Clicks, ItemsOutsideTheMenuDoNothing) {
    const ViewState before = viewState;
    viewState.menuOpen[gameMenu] = 1;
    viewState.menuHoverItem = 2;  // "Game" has two items
    pointAt(500, 300);
    click();
    EXPECT_EQ(viewState.fadingOut, 0);
    EXPECT_EQ(gameState.gameNumber, 1);
    EXPECT_EQ(viewState.menuOpen[gameMenu], 0);
    EXPECT_EQ(viewState.boardIndex, before.boardIndex);
}

TEST_F(Clicks, PlayerButtonsCycleHumanThenLevelsOneToFive) {
    gameState.playerType[2] = 2;
    gameState.computerLevel[2] = 2;  // shown as level 3
    pointAtCentreOf(sideButtonBox(2));
    struct Step {
        int16_t type, level;
    };
    const Step steps[] = {{2, 3}, {2, 4}, {1, 0}, {2, 0}, {2, 1}};
    for (const Step& step : steps) {
        click();
        EXPECT_EQ(gameState.playerType[2], step.type);
        EXPECT_EQ(gameState.computerLevel[2], step.level);
        EXPECT_EQ(gameState.playerType[1], 1);  // side 1 untouched
    }
    pointAtCentreOf(sideButtonBox(1));
    click();
    EXPECT_EQ(gameState.playerType[1], 2);
    EXPECT_EQ(gameState.computerLevel[1], 0);
    EXPECT_EQ(viewState.setupShown, 1);
}

TEST_F(Clicks, OutsideTheCardButtonsTheBoardCannotBePlayed) {
    pointAtBoard("e2");
    click();
    EXPECT_EQ(viewState.selectedSquare, -1);
    EXPECT_EQ(viewState.setupShown, 1);
}

TEST_F(Clicks, StartButtonClosesTheCardPlaysTheSoundAndWritesTheHeader) {
    appState.recordFile = std::tmpfile();
    pointAtCentreOf(startButtonBox());
    click();
    EXPECT_EQ(viewState.setupShown, 0);
    const auto played = playedSamples();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_GE(played[0].id, 18);
    EXPECT_LE(played[0].id, 20);
    EXPECT_EQ(played[0].pan, 0);
    const std::string record = recordText();
    EXPECT_NE(record.find("[Event \"Game 1 of this session\"]"), std::string::npos) << record;
    EXPECT_NE(record.find("[White \"Human\"]\n[Black \"Computer Level 1\"]"), std::string::npos) << record;
    EXPECT_FALSE(searchThreadActive());  // the human moves first
}

TEST_F(Clicks, StartButtonStartsTheSearchWhenTheComputerMovesFirst) {
    gameState.playerType[1] = 2;
    pointAtCentreOf(startButtonBox());
    click();
    EXPECT_TRUE(searchThreadActive());
    // The search finishes on its own with a move for White.
    for (int i = 0; i < 500 && searchHandOver.searchDone.load() != 1; ++i) sleepMilliseconds(10);
    EXPECT_EQ(searchHandOver.searchDone.load(), 1);
    EXPECT_EQ(sideOfLetter(gameState.board[static_cast<size_t>(searchHandOver.searchFrom.load())]), 1);
}

TEST_F(Clicks, BoardClicksSelectMoveAndDeselect) {
    viewState.setupShown = 0;
    pointAtBoard("e7");  // the opponent's pawn
    click();
    EXPECT_EQ(viewState.selectedSquare, -1);

    pointAtBoard("e2");
    click();
    EXPECT_EQ(viewState.selectedSquare, sq("e2"));
    EXPECT_EQ(viewState.moveTargets[sq("e3")], 1);
    EXPECT_EQ(viewState.moveTargets[sq("e4")], 1);
    EXPECT_EQ(viewState.moveTargets[sq("e2")], 2);
    EXPECT_EQ(viewState.moveTargets[sq("e5")], 0);

    pointAtBoard("e2");  // the same square again drops it
    click();
    EXPECT_EQ(viewState.selectedSquare, -1);
    EXPECT_EQ(viewState.moveTargets[sq("e4")], 0);

    pointAtBoard("e2");
    click();
    pointAtBoard("d2");  // another own piece only deselects
    click();
    EXPECT_EQ(viewState.selectedSquare, -1);
    EXPECT_EQ(gameState.board[sq("d2")], 'p');

    pointAtBoard("g1");
    click();
    pointAtBoard("g3");  // not a knight's target
    click();
    EXPECT_EQ(viewState.selectedSquare, -1);
    EXPECT_EQ(gameState.board[sq("g1")], 'n');

    pointAtBoard("e2");
    click();
    viewState.pickedSquare = -1;  // nothing under the mouse
    click();
    EXPECT_EQ(viewState.selectedSquare, -1);

    pointAtBoard("e2");
    click();
    pointAtBoard("e4");
    click();
    EXPECT_EQ(gameState.board[sq("e4")], 'p');
    EXPECT_EQ(gameState.board[sq("e2")], ' ');
    EXPECT_EQ(gameState.sideToMove, 2);
    EXPECT_EQ(viewState.liveScene.pieceMoving, 1);
    EXPECT_EQ(viewState.selectedSquare, -1);
}

TEST_F(Clicks, KingSelectionOffersCastling) {
    setUpGame(positionFromFen("r3k2r/8/8/8/8/8/8/R3K2R"), 1, true);
    viewState.setupShown = 0;
    pointAtBoard("e1");
    click();
    EXPECT_EQ(viewState.moveTargets[sq("g1")], 1);
    EXPECT_EQ(viewState.moveTargets[sq("c1")], 1);
}

TEST_F(Clicks, PromotionChooserTakesOnlyItsFourChoices) {
    setUpGame(positionFromFen("7k/P7/8/8/8/8/8/K7"), 1);
    gameState.playerType[2] = 1;
    viewState.setupShown = 0;
    play("a7", "a8");
    viewState.liveScene.pieceMoving = 0;  // the glide has ended
    viewState.promotionPending = 0;
    viewState.promotionShown = 1;
    for (int16_t outside : {0, 5, -1, 12}) {
        viewState.pickedSquare = outside;
        click();
        EXPECT_EQ(viewState.promotionShown, 1) << outside;
        EXPECT_EQ(gameState.sideToMove, 1) << outside;
    }
    viewState.pickedSquare = 2;  // the knight
    click();
    EXPECT_EQ(viewState.promotionShown, 0);
    EXPECT_EQ(gameState.board[sq("a8")], 'n');
    EXPECT_EQ(gameState.sideToMove, 2);
}
