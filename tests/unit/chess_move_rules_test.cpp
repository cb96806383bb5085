// The rules core on its own: for a table of moves it gives the expected outcome and text,
// touches neither record, the sound table nor the random generator while it works, and what
// it returns is exactly what the game's makeMove (and completePromotion) then show.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>

#include "assets/sound.h"
#include "chess/move_rules.h"
#include "chess/movegen.h"
#include "platform/random.h"
#include "player/search.h"
#include "unit/chess_test_support.h"

namespace {
// The test saves, restores and compares both records with memcpy and memcmp, which is defined only
// for trivially copyable types. A std::string member, say, would stop the build here.
static_assert(std::is_trivially_copyable_v<GameState> && std::is_trivially_copyable_v<ViewState>);

// One row drives both the core and the game. outcome is what the first call returns, while text is
// what stands after the promotion choice, so a human promotion pairs awaiting with a finished text
// such as "a8=R+".
struct Case {
    const char* name;
    // The board array uses the opposite case: there White's pieces are lower case, so the FEN
    // letter K becomes 'k' on the board.
    const char* fen;         // placement, rank 8 first, upper case White
    // The side to move at set-up, before the prelude. In the repetition row nine half-moves
    // follow, so the tested g8f6 is Black's although side is 1. The computer flag and the capture
    // counts go by side, so a capturing row needs a prelude of even length or none.
    int16_t side;
    bool castling;           // every castling right set
    const char* marker;      // the square a pawn has just skipped (its side's marker), or null
    const char* prelude;     // moves played first through the game, "g1f3 g8f6 ...", or null
    const char* from;        // null: a square out of range
    const char* to;
    bool computer;           // the mover is the computer (promotes to a queen at once)
    // A value other than 0 requires the first call to return AwaitingPromotion. The rows use 1 for
    // rook, 2 for knight, 3 for bishop and 4 for queen.
    int16_t option;          // 1..4 the human's promotion choice, 0 none
    MoveOutcome outcome;     // before any promotion choice
    const char* text;        // the move text, promotion choice included
};

constexpr const char* startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
constexpr auto finished = MoveOutcome::Finished;
constexpr auto rejected = MoveOutcome::Rejected;
constexpr auto awaiting = MoveOutcome::AwaitingPromotion;

const Case cases[] = {
    {"double step", startFen, 1, true, nullptr, nullptr, "e2", "e4", false, 0, finished, "e4"},
    {"capture", "4k3/8/8/3p4/4P3/8/8/4K3", 1, false, nullptr, nullptr, "e4", "d5", false, 0, finished, "exd5"},
    {"en passant", "4k3/8/8/3pP3/8/8/8/4K3", 1, false, "d6", nullptr, "e5", "d6", false, 0, finished, "exd6"},
    {"kingside castling", "4k3/8/8/8/8/8/8/4K2R", 1, true, nullptr, nullptr, "e1", "g1", false, 0, finished, "O-O"},
    {"queenside castling by Black", "r3k3/8/8/8/8/8/8/4K3", 2, true, nullptr, nullptr, "e8", "c8", false, 0, finished,
     "O-O-O"},
    {"rook takes rook: both lose a right", "r3k2r/8/8/8/8/8/8/R3K2R", 1, true, nullptr, nullptr, "a1", "a8", false, 0,
     finished, "Rxa8+"},
    {"computer promotes to a queen", "4k3/P7/8/8/8/8/8/4K3", 1, false, nullptr, nullptr, "a7", "a8", true, 0,
     finished, "a8=Q+"},
    {"human promotes to a rook", "4k3/P7/8/8/8/8/8/4K3", 1, false, nullptr, nullptr, "a7", "a8", false, 1, awaiting,
     "a8=R+"},
    {"human promotes to a knight", "4k3/P7/8/8/8/8/8/4K3", 1, false, nullptr, nullptr, "a7", "a8", false, 2, awaiting,
     "a8=N"},
    {"human promotes to a bishop", "4k3/P7/8/8/8/8/8/4K3", 1, false, nullptr, nullptr, "a7", "a8", false, 3, awaiting,
     "a8=B"},
    {"Black promotes to a queen by capture", "4k3/8/8/8/8/8/6p1/4K2R", 2, false, nullptr, nullptr, "g2", "h1", false,
     4, awaiting, "gxh1=Q+"},
    {"check", "4k3/8/8/8/8/8/8/R3K3", 1, false, nullptr, nullptr, "a1", "a8", false, 0, finished, "Ra8+"},
    {"mate", "6k1/5ppp/8/8/8/8/8/R5K1", 1, false, nullptr, nullptr, "a1", "a8", false, 0, finished,
     "Ra8# 1-0\n\n\n"},
    {"stalemate", "k7/8/2K5/8/8/8/8/1Q6", 1, false, nullptr, nullptr, "b1", "b6", false, 0, finished,
     "Qb6 1/2-1/2\n\n\n"},
    {"repetition draw", startFen, 1, true, nullptr, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3", "g8", "f6", false,
     0, finished, "Nf6 1/2-1/2\n\n\n"},
    {"refused: uncovers its own king", "4k3/4r3/8/8/8/8/4B3/4K3", 1, false, nullptr, nullptr, "e2", "d3", false, 0,
     rejected, "Bd3"},
    {"refused: still in check", "4k3/8/8/8/8/8/8/r3K3", 1, false, nullptr, nullptr, "e1", "f1", false, 0, rejected,
     "Kf1"},
    {"refused: a promotion into check", "4k3/P7/8/8/8/8/8/r3K3", 1, false, nullptr, nullptr, "a7", "a8", false, 0,
     rejected, "a8="},
    {"out of range", startFen, 1, true, nullptr, nullptr, nullptr, "e4", false, 0, rejected, ""},
};

// Null becomes -1, a square off the board. The core gets it as an argument and the game through
// the view record, so both face the same bad input.
int square(const char* name) { return name ? sq(name) : -1; }

// The game record at the case's position, ready for its move.
void setUpCase(const Case& c) {
    appState.recordFile = nullptr;
    setUpGame(positionFromFen(c.fen), c.side, c.castling);
    // A FEN placement has no letter for a marker, so it is written once setUpGame has laid out the
    // board. With White to move the skipping pawn was Black's, hence 'E': in the en passant row it
    // stands on d6.
    if (c.marker) gameState.board[sq(c.marker)] = c.side == sideWhite ? 'E' : 'e';
    // Both sides are human while the prelude is played; the row's computer flag is applied
    // afterwards.
    gameState.playerType[sideWhite] = gameState.playerType[sideBlack] = playerHuman;
    if (c.prelude) {
        // Each word holds two square names: "g1f3" splits into "g1" and "f3".
        std::istringstream moves(c.prelude);
        std::string m;
        while (moves >> m) play(sq(m.substr(0, 2).c_str()), sq(m.substr(2, 2).c_str()));
    }
    gameState.playerType[c.side] = c.computer ? playerComputer : playerHuman;
    // Set after the prelude, so that the squares makeMove picks up are the row's own and not left
    // over from an earlier move.
    viewState.selectedSquare = static_cast<int16_t>(square(c.from));
    viewState.pickedSquare = static_cast<int16_t>(square(c.to));
}

// Both records hold another game altogether while the core works on the case's position.
void fillRecordsWithAnotherGame() {
    setUpGame(initialPosition(), sideWhite, true);
    play("d2", "d4");
    play("a7", "a6");
    std::memset(viewState.lastMoveMarks, 7, sizeof viewState.lastMoveMarks);
    viewState.selectedSquare = 3;
    viewState.pickedSquare = 60;
    viewState.promotionSquare = 9;
    std::strcpy(gameState.moveText, "unrelated");
}

// As a string, a mismatch prints all the letters of both boards.
std::string boardText(const Position& p) { return std::string(p.begin(), p.end()); }

// Fields are compared one by one so that a failure names the one that differs. Sides are numbered
// 1 and 2, so the loop leaves out index 0.
void expectSameState(const RulesState& game, const RulesState& core) {
    EXPECT_EQ(boardText(game.board), boardText(core.board));
    EXPECT_EQ(game.sideToMove, core.sideToMove);
    for (int side = 1; side <= 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(game.rights.canCastle[side], core.rights.canCastle[side]);
        EXPECT_EQ(game.rights.kingside[side], core.rights.kingside[side]);
        EXPECT_EQ(game.rights.queenside[side], core.rights.queenside[side]);
        EXPECT_EQ(game.inCheck[side], core.inCheck[side]);
    }
    EXPECT_EQ(game.moveNumber, core.moveNumber);
    EXPECT_EQ(game.gameOver, core.gameOver);
    EXPECT_EQ(game.gameResult, core.gameResult);
    EXPECT_EQ(game.lastPiece, core.lastPiece);
    EXPECT_EQ(game.lastFrom, core.lastFrom);
    EXPECT_EQ(game.lastTo, core.lastTo);
    // Raw bytes are compared, so entries of the history not yet in use must match as well.
    EXPECT_EQ(0, std::memcmp(&game.history, &core.history, sizeof game.history));
}
}  // namespace

TEST(MoveRulesTest, CoreTouchesNoRecordAndTheGameShowsWhatItReturns) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUpCase(c);
        // Taken by value before the records are overwritten; from here on this copy is the core's
        // source for the position.
        const RulesState before = rulesStateOf(gameState);
        // Byte copies, so that the comparisons below see padding as it was too.
        GameState caseGame;
        ViewState caseView;
        std::memcpy(static_cast<void*>(&caseGame), &gameState, sizeof caseGame);
        std::memcpy(static_cast<void*>(&caseView), &viewState, sizeof caseView);
        // With Ask the core stops at AwaitingPromotion and the row's option finishes the move;
        // with Queen the promotion is complete after one call.
        const PromotionChoice choice = c.computer ? PromotionChoice::Queen : PromotionChoice::Ask;

        // The core alone, with the records holding something else.
        fillRecordsWithAnotherGame();
        unsigned char gameBytes[sizeof(GameState)], viewBytes[sizeof(ViewState)];
        std::memcpy(gameBytes, &gameState, sizeof gameBytes);
        std::memcpy(viewBytes, &viewState, sizeof viewBytes);
        // Comes after the set-up moves, whose sounds would otherwise be counted against the core.
        // The table is not reset again, so the checks after makeMove start from the empty table
        // confirmed below.
        resetSoundTable();
        // The first number of this seed is noted and the generator rewound. If the core drew even
        // once, the draw after it would give the second number instead.
        seedRandom(1234);
        const int untouchedDraw = nextRandom();
        seedRandom(1234);

        MoveResult r = playRulesMove(before, square(c.from), square(c.to), choice);
        EXPECT_EQ(r.outcome, c.outcome);
        // Text, end and state are copied out because completeRulesPromotion updates them in place.
        // r keeps the first call's result, which later checks still need.
        MoveText text;
        std::memcpy(text, r.text, sizeof text);
        GameEnd end = r.end;
        RulesState after = r.after;
        if (c.option != 0) {
            ASSERT_EQ(r.outcome, MoveOutcome::AwaitingPromotion);
            ASSERT_TRUE(completeRulesPromotion(after, r.promotionSquare, c.option, text, end));
        }
        EXPECT_EQ(std::string(text), c.text);

        EXPECT_EQ(0, std::memcmp(gameBytes, &gameState, sizeof gameBytes)) << "the game record was written";
        EXPECT_EQ(0, std::memcmp(viewBytes, &viewState, sizeof viewBytes)) << "the view record was written";
        EXPECT_TRUE(playedSamples().empty()) << "a sound was played";
        EXPECT_EQ(nextRandom(), untouchedDraw) << "the core drew a random number";

        // The same move through the game.
        std::memcpy(static_cast<void*>(&gameState), &caseGame, sizeof caseGame);
        std::memcpy(static_cast<void*>(&viewState), &caseView, sizeof caseView);
        // Looks ahead at the two numbers makeMove will draw, then rewinds. The first is added to
        // soundBase to pick this move's sound; after a refusal the second becomes the new
        // moveSound.
        seedRandom(99);
        const int firstDraw = randomChoice(3);
        const int secondDraw = randomChoice(3);
        seedRandom(99);
        const auto capturedBefore = gameState.capturedCount[c.side];
        EXPECT_EQ(makeMove(), r.outcome);
        if (c.option != 0) {
            EXPECT_EQ(viewState.promotionPending, 1);
            EXPECT_EQ(viewState.promotionSquare, r.promotionSquare);
            EXPECT_TRUE(completePromotion(c.option));
        }

        // Must come before the Rejected branch: an out-of-range move is also Rejected, but it
        // plays no sound and leaves the game record byte for byte as it was, whereas a refused
        // move on the board plays one.
        if (!r.inRange) {
            EXPECT_EQ(0, std::memcmp(&caseGame, &gameState, sizeof gameState)) << "out of range changed the game";
            EXPECT_TRUE(playedSamples().empty());
            continue;
        }
        // Checked for refused moves too: the game must end in the state the core returned, and the
        // move text stays, for example "Bd3".
        expectSameState(rulesStateOf(gameState), after);
        EXPECT_EQ(std::string(gameState.moveText), c.text);
        EXPECT_EQ(std::string(gameState.movePrefix), r.prefix);
        EXPECT_EQ(gameState.moverWasInCheck, r.moverWasInCheck ? 1 : 0);
        EXPECT_EQ(viewState.liveScene.movingPiece, r.glide.piece);
        EXPECT_FLOAT_EQ(viewState.liveScene.pieceX, squareCentreX(r.glide.from));
        EXPECT_FLOAT_EQ(viewState.liveScene.pieceZ, squareCentreZ(r.glide.from));
        EXPECT_FLOAT_EQ(viewState.liveScene.targetX, squareCentreX(r.glide.to));
        EXPECT_FLOAT_EQ(viewState.liveScene.targetZ, squareCentreZ(r.glide.to));
        // Uses end and not r.end, because a promotion can itself give check, as in "a8=R+".
        EXPECT_EQ(viewState.checkSoundPending, end.checkSound ? 1 : 0);
        EXPECT_EQ(viewState.whiteWinsSoundPending, end.whiteWinsSound ? 1 : 0);
        EXPECT_EQ(viewState.blackWinsSoundPending, end.blackWinsSound ? 1 : 0);
        EXPECT_EQ(viewState.drawSoundPending, end.drawSound ? 1 : 0);

        // A refused move plays its sound at once and keeps the earlier marks and capture count. A
        // move that stands leaves its sound waiting in moveSound with nothing played yet.
        if (r.outcome == MoveOutcome::Rejected) {
            EXPECT_EQ(0, std::memcmp(viewState.lastMoveMarks, caseView.lastMoveMarks, 64)) << "marks of the move before";
            ASSERT_EQ(playedSamples().size(), 1u);
            EXPECT_EQ(playedSamples()[0].id, r.soundBase + firstDraw);
            EXPECT_EQ(viewState.moveSound, secondDraw);
            EXPECT_EQ(gameState.capturedCount[c.side], capturedBefore);
            continue;
        }
        EXPECT_EQ(0, std::memcmp(viewState.lastMoveMarks, r.marks, 64));
        EXPECT_TRUE(playedSamples().empty());
        EXPECT_EQ(viewState.moveSound, r.soundBase + firstDraw);
        EXPECT_EQ(r.soundBase, r.captured ? soundCapturedPiece : soundMovePiece);
        if (r.captured) {
            // Asserted, since the next line reads the new entry at the old count: when the count
            // goes from 0 to 1, the piece is at index 0.
            ASSERT_EQ(gameState.capturedCount[c.side], capturedBefore + 1);
            EXPECT_EQ(gameState.capturedBy[c.side][capturedBefore], r.captured);
        } else {
            EXPECT_EQ(gameState.capturedCount[c.side], capturedBefore);
        }
    }
}

// The search's castling flags come from the rights passed in, whatever the game record holds.
TEST(MoveRulesTest, CastlingFlagsReadTheRightsGiven) {
    const Position board = positionFromFen("r3k2r/8/8/8/8/8/8/R3K2R");
    // The game record grants no castling at all, so a kingside flag of 1 for Black can come only
    // from the rights passed in.
    setUpGame(initialPosition(), sideWhite, false);
    CastleRights rights;
    // The board itself allows castling both ways for both sides. The expected zeros therefore come
    // from the rights left unset, which must start at zero.
    rights.canCastle[sideBlack] = rights.kingside[sideBlack] = 1;
    TargetMap scratch;
    CastlingFlags flags = castlingFlags(sideBlack, sq("e8"), board, rights, scratch);
    EXPECT_EQ(flags.kingside, 1);
    EXPECT_EQ(flags.queenside, 0);
    flags = castlingFlags(sideWhite, sq("e1"), board, rights, scratch);
    EXPECT_EQ(flags.kingside, 0);
    EXPECT_EQ(flags.queenside, 0);
}

// The search's fast board and the core agree on which moves are legal: along random games
// played by the core, the search's root lists exactly the targets the core lets stand.
TEST(MoveRulesTest, SearchRootMovesAreTheMovesTheCoreLetsStand) {
    // A fixed seed, reduced with a plain modulo, repeats the same games on each run, so a failing
    // game and ply can be reached again.
    std::mt19937 pick(22);
    for (int game = 0; game < 4; ++game) {
        RulesState state;
        state.board = initialPosition();
        for (int side = 1; side <= 2; ++side)
            state.rights.canCastle[side] = state.rights.kingside[side] = state.rights.queenside[side] = 1;
        for (int ply = 0; ply < 80 && state.gameOver == 0; ++ply) {
            SCOPED_TRACE("game " + std::to_string(game) + " ply " + std::to_string(ply));
            // Filled by rising from and then rising to. The search's list is compared index by
            // index below, so it must come in the same order.
            std::vector<RootMove> standing;
            for (int from = 0; from < 64; ++from) {
                // Empty squares and markers belong to side 0 and are skipped here as well.
                if (sideOfLetter(state.board[from]) != state.sideToMove) continue;
                TargetMap scratch;
                const CastlingFlags flags = castlingFlags(state.sideToMove, from, state.board, state.rights, scratch);
                // Cleared for each piece, so targets of the previous one do not carry over.
                // generateTargets marks targets with 1 and the piece's own square with 2, hence
                // the test for 1.
                TargetMap targets{};
                generateTargets(state.sideToMove, from, state.board, targets, flags.kingside, flags.queenside);
                for (int to = 0; to < 64; ++to)
                    if (targets[to] == 1 &&
                        playRulesMove(state, from, to, PromotionChoice::Queen).outcome != MoveOutcome::Rejected)
                        standing.push_back({static_cast<int16_t>(from), static_cast<int16_t>(to), 0});
            }
            SearchSetup setup;
            setup.board = state.board;
            setup.side = state.sideToMove;
            setup.rights = state.rights;
            setup.level = 0;
            const RootResult root = searchRoot(setup, nullptr, nullptr);
            // Stops the test on different lengths, as the loop below would otherwise index past
            // the shorter list.
            ASSERT_EQ(root.legalMoves.size(), standing.size());
            for (size_t i = 0; i < standing.size(); ++i) {
                EXPECT_EQ(root.legalMoves[i].from, standing[i].from);
                EXPECT_EQ(root.legalMoves[i].to, standing[i].to);
            }
            // Comes after the comparison, so a position without moves is still checked, and before
            // the modulo, which would divide by zero.
            if (standing.empty()) break;
            const RootMove m = standing[pick() % standing.size()];
            // The move is one that stood, and Queen finishes a promotion at once, so after is a
            // complete position for the next ply.
            state = playRulesMove(state, m.from, m.to, PromotionChoice::Queen).after;
        }
    }
}
