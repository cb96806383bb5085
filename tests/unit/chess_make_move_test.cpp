/*
 * Plays moves through play() on the shared gameState and viewState, then checks what they leave
 * behind: the board, move text, marks, sounds, castling rights, captured lists and the end of the
 * game. A typical case resets the globals, puts up a position with setUpGame, plays, and compares.
 * These globals outlive a test, so table loops call SetUp() again for their cases, and a setting
 * that SetUp leaves alone must be put back by hand. The ChessSearchMove tests instead apply and
 * undo moves on a local Position, where the undo must give back an identical board.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "assets/sound.h"
#include "chess/movegen.h"
#include "interaction/promotion_choice.h"
#include "player/search_thread.h"
#include "unit/chess_test_support.h"

namespace {
// Gives tests a fresh game with a human as White (type 1) and the computer as Black (type 2), plus
// short readers for the shared state.
class MakeMoveTest : public ::testing::Test {
protected:
    // Tests also call this directly between cases, so it has to work on whatever state the last
    // case left. The player types are assigned here because newGame() keeps them. Without a record
    // file, moves are not written anywhere unless a test opens one.
    void SetUp() override {
        appState.recordFile = nullptr;
        gameState.playerType[1] = 1;
        gameState.playerType[2] = 2;
        newGame();
        resetSoundTable();
    }

    static std::string text() { return gameState.moveText; }
    static std::string board() { return std::string(gameState.board.begin(), gameState.board.end()); }
    // Counts the squares marked 2. Checked beside the named squares, the total proves that no
    // other square was marked.
    static int marksSet() {
        int n = 0;
        for (auto m : viewState.lastMoveMarks) n += m == 2;
        return n;
    }
};
}  // namespace

TEST_F(MakeMoveTest, DoubleStepLeavesAMarkerForOneMove) {
    play("e2", "e4");
    EXPECT_EQ(gameState.board[sq("e4")], 'p');
    EXPECT_EQ(gameState.board[sq("e2")], ' ');
    // The square a pawn jumps over holds a marker, 'e' for White and 'E' for Black. It is a letter
    // on the board itself, so comparisons of whole boards include it.
    EXPECT_EQ(gameState.board[sq("e3")], 'e');
    EXPECT_EQ(gameState.moveNumber, 1);
    EXPECT_EQ(text(), "e4");
    // White's move opens a new numbered line, while Black's reply gets a single space. In the same
    // way moveNumber goes up with White's move and stays at 1 after Black's.
    EXPECT_EQ(std::string(gameState.movePrefix), "\n  1. ");
    EXPECT_EQ(gameState.sideToMove, 2);
    EXPECT_EQ(viewState.lastMoveMarks[sq("e2")], 2);
    EXPECT_EQ(viewState.lastMoveMarks[sq("e4")], 2);
    EXPECT_EQ(marksSet(), 2);
    // Sounds 0 to 2 belong to quiet moves and 3 to 5 to captures; the tests accept any sound of
    // the right group.
    EXPECT_GE(viewState.moveSound, 0);
    EXPECT_LE(viewState.moveSound, 2);
    EXPECT_EQ(viewState.selectedSquare, -1);
    // The glide runs from e2 to e4 with the White pawn; the drawn board already lost the origin.
    EXPECT_EQ(viewState.liveScene.pieceMoving, 1);
    EXPECT_EQ(viewState.liveScene.movingPiece, 0);
    // Squares are 10.5 wide and 36.75 is 3.5 squares, which centres the board on the origin.
    // Column e is 4, giving x = 5.25; row index 6 (e2) gives z = 26.25 and row index 4 (e4) gives
    // z = 5.25.
    EXPECT_FLOAT_EQ(viewState.liveScene.pieceX, 4 * 10.5f - 36.75f);
    EXPECT_FLOAT_EQ(viewState.liveScene.pieceZ, 6 * 10.5f - 36.75f);
    EXPECT_FLOAT_EQ(viewState.liveScene.targetZ, 4 * 10.5f - 36.75f);
    EXPECT_EQ(viewState.displayBoard[sq("e2")], ' ');
    EXPECT_EQ(viewState.displayBoard[sq("e4")], ' ') << "destination still shows its old content";

    play("g8", "f6");
    EXPECT_EQ(gameState.board[sq("e3")], ' ') << "marker gone after the next move";
    EXPECT_EQ(std::string(gameState.movePrefix), " ");
    EXPECT_EQ(viewState.liveScene.movingPiece, 8);  // 'N' in "prnbqkPRNBQK"
    EXPECT_EQ(gameState.moveNumber, 1);
}

TEST_F(MakeMoveTest, EnPassantCaptureAndExpiry) {
    // Both passes reach the same position with 'E' on d6. One takes the pawn through the marker,
    // the other plays elsewhere and so loses the chance.
    for (bool capture : {true, false}) {
        SCOPED_TRACE(capture ? "capture" : "other move");
        SetUp();
        // 1. e4 a6 2. e5 d5
        play("e2", "e4");
        play("a7", "a6");
        play("e4", "e5");
        play("d7", "d5");
        ASSERT_EQ(gameState.board[sq("d6")], 'E');
        if (capture) {
            play("e5", "d6");
            // The captured pawn stands beside the capturer's old square, not on the destination,
            // so it has to be removed separately.
            EXPECT_EQ(gameState.board[sq("d5")], ' ');
            EXPECT_EQ(gameState.board[sq("d6")], 'p');
            EXPECT_EQ(text(), "exd6");
            EXPECT_EQ(gameState.capturedCount[1], 1);
            // The list has a fixed width of 15 characters: the captured letter and then 14 spaces.
            EXPECT_EQ(std::string(gameState.capturedBy[1]), "P              ");
            EXPECT_GE(viewState.moveSound, 3);
            EXPECT_LE(viewState.moveSound, 5);
        } else {
            play("h2", "h3");
            EXPECT_EQ(gameState.board[sq("d6")], ' ');
            EXPECT_EQ(gameState.board[sq("d5")], 'P');
            EXPECT_EQ(gameState.capturedCount[1], 0);
        }
    }
}

TEST_F(MakeMoveTest, RejectedMovesRestoreEverythingAndExplainWhy) {
    // soundBase is the lowest of three consecutive sample ids, any of which may be played for that
    // kind of rejection.
    struct Case {
        const char* fen;
        bool castling;
        const char* from;
        const char* to;
        int16_t soundBase;
    };
    // What decides the sound is whether the king was attacked before the move. Kd1-e1 walks from
    // safety onto the rook's file and "puts you in check"; Ke1-e2 starts on that file and is
    // "still check".
    const Case cases[] = {
        // A pinned knight: the king was not in check, so "puts you in check".
        {"4k3/8/8/8/4r3/8/4N3/4K3", false, "e2", "c3", soundPutsYouInCheck},
        // Already in check and still in check.
        {"4k3/8/8/8/4r3/8/8/3K4", false, "d1", "e1", soundPutsYouInCheck},
        {"4k3/8/8/8/4r3/8/8/4K3", false, "e1", "e2", soundStillCheck},
        // A castling into check is taken back, rook, rights and all.
        {"4k1r1/8/8/8/8/8/8/R3K2R", true, "e1", "g1", soundPutsYouInCheck},
        // A promotion that exposes the king: nothing pending afterwards.
        {"4k3/KP5r/8/8/8/8/8/8", false, "b7", "b8", soundPutsYouInCheck},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        SetUp();
        setUpGame(positionFromFen(c.fen), 1, c.castling);
        // A previous move's marks, which the rejected move must put back.
        viewState.lastMoveMarks[sq("a5")] = 2;
        // A number other than a new game's 0, so that both a counted and a reset move would show.
        // It must be set before the snapshot below is taken.
        gameState.moveNumber = 7;
        const GameState before = gameState;
        play(c.from, c.to);

        const GameState after = gameState;
        EXPECT_EQ(std::memcmp(&before.board, &after.board, sizeof before.board), 0);
        EXPECT_EQ(after.sideToMove, 1);
        EXPECT_EQ(after.moveNumber, 7);
        for (int s = 1; s <= 2; ++s) {
            EXPECT_EQ(after.canCastle[s], before.canCastle[s]);
            EXPECT_EQ(after.castleKingside[s], before.castleKingside[s]);
            EXPECT_EQ(after.castleQueenside[s], before.castleQueenside[s]);
            EXPECT_EQ(after.capturedCount[s], 0);
        }
        EXPECT_EQ(viewState.lastMoveMarks[sq("a5")], 2);
        // Just the planted mark on a5 may remain; a leftover mark on the rejected move's own
        // squares would raise the count.
        EXPECT_EQ(marksSet(), 1);
        // Matters for b7-b8: the pawn shields the king on a7 from the rook on h7, so the move is
        // refused and no promotion choice may stay open.
        EXPECT_EQ(viewState.promotionPending, 0);
        EXPECT_EQ(viewState.promotionShown, 0);
        EXPECT_EQ(after.moveListRow, -1) << "nothing reaches the move list";
        ASSERT_EQ(playedSamples().size(), 1u);
        EXPECT_GE(playedSamples()[0].id, c.soundBase);
        EXPECT_LE(playedSamples()[0].id, c.soundBase + 2);
        EXPECT_EQ(playedSamples()[0].pan, 0);
        EXPECT_LE(viewState.moveSound, 2);
        // The glide still runs and shows the piece going back to its square.
        EXPECT_EQ(viewState.liveScene.pieceMoving, 1);
    }
}

TEST_F(MakeMoveTest, CastlingMovesTheRookAndSpendsTheRights) {
    struct Case {
        int16_t side;
        const char* from;
        const char* to;
        const char* rookFrom;
        const char* rookTo;
        const char* text;
    };
    const Case cases[] = {
        {1, "e1", "g1", "h1", "f1", "O-O"},
        {1, "e1", "c1", "a1", "d1", "O-O-O"},
        {2, "e8", "g8", "h8", "f8", "O-O"},
        {2, "e8", "c8", "a8", "d8", "O-O-O"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        setUpGame(positionFromFen("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R"), c.side, true);
        // FEN writes White in capitals, but the board holds White in small letters and Black in
        // capitals, so the letters here are the reverse of those in the FEN string.
        const char king = c.side == 1 ? 'k' : 'K';
        const char rook = c.side == 1 ? 'r' : 'R';
        play(c.from, c.to);
        EXPECT_EQ(gameState.board[sq(c.to)], king);
        EXPECT_EQ(gameState.board[sq(c.rookTo)], rook);
        EXPECT_EQ(gameState.board[sq(c.rookFrom)], ' ');
        EXPECT_EQ(gameState.board[sq(c.from)], ' ');
        EXPECT_EQ(text(), c.text);
        // Castling marks four squares, the rook's two as well as the king's, where an ordinary
        // move marks two.
        for (const char* marked : {c.from, c.to, c.rookFrom, c.rookTo}) EXPECT_EQ(viewState.lastMoveMarks[sq(marked)], 2);
        EXPECT_EQ(marksSet(), 4);
        EXPECT_EQ(gameState.canCastle[c.side], 0);
        const bool kingside = std::string(c.text) == "O-O";
        // Castling clears the flag of the wing it used and leaves the other at 1. The unused wing
        // is still closed, because canCastle is 0 and castlingFlags needs both.
        EXPECT_EQ(gameState.castleKingside[c.side], kingside ? 0 : 1);
        EXPECT_EQ(gameState.castleQueenside[c.side], kingside ? 1 : 0);
        EXPECT_EQ(gameState.canCastle[otherSide(c.side)], 1);
    }
}

TEST_F(MakeMoveTest, CastlingRightsLostByRookMovesAndRookCaptures) {
    struct Case {
        const char* fen;
        int16_t side;
        const char* from;
        const char* to;
        int16_t whiteKingside, whiteQueenside, blackKingside, blackQueenside;
        int16_t whiteCan;
    };
    // Rights are granted even where no rook stands at home, so a single change can be seen. Rh1xh8
    // clears two flags: White's because the rook left h1, Black's because a rook fell on the
    // h-file. Qa1xa4 leaves White's queenside flag at 1, since it is a rook's move that spends it,
    // not the square being vacated.
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "a1", "a4", 1, 0, 1, 1, 1},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "h1", "h4", 0, 1, 1, 1, 1},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 2, "h8", "g8", 1, 1, 0, 1, 1},
        // Capturing a rook clears the owner's right for that file, wherever on the file it stood.
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "h1", "h8", 0, 1, 0, 1, 1},
        {"4k3/8/8/8/7r/8/8/3KB3", 1, "e1", "h4", 1, 1, 0, 1, 1},
        {"4k3/8/8/8/r7/8/8/Q3K3", 1, "a1", "a4", 1, 1, 1, 0, 1},
        // Any king move spends canCastle only.
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "e1", "f1", 1, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.from + c.to);
        SetUp();
        setUpGame(positionFromFen(c.fen), c.side, true);
        play(c.from, c.to);
        // Stops here if the move was refused; a move taken back would leave the rights as they
        // were, and the checks that expect 1 would pass for the wrong reason.
        ASSERT_EQ(gameState.sideToMove, otherSide(c.side)) << "the move must stand";
        EXPECT_EQ(gameState.castleKingside[1], c.whiteKingside);
        EXPECT_EQ(gameState.castleQueenside[1], c.whiteQueenside);
        EXPECT_EQ(gameState.castleKingside[2], c.blackKingside);
        EXPECT_EQ(gameState.castleQueenside[2], c.blackQueenside);
        EXPECT_EQ(gameState.canCastle[1], c.whiteCan);
    }
}

TEST_F(MakeMoveTest, PromotionByComputerAndByHuman) {
    const Position start = positionFromFen("8/4P3/5k2/8/8/8/8/4K3");
    // The computer takes a queen at once.
    gameState.playerType[1] = 2;
    setUpGame(start, 1);
    play("e7", "e8");
    EXPECT_EQ(gameState.board[sq("e8")], 'q');
    // No check sign, because a queen on e8 does not attack f6. The knight chosen further down
    // does, hence its "+".
    EXPECT_EQ(text(), "e8=Q");
    EXPECT_EQ(gameState.sideToMove, 2);
    EXPECT_EQ(viewState.promotionPending, 0);
    EXPECT_EQ(gameState.moveListRow, 0);

    // A human's pawn waits for the choice; nothing is recorded until then.
    std::FILE* record = std::tmpfile();
    ASSERT_NE(record, nullptr);
    appState.recordFile = record;
    gameState.playerType[1] = 1;
    setUpGame(start, 1);
    play("e7", "e8");
    EXPECT_EQ(gameState.board[sq("e8")], 'p');
    EXPECT_EQ(viewState.promotionPending, 1);
    EXPECT_EQ(viewState.promotionSquare, sq("e8"));
    EXPECT_EQ(gameState.sideToMove, 1);
    // The text ends at the equals sign until a piece is chosen; the turn, the move list and the
    // record file wait with it.
    EXPECT_EQ(text(), "e8=");
    EXPECT_EQ(gameState.moveListRow, -1);
    EXPECT_EQ(std::ftell(record), 0L);

    // The chooser's options: only 1..4 act.
    viewState.promotionPending = 0;
    // Puts the chooser on screen by hand, with the pending flag cleared and the shown flag set.
    viewState.promotionShown = 1;
    for (int16_t ignored : {0, 5, -1}) choosePromotion(ignored);
    EXPECT_EQ(gameState.sideToMove, 1);
    EXPECT_EQ(viewState.promotionShown, 1);
    EXPECT_FALSE(searchThreadActive());

    // The computer plays Black: the choice hands the turn over and starts its search.
    gameState.computerLevel[2] = 0;
    choosePromotion(2);  // a knight on e8 checks the king on f6
    EXPECT_TRUE(searchThreadActive());
    // Ends the search that the choice started, so it is not still running while the test reads and
    // changes the shared game.
    stopSearch();
    gameState.computerLevel[2] = 2;
    EXPECT_EQ(gameState.board[sq("e8")], 'n');
    // The drawn board takes the new piece at once, unlike an ordinary move, where the destination
    // keeps its old content during the glide.
    EXPECT_EQ(viewState.displayBoard[sq("e8")], 'n');
    EXPECT_EQ(text(), "e8=N+");
    EXPECT_EQ(gameState.sideToMove, 2);
    EXPECT_EQ(viewState.promotionShown, 0);
    EXPECT_EQ(std::string(gameState.moveListWhite[0]), "  1. e8=N+   ");
    // The stream was being written, so it must be flushed and repositioned before it may be read.
    std::fflush(record);
    std::rewind(record);
    char written[64] = {};
    // The whole move, promotion and check, then the mover's clock after it.
    EXPECT_EQ(std::fread(written, 1, sizeof written - 1, record), 28u);
    // Adds up to the 28 bytes read: 6 for the line feed and number, 5 for the move, 1 space and 16
    // for the clock comment. The clock still shows the full 30 minutes.
    EXPECT_EQ(std::string(written), "\n  1. e8=N+ {[%clk 0:30:00]}");
    std::fclose(record);
    // The promotions below play more moves, which must not reach the closed file.
    appState.recordFile = nullptr;

    // Black's human promotion offers Black's letters.
    struct Choice { int16_t option; char letter; };
    // Options 1 to 4 run rook, knight, bishop, queen, the same numbers pieceIndex gives these
    // pieces.
    for (Choice choice : {Choice{1, 'R'}, Choice{2, 'N'}, Choice{3, 'B'}, Choice{4, 'Q'}}) {
        gameState.playerType[2] = 1;
        setUpGame(positionFromFen("4k3/8/8/8/8/8/p7/4K3"), 2);
        play("a2", "a1");
        choosePromotion(choice.option);
        EXPECT_EQ(gameState.board[sq("a1")], choice.letter);
        // Compares four characters because what follows depends on the piece: a rook or queen on
        // a1 checks the king on e1 along the row, a knight or bishop does not.
        EXPECT_EQ(text().substr(0, 4), std::string("a1=") + choice.letter);
    }
    gameState.playerType[2] = 2;
}

TEST_F(MakeMoveTest, EveryEndOfGame) {
    // The member pointer lets a row name the sound flag it expects. A result of 0 is a White win,
    // 1 a Black win and 2 a draw; -1 means the game goes on.
    struct Case {
        const char* name;
        const char* fen;
        int16_t side;
        const char* from;
        const char* to;
        const char* text;
        int16_t result;
        int16_t ViewState::*sound;
    };
    const Case cases[] = {
        {"White mates", "6k1/5ppp/8/8/8/8/8/R3K3", 1, "a1", "a8", "Ra8# 1-0\n\n\n", 0, &ViewState::whiteWinsSoundPending},
        {"stalemate", "7k/8/5QK1/8/8/8/8/8", 1, "f6", "f7", "Qf7 1/2-1/2\n\n\n", 2, &ViewState::drawSoundPending},
        {"bare kings", "4k3/8/8/8/8/8/3q4/4K3", 1, "e1", "d2", "Kxd2 1/2-1/2\n\n\n", 2, &ViewState::drawSoundPending},
        {"check", "4k3/8/8/8/8/8/8/R3K3", 1, "a1", "a8", "Ra8+", -1, &ViewState::checkSoundPending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setUpGame(positionFromFen(c.fen), c.side);
        play(c.from, c.to);
        EXPECT_EQ(text(), c.text);
        EXPECT_EQ(viewState.*(c.sound), 1);
        EXPECT_EQ(gameState.gameOver, c.result >= 0 ? 1 : 0);
        if (c.result >= 0) {
            EXPECT_EQ(gameState.gameResult, c.result);
        } else {
            EXPECT_EQ(gameState.inCheck[otherSide(c.side)], 1);
        }
    }

    // Black mates: 1. f3 e5 2. g4 Qh4#.
    SetUp();
    play("f2", "f3");
    play("e7", "e5");
    play("g2", "g4");
    play("d8", "h4");
    EXPECT_EQ(text(), "Qh4# 0-1\n\n\n");
    EXPECT_EQ(gameState.gameOver, 1);
    EXPECT_EQ(gameState.gameResult, 1);
    EXPECT_EQ(viewState.blackWinsSoundPending, 1);
    // Mate raises the winner's sound in place of the check sound, not in addition to it.
    EXPECT_EQ(viewState.checkSoundPending, 0);
    EXPECT_EQ(std::string(gameState.moveListBlack[1]), "Qh4# 0-1") << "no line feeds on screen";
}

TEST_F(MakeMoveTest, RepetitionDrawOnTheTenthMoveExactly) {
    // Both knights go out and come back in a cycle of four moves. The tenth move has index 9, and
    // 9 % 4 = 1 picks g8-f6, which is why the final text is "Nf6".
    const char* const shuffle[4][2] = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};
    for (int move = 0; move < 10; ++move) {
        SCOPED_TRACE(move + 1);
        ASSERT_EQ(gameState.gameOver, 0);
        play(shuffle[move % 4][0], shuffle[move % 4][1]);
    }
    EXPECT_EQ(gameState.gameOver, 1);
    EXPECT_EQ(gameState.gameResult, 2);
    EXPECT_EQ(text(), "Nf6 1/2-1/2\n\n\n");
    EXPECT_EQ(viewState.drawSoundPending, 1);

    // The same dance broken once by a different piece does not count.
    SetUp();
    // Four moves with the other Black knight, then eight of the usual cycle, bring back the
    // starting position at moves 4, 8 and 12. The game still goes on, so what counts is an
    // unbroken pattern of moves, not how often a position occurs. Moves 5 to 14 are the first ten
    // that fit.
    play("g1", "f3");
    play("b8", "c6");
    play("f3", "g1");
    play("c6", "b8");
    for (int move = 0; move < 8; ++move) {
        play(shuffle[move % 4][0], shuffle[move % 4][1]);
        ASSERT_EQ(gameState.gameOver, 0) << move;
    }
    EXPECT_EQ(gameState.gameOver, 0);
    play("g1", "f3");
    play("g8", "f6");
    EXPECT_EQ(gameState.gameOver, 1) << "ten moves of one pattern";
}

TEST_F(MakeMoveTest, CapturedListsHoldFifteenLetters) {
    setUpGame(positionFromFen("4k3/8/8/8/8/8/nn6/Q3K3"), 1);
    // Fourteen letters and one space fill the 15 places, agreeing with the count of 14 set next.
    // One place is left for the knight on a2.
    std::memcpy(gameState.capturedBy[1], "PPPPPPPPBBNNRR ", 15);
    gameState.capturedCount[1] = 14;
    play("a1", "a2");
    EXPECT_EQ(gameState.capturedCount[1], 15);
    EXPECT_EQ(std::string(gameState.capturedBy[1]), "PPPPPPPPBBNNRRN");
    play("e8", "d8");
    // This is the sixteenth capture. The list is full, so letter and count stay as they are, while
    // the board must still change and the capture sound still play.
    play("a2", "b2");
    ASSERT_EQ(gameState.board[sq("b2")], 'q');
    EXPECT_EQ(gameState.capturedCount[1], 15);
    EXPECT_EQ(std::string(gameState.capturedBy[1]), "PPPPPPPPBBNNRRN");
    EXPECT_GE(viewState.moveSound, 3) << "still a capture sound";
}

TEST_F(MakeMoveTest, NewGameResetsAndCounts) {
    play("e2", "e4");
    play("d7", "d5");
    play("e4", "d5");
    const int16_t games = gameState.gameNumber;
    gameState.playerType[1] = 2;
    gameState.computerLevel[2] = 4;
    newGame();
    // A second call with no move in between still counts as a game, so the number rises by two.
    newGame();
    EXPECT_EQ(gameState.gameNumber, games + 2);
    EXPECT_EQ(gameState.board, initialPosition());
    EXPECT_EQ(std::memcmp(viewState.displayBoard, initialPosition().data(), 64), 0);
    EXPECT_EQ(gameState.playerType[1], 2);
    EXPECT_EQ(gameState.computerLevel[2], 4);
    for (int side = 1; side <= 2; ++side) {
        EXPECT_EQ(std::string(gameState.capturedBy[side]), std::string(15, ' '));
        EXPECT_EQ(gameState.capturedCount[side], 0);
        // 1800000 milliseconds are the 30 minutes that the record file writes as 0:30:00.
        EXPECT_EQ(viewState.clockMs[side], 1800000.0f);
        EXPECT_EQ(gameState.canCastle[side], 1);
    }
    for (int line = 0; line < 6; ++line) {
        // An empty move list entry is a single space, not an empty string.
        EXPECT_EQ(std::string(gameState.moveListWhite[line]), " ");
        EXPECT_EQ(std::string(gameState.moveListBlack[line]), " ");
    }
    EXPECT_EQ(gameState.moveListRow, -1);
    EXPECT_EQ(gameState.moveNumber, 0);
    EXPECT_EQ(gameState.sideToMove, 1);
    EXPECT_EQ(viewState.setupShown, 1);
    EXPECT_EQ(viewState.selectedSquare, -1);
    EXPECT_EQ(viewState.pickedSquare, -1);
    EXPECT_EQ(viewState.liveScene.pieceMoving, 0);
    for (auto m : viewState.lastMoveMarks) EXPECT_EQ(m, 0);
    gameState.playerType[1] = 1;
    // SetUp does not touch the computer's level and newGame() keeps it, so without this line the 4
    // would carry over into later tests.
    gameState.computerLevel[2] = 2;
}

TEST(ChessSearchMove, KindsAndTakeBack) {
    struct Case {
        const char* fen;
        int16_t side;
        const char* from;
        const char* to;
        // Passed on in this order to applySearchMove. The cases show index 0 as White's right to
        // castle at all, 1 as White's kingside, 4 as Black's kingside and 5 as Black's queenside.
        int16_t rights[6];
        MoveKind kind;
        const char* placed;  // square that must hold `letter` afterwards, or null
        char letter;
    };
    // A move reports a single kind, so the order of precedence matters. Rh1xh8 reports the mover's
    // own lost right while that flag is 1, and the taken Black rook once it is 0. With index 0
    // cleared, e1-g1 is an ordinary move of the king. Promotions place a queen without asking.
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "e1", "g1", {1, 1, 1, 1, 1, 1}, moveCastling, "f1", 'r'},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "e1", "c1", {1, 1, 1, 1, 1, 1}, moveCastling, "d1", 'r'},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 2, "e8", "c8", {1, 1, 1, 1, 1, 1}, moveCastling, "d8", 'R'},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "e1", "g1", {0, 1, 1, 1, 1, 1}, moveOrdinary, nullptr, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "e1", "f1", {1, 1, 1, 1, 1, 1}, moveKingLostCastling, nullptr, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "h1", "h5", {1, 1, 1, 1, 1, 1}, moveRookLeftKingside, nullptr, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "a1", "a5", {1, 1, 1, 1, 1, 1}, moveRookLeftQueenside, nullptr, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "h1", "h8", {1, 1, 1, 1, 1, 1}, moveRookLeftKingside, nullptr, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 1, "h1", "h8", {1, 0, 1, 1, 1, 1}, moveBlackKingsideRookTaken, nullptr, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 2, "a8", "a1", {1, 1, 1, 1, 1, 0}, moveWhiteQueensideRookTaken, nullptr, 0},
        {"r3k2r/8/8/8/8/8/8/R3K2R", 2, "h8", "h1", {1, 1, 1, 1, 0, 1}, moveWhiteKingsideRookTaken, nullptr, 0},
        {"r3k2r/8/8/8/8/8/8/RB2K2R", 1, "b1", "a2", {1, 1, 1, 1, 1, 1}, moveOrdinary, nullptr, 0},
        {"k7/4P3/8/8/8/8/8/4K3", 1, "e7", "e8", {0, 0, 0, 0, 0, 0}, movePromotion, "e8", 'q'},
        {"4k3/8/8/8/8/8/p7/1N2K3", 2, "a2", "b1", {0, 0, 0, 0, 0, 0}, movePromotion, "b1", 'Q'},
        {"4k3/8/8/8/4r3/8/4N3/4K3", 1, "e2", "c3", {0, 0, 0, 0, 0, 0}, moveIllegal, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.from + c.to);
        Position p = positionFromFen(c.fen);
        const Position before = p;
        MoveUndo undo;
        const MoveKind kind = applySearchMove(c.side, p, sq(c.from), sq(c.to), undo, c.rights[0], c.rights[1],
                                              c.rights[2], c.rights[3], c.rights[4], c.rights[5]);
        EXPECT_EQ(kind, c.kind);
        if (c.placed) {
            EXPECT_EQ(p[sq(c.placed)], c.letter);
        }
        // Runs after moveIllegal too, and must leave the original position in that case as well.
        undoSearchMove(p, undo);
        EXPECT_EQ(p, before);
    }
}

TEST(ChessSearchMove, EnPassantUndoRestoresThePawnAndMarker) {
    Position p = positionFromFen("4k3/8/8/3Pp3/8/8/8/4K3");
    p[sq("d5")] = 'p';
    p[sq("e5")] = 'P';
    // The marker is not part of the FEN string and has to be placed by hand; it is what makes
    // d5-e6 an en passant capture.
    p[sq("e6")] = 'E';
    const Position before = p;
    MoveUndo undo;
    EXPECT_EQ(applySearchMove(1, p, sq("d5"), sq("e6"), undo, 0, 0, 0, 0, 0, 0), moveEnPassant);
    EXPECT_EQ(p[sq("e5")], ' ');
    EXPECT_EQ(p[sq("e6")], 'p');
    // Slot 1 of the undo record keeps the captured pawn, whose square differs from the
    // destination, so that undoing can put it back on e5.
    EXPECT_EQ(undo.squares[1], sq("e5"));
    EXPECT_EQ(undo.letters[1], 'P');
    undoSearchMove(p, undo);
    EXPECT_EQ(p, before);
}

// The end test tries moves as plain displacements: an en passant capture that would uncover the
// own king along the row counts as a way out there, while makeMove refuses it.
TEST_F(MakeMoveTest, EnPassantThatUncoversTheKing) {
    // Between the king on a5 and the rook on h5 stand just the pawns on b5 and c5. Either one
    // alone shuts the row, but capturing en passant removes both at once.
    Position p = positionFromFen("8/2k5/1n5r/KPp4r/7r/8/8/8");
    p[sq("c6")] = 'E';
    EXPECT_FALSE(isKingAttacked(1, p));
    EXPECT_TRUE(hasLegalMove(1, p));

    setUpGame(p, 1);
    play("b5", "c6");
    // The whole board must match, including the marker on c6, so a refused capture leaves the en
    // passant square in place.
    EXPECT_EQ(gameState.board, p);
    EXPECT_EQ(gameState.sideToMove, 1);
    ASSERT_EQ(playedSamples().size(), 1u);
    EXPECT_GE(playedSamples()[0].id, soundPutsYouInCheck);
}
