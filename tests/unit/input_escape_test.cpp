// Escape closes what is open first, asks before leaving a game in progress, and quits only
// when nothing is open and no game is in progress; the question's answers.
#include <functional>

#include "unit/interaction_fixture.h"

namespace {
constexpr uint8_t keyEscape = 0x1B, keyEnter = 0x0D, keySpace = 0x20;

void press(uint8_t key) {
    inputState.keyDown[key] = 1;
    inputState.keyUnseen[key] = 1;
    updateInput();
    inputState.keyDown[key] = 0;
}

// A game begun from the card: its header is in the record, nothing ended it.
void gameInPlay() {
    viewState.setupShown = 0;
    appState.recordGameOpen = 1;
}
}  // namespace

using Escape = InteractionTest;

TEST_F(Escape, ClosesFirstAsksDuringAGameQuitsOtherwise) {
    struct Case {
        const char* what;
        std::function<void()> before;
        int16_t fadingOut, prompt;
        std::function<bool()> after;
    };
    const Case cases[] = {
        {"a menu open closes", [] { gameInPlay(); viewState.menuOpen[1] = 1; }, 0, 0,
         [] { return viewState.menuOpen[1] == 0; }},
        {"the replay chooser closes", [] { replayState.chooserShown = 1; }, 0, 0,
         [] { return replayState.chooserShown == 0; }},
        {"a game in progress asks", gameInPlay, 0, 1, [] { return true; }},
        {"the promotion chooser stays up and the question is asked",
         [] { gameInPlay(); viewState.promotionShown = 1; }, 0, 1, [] { return viewState.promotionShown == 1; }},
        {"the new-game card: no game in progress, quits", [] {}, 1, 0, [] { return true; }},
        {"a finished game quits", [] { gameInPlay(); gameState.gameOver = 1; }, 1, 0, [] { return true; }},
        {"a replay quits", [] { gameInPlay(); appState.replaying = 1; }, 1, 0, [] { return true; }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.before();
        press(keyEscape);
        EXPECT_EQ(viewState.fadingOut, c.fadingOut) << c.what;
        EXPECT_EQ(sessionState.leavePromptShown, c.prompt) << c.what;
        EXPECT_TRUE(c.after()) << c.what;
        // Held, it does not act again.
        inputState.keyDown[keyEscape] = 1;
        updateInput();
        inputState.keyDown[keyEscape] = 0;
        EXPECT_EQ(viewState.fadingOut, c.fadingOut) << c.what << ", held";
        appState.replaying = 0;
    }
}

TEST_F(Escape, TheQuestionsAnswers) {
    struct Case {
        const char* what;
        std::function<void()> answer;
        int16_t fadingOut;
    };
    const Case cases[] = {
        {"Escape leaves", [] { press(keyEscape); }, 1},
        {"Enter leaves", [] { press(keyEnter); }, 1},
        {"another key stays", [] { press(keySpace); }, 0},
        {"a click stays", [] { click(); }, 0},
        {"a right press stays", [] { inputState.rightDown = 1; updateInput(); inputState.rightDown = 0; }, 0},
        {"a middle press stays", [] { inputState.middleDown = 1; updateInput(); inputState.middleDown = 0; }, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        gameInPlay();
        press(keyEscape);
        ASSERT_EQ(sessionState.leavePromptShown, 1) << c.what;
        c.answer();
        EXPECT_EQ(sessionState.leavePromptShown, 0) << c.what;
        EXPECT_EQ(viewState.fadingOut, c.fadingOut) << c.what;
    }
}

TEST_F(Escape, TheQuestionWaitsForAnAnswer) {
    // Buttons pressed before it was asked, still marked or held, are no answer.
    inputState.rightClicked = inputState.middleClicked = 1;
    inputState.rightDown = 1;
    updateInput();
    gameInPlay();
    press(keyEscape);
    for (int i = 0; i < 3; ++i) updateInput();
    EXPECT_EQ(sessionState.leavePromptShown, 1);
    EXPECT_EQ(viewState.fadingOut, 0);
}

TEST_F(Escape, TheClickThatAnswersMovesNothing) {
    gameInPlay();
    press(keyEscape);
    // The click lands on White's pawn: it only answers the question.
    pointAt(500, 300);
    updateInput();
    viewState.pickedSquare = static_cast<int16_t>(sq("e2"));
    click();
    EXPECT_EQ(sessionState.leavePromptShown, 0);
    EXPECT_EQ(viewState.selectedSquare, noSquare);
    // The next click is the board's again.
    viewState.pickedSquare = static_cast<int16_t>(sq("e2"));
    click();
    EXPECT_EQ(viewState.selectedSquare, sq("e2"));
}
