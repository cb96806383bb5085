// The left click on every screen: opening card, menus, setup card, promotion chooser, board.
#include <cmath>
#include <string>
#include <vector>

#include "assets/sound.h"
#include "engine_player/engine_player.h"
#include "interaction/input_steps.h"
#include "records/engine_setup.h"
#include "render/menu_table.h"
#include "interaction/hover.h"
#include "unit/interaction_fixture.h"

namespace {
// Puts the game's global state into a known position, places the mouse, sends a left click and
// reads the same globals to see what it did. The earlier tests write the hovered item or picked
// square by hand, so they check how a click uses a hover, not how the hover is found. The last
// test lets the hover update work from real pixels and compares each click with a direct call of
// the element at that point. Loops over whole cases call SetUp again each time, because the cases
// share the globals.
constexpr int gameMenu = 0, graphicsMenu = 1, windowsMenu = 2;

// Opens a menu by clicking its title, then points at one of its items as the frame's hover
// update would report it.
void openMenuAt(int menu, int item) {
    pointAtCentreOf(menuTitleBox(menu));
    click();
    // A failed ASSERT leaves only this helper, not the calling test, so the caller still goes on
    // to its own click and checks.
    ASSERT_EQ(viewState.menuOpen[menu], 1);
    pointAtCentreOf(menuItemBox(menu, item));
    updateInput();
    // Written after updateInput, so that the next click sees exactly this item whatever the update
    // did with the new pointer position.
    viewState.menuHoverItem = static_cast<int16_t>(item);
}

// The pixel is the same for every square. The square a click acts on comes from pickedSquare,
// which is set last so that updateInput cannot replace it.
void pointAtBoard(const char* square) {
    pointAt(500, 300);
    updateInput();
    viewState.pickedSquare = static_cast<int16_t>(sq(square));
}

// Flushes what the game has buffered, then reads the record from its first byte to the end. The
// character is kept in an int because EOF must stay distinct from every byte value. The file
// position is left at the end, not where it was before.
std::string recordText() {
    std::fflush(appState.recordFile);
    std::rewind(appState.recordFile);
    std::string text;
    for (int c; (c = std::fgetc(appState.recordFile)) != EOF;) text += static_cast<char>(c);
    return text;
}
}  // namespace

using Clicks = InteractionTest;

// Three things could react to this click: the start button under the pointer, the hovered item of
// the open menu and the opening card. Only the card may. The menu stays open, the clock stays on
// and the setup card stays up, and leftClicked is back at 0, so the click is used up and cannot
// act again in a later frame.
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

// Three clicks on one title leave its menu open, closed and open again. The click on the second
// title then has to do two things at once, close the first menu and open its own, so that one menu
// is open at a time.
TEST_F(Clicks, TitlesOpenAndCloseTheirMenus) {
    pointAtCentreOf(menuTitleBox(graphicsMenu));
    click();
    EXPECT_EQ(viewState.menuOpen[graphicsMenu], 1);
    click();
    EXPECT_EQ(viewState.menuOpen[graphicsMenu], 0);
    click();
    pointAtCentreOf(menuTitleBox(windowsMenu));
    // No item is hovered, so the click can only count for the title.
    viewState.menuHoverItem = -1;
    click();
    EXPECT_EQ(viewState.menuOpen[graphicsMenu], 0);
    EXPECT_EQ(viewState.menuOpen[windowsMenu], 1);
}

// Presses that came faster than the ticks: one a tick, each at the place it was made, whatever
// the pointer does meanwhile.
TEST_F(Clicks, QuickPressesActOneATickEachWhereItWasMade) {
    auto centre = [](const HitBox& box) { return ClickPlace{(box.left + box.right) / 2, (box.bottom + box.top) / 2}; };
    inputState.leftPresses[0] = centre(menuTitleBox(graphicsMenu));
    inputState.leftPresses[1] = centre(menuTitleBox(windowsMenu));
    inputState.leftPressCount = 2;
    inputState.leftClicked = 1;
    pointAt(500, 300);  // the pointer is over the board by now
    updateInput();
    EXPECT_EQ(viewState.menuOpen[graphicsMenu], 1);
    EXPECT_EQ(viewState.menuOpen[windowsMenu], 0);
    EXPECT_EQ(inputState.leftClicked, 1) << "the second press waits for the next tick";
    updateInput();
    EXPECT_EQ(viewState.menuOpen[graphicsMenu], 0);
    EXPECT_EQ(viewState.menuOpen[windowsMenu], 1);
    EXPECT_EQ(inputState.leftClicked, 0);
    EXPECT_EQ(inputState.leftClicksHandled, 2u);
    EXPECT_EQ(viewState.mouseX, 500) << "the mouse is back where the pointer is";
}

// The first click is spent on closing the menu although e2 is already picked: nothing is selected
// and e4 is not marked as a target. The second click repeats it with the same pointer and square,
// so the closed menu is the only reason e2 can now be selected.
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
        {"Motion Full", graphicsMenu, 8, [] {}, [] { return viewState.adaptiveMotion == 0; }, true},
        {"Motion Adaptive", graphicsMenu, 8, [] { viewState.adaptiveMotion = 0; },
         [] { return viewState.adaptiveMotion == 1; }, true},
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
        {"Take Back between humans", gameMenu, 1,
         [] {
             viewState.setupShown = 0;
             gameState.playerType[2] = playerHuman;
             play("e2", "e4");
             viewState.liveScene.pieceMoving = 0;
         },
         [] { return gameState.board[sq("e2")] == 'p' && gameState.sideToMove == sideWhite; }, false},
        {"Take Back before the first move does nothing", gameMenu, 1, [] { viewState.setupShown = 0; },
         [] { return gameState.sideToMove == sideWhite && viewState.fadingOut == 0; }, false},
        {"Replay Game opens the card of the record's games", gameMenu, 2, [] {},
         [] { return replayState.chooserShown == 1 && gameState.gameNumber == 1; }, false},
        {"Hint finds a move for the human to move", gameMenu, 3,
         [] {
             viewState.setupShown = 0;
             gameState.playerType[2] = playerHuman;
         },
         [] { return analysisState.hintThinking == 1; }, false},
        {"Exit", gameMenu, 4, [] {}, [] { return viewState.fadingOut == 1; }, false},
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

// The item index equals the menu's count, so it is the first value that must not be used to look
// up a row. The click then runs no command: no fade begins, as Exit would cause, no new game
// starts, and the board stays as it was. It still closes the menu, as a click beside it does.
TEST_F(Clicks, ItemsOutsideTheMenuDoNothing) {
    const ViewState before = viewState;
    viewState.menuOpen[gameMenu] = 1;
    viewState.menuHoverItem = static_cast<int16_t>(menus[gameMenu].count);  // one past "Game"'s last item
    pointAt(500, 300);
    click();
    EXPECT_EQ(viewState.fadingOut, 0);
    EXPECT_EQ(gameState.gameNumber, 1);
    EXPECT_EQ(viewState.menuOpen[gameMenu], 0);
    EXPECT_EQ(viewState.boardIndex, before.boardIndex);
}

// Levels are stored from 0 to 4 and shown as 1 to 5. Starting from stored level 2, five clicks on
// the same button give 3, then 4, then human with the level back at 0, then computer at level 0,
// then level 1. Type 1 is a human and type 2 a computer, and side 1 must not change meanwhile.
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

// With engines set up, level 5 leads on to each of them before the human comes round again.
TEST_F(Clicks, PlayerButtonsCycleOnThroughTheEnginesSetUp) {
    engineSetup.engines = {{"First", {"/bin/first"}, {}}, {"Second", {"/bin/second"}, {}}};
    gameState.playerType[2] = playerComputer;
    gameState.computerLevel[2] = 4;
    pointAtCentreOf(sideButtonBox(2));
    struct Step {
        int16_t type, level, engine;
    };
    const Step steps[] = {{playerEngine, 0, 0}, {playerEngine, 0, 1}, {playerHuman, 0, 0}, {playerComputer, 0, 0}};
    for (const Step& step : steps) {
        click();
        EXPECT_EQ(gameState.playerType[2], step.type);
        EXPECT_EQ(gameState.computerLevel[2], step.level);
        EXPECT_EQ(engineSetup.engineOfSide[2], step.engine);
    }
    engineSetup = EngineSetup{};
}

// Started with an engine side, the game waits on the card for the engine's greeting, and the
// card takes no more clicks meanwhile.
TEST_F(Clicks, TheCardWaitsForTheGamesEnginesAndTakesNoClicks) {
    engineSetup.engines = {{"Silent", {std::string(ORVANE_FAKE_ENGINES) + "/hangs.sh"}, {}}};
    gameState.playerType[2] = playerEngine;
    pointAtCentreOf(startButtonBox());
    click();
    EXPECT_EQ(viewState.setupShown, 1);
    EXPECT_TRUE(gameEnginesStarting());
    pointAtCentreOf(sideButtonBox(2));
    click();
    EXPECT_EQ(gameState.playerType[2], playerEngine);
    pointAtCentreOf(startButtonBox());
    click();
    EXPECT_TRUE(gameEnginesStarting());
    EXPECT_EQ(viewState.setupShown, 1);
    stopGameEngines();
    engineSetup = EngineSetup{};
}

// The picked square is one of White's own pawns, which a click would select during play. With the
// setup card up it must select nothing, and the card must stay.
TEST_F(Clicks, OutsideTheCardButtonsTheBoardCannotBePlayed) {
    pointAtBoard("e2");
    click();
    EXPECT_EQ(viewState.selectedSquare, -1);
    EXPECT_EQ(viewState.setupShown, 1);
}

TEST_F(Clicks, StartButtonClosesTheCardPlaysTheSoundAndWritesTheHeader) {
    // A temporary file takes the record, so the header can be read back without touching a real
    // one.
    appState.recordFile = std::tmpfile();
    pointAtCentreOf(startButtonBox());
    click();
    EXPECT_EQ(viewState.setupShown, 0);
    const auto played = playedSamples();
    ASSERT_EQ(played.size(), 1u);
    // One of three neighbouring sounds may be chosen, so the test accepts the range 18 to 20 but
    // insists on exactly one sound, played in the centre.
    EXPECT_GE(played[0].id, 18);
    EXPECT_LE(played[0].id, 20);
    EXPECT_EQ(played[0].pan, 0);
    const std::string record = recordText();
    EXPECT_NE(record.find("[Event \"Game 1 of this session\"]"), std::string::npos) << record;
    // The computer's stored level is 0 here and the record prints it as 1, the same shift as on
    // the player buttons.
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
    // The search hands over a move without playing it, so the square it moves from must still hold
    // a piece of side 1.
    EXPECT_EQ(sideOfLetter(gameState.board[static_cast<size_t>(searchHandOver.searchFrom.load())]), 1);
}

// One game runs through every way a selection can end: the same square again, another own piece,
// an unreachable square, no square, and a legal target. The steps depend on each other. All but
// the last must leave White to move with nothing selected, or the next click would be read as the
// second half of a move.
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
    // The target table holds 2 for the selected square itself, 1 for a square it can move to and 0
    // elsewhere.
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
    // White's pieces are lower-case letters in the board array, Black's are capitals, and an empty
    // square is a space.
    EXPECT_EQ(gameState.board[sq("e4")], 'p');
    EXPECT_EQ(gameState.board[sq("e2")], ' ');
    EXPECT_EQ(gameState.sideToMove, 2);
    EXPECT_EQ(viewState.liveScene.pieceMoving, 1);
    EXPECT_EQ(viewState.selectedSquare, -1);
}

TEST_F(Clicks, KingSelectionOffersCastling) {
    // FEN writes White in capitals, the reverse of the board array. The squares between king and
    // rooks are empty, so the king on e1 can go two squares either way, to g1 and c1.
    setUpGame(positionFromFen("r3k2r/8/8/8/8/8/8/R3K2R"), 1, true);
    viewState.setupShown = 0;
    pointAtBoard("e1");
    click();
    EXPECT_EQ(viewState.moveTargets[sq("g1")], 1);
    EXPECT_EQ(viewState.moveTargets[sq("c1")], 1);
}

// While the chooser is up, pickedSquare holds a choice from 1 to 4 instead of a board square. The
// values 0 and 5 test both ends of that range, -1 stands for nothing picked and 12 would be a
// valid square on the board. None of them may close the chooser or pass the turn, which stays with
// side 1 until a piece is chosen.
TEST_F(Clicks, PromotionChooserTakesOnlyItsFourChoices) {
    setUpGame(positionFromFen("7k/P7/8/8/8/8/8/K7"), 1);
    gameState.playerType[2] = 1;
    viewState.setupShown = 0;
    play("a7", "a8");
    viewState.liveScene.pieceMoving = 0;  // the glide has ended
    // These two lines put the chooser up by hand, in place of the tick that would do it when the
    // glide ends.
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

// The chooser finishes the move after its glide has ended: a promotion that gives check sounds
// the check at that click, not at some later glide's end.
TEST_F(Clicks, PromotionGivingCheckSoundsWhenChosen) {
    setUpGame(positionFromFen("k7/7P/8/8/8/8/8/K7"), 1);
    gameState.playerType[2] = 1;
    viewState.setupShown = 0;
    play("h7", "h8");
    viewState.liveScene.pieceMoving = 0;
    viewState.promotionPending = 0;
    viewState.promotionShown = 1;
    // Clears the sounds of the pawn's own move, so that the single sound counted below must come
    // from the choice.
    resetSoundTable();
    viewState.pickedSquare = 4;  // the queen, checking along the last row
    click();
    EXPECT_EQ(viewState.checkSoundPending, 0);
    const auto played = playedSamples();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_GE(played[0].id, soundCheck);
    EXPECT_LE(played[0].id, soundCheck + 2);
}

namespace {
// What a click can change, to tell which command (if any) it ran.
struct Effect {
    // Compared member by member through the defaulted operator, and filled by position in
    // effectNow. A new member must be added at the same place in both. The hovered item is left
    // out, so a difference in hover alone does not count as an effect.
    int16_t shadows, reflections, flat, distance, board, pieces, clock, captures, moves, fading, game, card;
    int16_t players[2], levels[2];
    int16_t open[3];
    bool operator==(const Effect&) const = default;
};
Effect effectNow() {
    const ViewState& v = viewState;
    return {v.shadowsOn, v.reflectionsOn, v.flatView, v.liveScene.distance, v.boardIndex, v.pieceSetIndex,
            v.clockOn, v.capturesOn, v.movesOn, v.fadingOut, gameState.gameNumber, v.setupShown,
            {gameState.playerType[1], gameState.playerType[2]}, {gameState.computerLevel[1], gameState.computerLevel[2]},
            {v.menuOpen[0], v.menuOpen[1], v.menuOpen[2]}};
}

// Pixels the pointer can stand on, strictly inside each edge of a box (a pixel on a shared
// edge belongs to both neighbours) and just outside it.
struct Probe {
    // The last test also reads this text: a name that starts with "c" or contains "edge" means the
    // point lies inside the box.
    const char* where;
    int x, y;
};
// Rounding away from the edge puts each inner pixel at least half a pixel inside, and the outer
// one, two pixels further, at least half a pixel outside. A left edge at 10.0 gives ceil(10.5) =
// 11 inside and 9 outside; an edge at 10.6 gives 12 and 10. The right and top edges use floor in
// the same way.
std::vector<Probe> probesOf(const HitBox& b) {
    const int midX = static_cast<int>((b.left + b.right) / 2), midY = static_cast<int>((b.bottom + b.top) / 2);
    const int left = static_cast<int>(std::ceil(b.left + 0.5f)), right = static_cast<int>(std::floor(b.right - 0.5f));
    const int bottom = static_cast<int>(std::ceil(b.bottom + 0.5f)), top = static_cast<int>(std::floor(b.top - 0.5f));
    return {{"centre", midX, midY},           {"left edge", left, midY},         {"right edge", right, midY},
            {"bottom edge", midX, bottom},    {"top edge", midX, top},           {"left of it", left - 2, midY},
            {"right of it", right + 2, midY}, {"below it", midX, bottom - 2},    {"above it", midX, top + 2}};
}

struct Screen {
    int width, height;
};
constexpr Screen settingsScreens[] = {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024}, {1600, 1200}};

// The game in play at that size, a menu open or the card up, the pointer at (x, y); the
// frame's hover then the click.
void startAt(const Screen& s, int openMenu, bool card) {
    appState.screenWidth = s.width;
    appState.screenHeight = s.height;
    initViewState(s.width, s.height);
    computeLayout(s.width, s.height);
    presetModernView();
    viewState.titleShown = 0;
    viewState.fadingIn = 0;
    viewState.fadeAlpha = 0;
    viewState.setupShown = card ? 1 : 0;
    if (openMenu >= 0) viewState.menuOpen[openMenu] = 1;
}
Effect clickAt(int x, int y) {
    pointAt(static_cast<float>(x), static_cast<float>(y));
    updateInput();
    updatePanelHover();
    click();
    return effectNow();
}
}  // namespace

// At every size of the settings dialog, a click just inside any edge of a menu item, title,
// player picture or start button runs that element, and a click just outside runs nothing
// or the element drawn there: what runs is what a direct call of the same element does.
TEST_F(Clicks, WhatIsDrawnIsWhatIsClickedAtEverySize) {
    // Besides the box, a target records the screen it needs, as the open menu and whether the card
    // is up. Only targets with the same pair can be on screen together.
    struct Target {
        std::string what;
        int openMenu;  // the menu open before the click, or -1
        bool card;
        HitBox box;
        void (*direct)(int, int);  // runs the element (menu, item) as a click on it must
        int menu, item;
    };
    for (const Screen& s : settingsScreens) {
        SetUp();
        // The boxes are collected after the screen size is set, so they belong to this size.
        startAt(s, -1, false);
        std::vector<Target> targets;
        for (int m = 0; m < menuCount; ++m) {
            targets.push_back({std::string("title ") + menus[m].title, -1, false, menuTitleBox(m),
                               [](int menu, int) { viewState.menuOpen[menu] = 1; }, m, 0});
            for (int j = 0; j < menus[m].count; ++j)
                targets.push_back({std::string("item ") + menus[m].rows[j].label, m, false, menuItemBox(m, j),
                                   [](int menu, int item) {
                                       // runMenuCommand returns true when the menu is to stay
                                       // open, so a direct call has to close it in the other case,
                                       // as a click does.
                                       if (!runMenuCommand(menu, item)) viewState.menuOpen[menu] = 0;
                                   },
                                   m, j});
        }
        for (int side = 1; side <= 2; ++side)
            targets.push_back({"player " + std::to_string(side), -1, true, sideButtonBox(side),
                               [](int which, int) { cycleSidePlayer(static_cast<int16_t>(which)); }, side, 0});
        targets.push_back({"start", -1, true, startButtonBox(), [](int, int) { startPlay(); }, 0, 0});

        for (const Target& t : targets) {
            for (const Probe& p : probesOf(t.box)) {
                // A box near the border of the screen can have probes beyond it, where the pointer
                // cannot stand.
                if (p.x < 0 || p.y < 0 || p.x >= s.width || p.y >= s.height) continue;
                const std::string what = std::to_string(s.width) + "x" + std::to_string(s.height) + " " + t.what +
                                         ", " + p.where;
                // Each probe is played twice from the same start, once as a click and once as a
                // direct call, and only the two end states are compared.
                SetUp();
                startAt(s, t.openMenu, t.card);
                const Effect actual = clickAt(p.x, p.y);
                // The same start, then the action of the element whose box holds the point
                // (the target itself inside its edges); on nothing, a click closes any menu.
                SetUp();
                startAt(s, t.openMenu, t.card);
                const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
                const bool inside = p.where[0] == 'c' || std::string(p.where).find("edge") != std::string::npos;
                EXPECT_EQ(contains(t.box, x, y), inside) << what;
                const Target* there = nullptr;
                // Titles are listed with no menu open, so beside an open menu's item they do not
                // match. A point there counts as nothing, and the expected result is that the
                // menus close.
                for (const Target& o : targets)
                    if (o.openMenu == t.openMenu && o.card == t.card && contains(o.box, x, y)) there = &o;
                if (there) {
                    there->direct(there->menu, there->item);
                } else {
                    viewState.menuOpen[0] = viewState.menuOpen[1] = viewState.menuOpen[2] = 0;
                }
                EXPECT_EQ(actual, effectNow()) << what << " ran something else than "
                                               << (there ? there->what : std::string("nothing"));
            }
        }
    }
}
