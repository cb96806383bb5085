// The typed-move line: Enter or Tab opens it while a human is to move, every key is then its,
// Enter plays a legal move (after a glide when one runs) and says why it cannot otherwise,
// Escape closes it without quitting, Backspace edits without taking back.
#include <string>

#include "interaction/input_steps.h"
#include "unit/interaction_fixture.h"

namespace {
constexpr uint8_t keyBackspace = 0x08, keyTab = 0x09, keyEnter = 0x0D, keyEscape = 0x1B;

uint8_t keyOf(char c) {
    switch (c) {
    case '\b': return keyBackspace;
    case '\t': return keyTab;
    case '\r': return keyEnter;
    case '\x1b': return keyEscape;
    default: return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : static_cast<uint8_t>(c);
    }
}

// Keys typed between two ticks, as the window procedure reports them: each press, and the
// typed text in order; released again after the tick.
void typeKeys(const std::string& keys) {
    for (char c : keys) {
        const uint8_t key = keyOf(c);
        inputState.keyDown[key] = inputState.keyUnseen[key] = 1;
        inputState.typedText[inputState.typedCount++] = c;
    }
    tick();
    for (char c : keys) inputState.keyDown[keyOf(c)] = 0;
    tick();
}

std::string boardText() { return std::string(gameState.board.begin(), gameState.board.end()); }

void startHumans() {
    gameState.playerType[sideWhite] = gameState.playerType[sideBlack] = playerHuman;
    viewState.setupShown = 0;
}
}  // namespace

using MoveEntry = InteractionTest;

TEST_F(MoveEntry, EnterPlaysALegalMoveAndClosesTheLine) {
    startHumans();
    typeKeys("\r");
    ASSERT_EQ(viewState.moveEntryOpen, 1);
    typeKeys("Nf6\r");
    EXPECT_STREQ(viewState.moveEntryMessage, "Nf6 is not a legal move");
    EXPECT_EQ(viewState.moveEntryOpen, 1);
    EXPECT_EQ(gameState.sideToMove, sideWhite);
    // Backspace edits the line: nothing is taken back, nothing else acts.
    typeKeys("\b\b\b");
    EXPECT_STREQ(viewState.moveEntryText, "");
    EXPECT_STREQ(viewState.moveEntryMessage, "");
    typeKeys("Nf3\r");
    EXPECT_EQ(viewState.moveEntryOpen, 0);
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("f3"))], 'n');
    EXPECT_EQ(gameState.sideToMove, sideBlack);
    // Tab opens it too; a whole move typed at once, Backspace in order among the letters.
    viewState.liveScene.pieceMoving = 0;
    typeKeys("\tNf5\b6\r");
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("f6"))], 'N');
    EXPECT_EQ(viewState.moveEntryOpen, 0);
}

TEST_F(MoveEntry, AMoveSentInMidGlideIsPlayedWhenTheBoardStands) {
    startHumans();
    play("e2", "e4");
    ASSERT_EQ(viewState.liveScene.pieceMoving, 1);
    typeKeys("\re5\r");
    EXPECT_EQ(gameState.sideToMove, sideBlack);
    EXPECT_EQ(viewState.moveEntrySent, 1);
    viewState.liveScene.pieceMoving = 0;
    tick();
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("e5"))], 'P');
    EXPECT_EQ(viewState.moveEntryOpen, 0);
}

TEST_F(MoveEntry, WhileOpenEveryKeyIsTheLinesAndEscapeOnlyClosesIt) {
    startHumans();
    play("d2", "d4");
    viewState.liveScene.pieceMoving = 0;
    typeKeys("\r");
    const int16_t bottom = viewState.bottomSide;
    typeKeys("rf");
    EXPECT_STREQ(viewState.moveEntryText, "rf");
    EXPECT_EQ(viewState.spinMode, 1);  // R did not turn the board back to the front
    EXPECT_EQ(viewState.bottomSide, bottom);
    // Escape closes the line; held on, it still does not quit, nor does the Backspace.
    inputState.keyDown[keyEscape] = inputState.keyUnseen[keyEscape] = 1;
    inputState.typedText[inputState.typedCount++] = '\x1b';
    for (int i = 0; i < 20; ++i) tick();
    EXPECT_EQ(viewState.moveEntryOpen, 0);
    EXPECT_EQ(viewState.fadingOut, 0);
    inputState.keyDown[keyEscape] = 0;
    tick();
    // With no line open, the keys are as before: Backspace takes back, Escape quits.
    typeKeys("\b");
    EXPECT_EQ(gameState.board[static_cast<size_t>(sq("d2"))], 'p');
    typeKeys("\x1b");
    EXPECT_EQ(viewState.fadingOut, 1);
}

TEST_F(MoveEntry, NoLineOpensUnlessAHumanIsToMoveOnABoardThatTakesMoves) {
    struct Case {
        const char* what;
        void (*arrange)();
    };
    const Case cases[] = {
        {"the computer to move", [] { gameState.playerType[sideWhite] = playerComputer; }},
        {"the new-game card", [] { viewState.setupShown = 1; }},
        {"a replay", [] { appState.replaying = 1; }},
        {"the promotion chooser", [] { viewState.promotionShown = 1; }},
        {"the game over", [] { gameState.gameOver = 1; }},
    };
    for (const Case& c : cases) {
        SetUp();
        startHumans();
        c.arrange();
        const std::string before = boardText();
        typeKeys("\re4\r");
        EXPECT_EQ(viewState.moveEntryOpen, 0) << c.what;
        EXPECT_EQ(boardText(), before) << c.what;
        stopSearch();
        TearDown();
    }
    // A line open when the computer's turn comes closes: a new game from the menu, say.
    SetUp();
    startHumans();
    typeKeys("\r");
    ASSERT_EQ(viewState.moveEntryOpen, 1);
    viewState.setupShown = 1;
    tick();
    EXPECT_EQ(viewState.moveEntryOpen, 0);
}
