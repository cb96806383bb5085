// The typed-move line: Enter or Tab opens it while a human is to move, every key is then its,
// Enter plays a legal move (after a glide when one runs) and says why it cannot otherwise,
// Escape closes it without quitting, Backspace edits without taking back.
#include <algorithm>
#include <iterator>
#include <vector>
#include <string>

#include "chess/movegen.h"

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

namespace {
// True when after is the board of one move the rules accept for the side to move in before
// (a promotion to any of its pieces).
bool oneLegalMoveApart(const RulesState& before, const Position& after) {
    for (int from = 0; from < 64; ++from) {
        if (sideOfLetter(before.board[static_cast<size_t>(from)]) != before.sideToMove) continue;
        TargetMap scratch{}, targets{};
        const CastlingFlags flags = castlingFlags(before.sideToMove, from, before.board, before.rights, scratch);
        generateTargets(before.sideToMove, from, before.board, targets, flags.kingside, flags.queenside);
        for (int to = 0; to < 64; ++to) {
            if (targets[static_cast<size_t>(to)] != 1) continue;
            const MoveResult r = playRulesMove(before, from, to, PromotionChoice::Ask);
            if (r.outcome == MoveOutcome::Finished && r.after.board == after) return true;
            for (int16_t option = 1; r.outcome == MoveOutcome::AwaitingPromotion && option <= 4; ++option) {
                RulesState promoted = r.after;
                MoveText text;
                GameEnd end;
                completeRulesPromotion(promoted, r.promotionSquare, option, text, end);
                if (promoted.board == after) return true;
            }
        }
    }
    return false;
}
}  // namespace

// Keys at random, a few words among them, in every state the line can meet: glides, the
// computer to move, cards, the chooser. Nothing but legal moves of a human on the move is played.
TEST_F(MoveEntry, RandomKeysPlayOnlyLegalMovesOfAHumanOnTheMove) {
    const char* words[] = {"e4", "E5", "Nf3", "nc6", "Bb5", "bxc6", "O-O", "0-0-0", "e2e4", "d7d5", "exd5", "Qxd5",
                           "d4", "c5", "c4", "Nf6", "nc3", "g6", "G3", "Bg7", "bg2", "a6", "h3", "h7h6", "Qd2",
                           "a8=Q", "h7h8q", "Kxe8", "zz", "\r", "\r", "\t", "\b", "\x1b", "R", "F", " ", "+"};
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    startHumans();
    int movesPlayed = 0;
    // The game's positions so far: Backspace with no line open takes back to one of them.
    std::vector<Position> positions{gameState.board};
    for (int step = 0; step < 3000; ++step) {
        // Half the time a whole try (Enter, a word, Enter), else a few keys of anything, each
        // between two ticks.
        std::vector<std::string> tries;
        if (next() % 2) {
            tries.push_back(std::string("\x1b\r") + words[next() % std::size(words)] + "\r");
        } else {
            for (uint32_t n = next() % 4; n-- > 0;) {
                const uint32_t pick = next() % 60;
                tries.push_back(pick < std::size(words) ? std::string(words[pick])
                                                        : std::string(1, static_cast<char>(' ' + next() % 95)));
            }
        }
        for (const std::string& keys : tries) {
            const RulesState before = rulesStateOf(gameState);
            const bool humanToMove = gameState.playerType[sideIndex(gameState.sideToMove)] == playerHuman;
            typeKeys(keys);
            viewState.fadingOut = 0;  // an Escape with no line open asks to quit: the game goes on here
            if (gameState.board == before.board) continue;
            if (std::find(positions.begin(), positions.end(), gameState.board) != positions.end()) continue;  // taken back
            ASSERT_TRUE(humanToMove) << "a move was played for the computer after " << testing::PrintToString(keys);
            ASSERT_TRUE(oneLegalMoveApart(before, gameState.board)) << "after typing " << testing::PrintToString(keys);
            positions.push_back(gameState.board);
            ++movesPlayed;
        }
        // The world goes on between the keys: glides end, cards come and go, the computer's
        // turn comes, the chooser opens, the game ends and starts again.
        switch (next() % 40) {
        case 0: viewState.liveScene.pieceMoving = 0; break;
        case 1: viewState.setupShown = 1 - viewState.setupShown; break;
        case 2: gameState.playerType[sideWhite] = gameState.playerType[sideWhite] == playerHuman ? playerComputer : playerHuman; break;
        case 3: viewState.promotionShown = 1 - viewState.promotionShown; break;
        default: viewState.liveScene.pieceMoving = 0; break;
        }
        if (gameState.gameOver || step % 300 == 299) {
            newGame();
            startPlay();
            stopSearch();
            positions = {gameState.board};
        }
    }
    EXPECT_GT(movesPlayed, 10) << "too few moves to show anything";
}
