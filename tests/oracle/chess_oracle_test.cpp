// Random games through makeMove, checked move by move against stockfish's legal moves, and
// their record file read back by pgn-extract. The rule differences the game keeps on purpose
// are excluded by name, and each exclusion is counted and printed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chess/movegen.h"
#include "platform/random.h"
#include "game_record/game_record.h"
#include "records/move_history.h"
#include "oracle/oracle_tools.h"
#include "unit/chess_test_support.h"

#ifndef ORACLE_GAMES
#define ORACLE_GAMES 300
#endif
// The long run plays other games than the quick one.
#ifndef ORACLE_SEED
#define ORACLE_SEED 20261216u
#endif

namespace {
using oracle::UciEngine;
using oracle::findProgram;
using oracle::readFile;
using oracle::runCapture;
// A random game that reaches this many plies is counted as capped and stays out of the PGN file.
constexpr int plyLimit = 400;

// Squares count from a8 = 0 along the rows, so 52 to 36 gives "e2e4".
std::string uciOf(int from, int to) { return squareName(from) + squareName(to); }

// Must be asked before the move is played, since it reads the pawn from its starting square.
// Lower-case pawns promote on row 0 (squares 0 to 7), upper-case pawns on row 7 (56 to 63).
bool promotes(int from, int to) {
    const char letter = gameState.board[from];
    return (letter == 'p' && to <= 7) || (letter == 'P' && to >= 56);
}

struct OurMove {
    int from, to;
};

// Targets of generateTargets (castling flags as the game computes them) that makeMove accepts.
std::vector<OurMove> acceptedMoves() {
    std::vector<OurMove> moves;
    const int16_t side = gameState.sideToMove;
    std::FILE* record = appState.recordFile;
    appState.recordFile = nullptr;
    const GameState game = gameState;
    const ViewState view = viewState;
    // Each probe is a move the game would keep for a takeback: the kept moves are put back too.
    const size_t kept = moveHistory.size();
    for (int from = 0; from < 64; ++from) {
        if (sideOfLetter(gameState.board[from]) != side) continue;
        const CastlingFlags flags = castlingFlags(side, from, gameState.board);
        TargetMap map{};
        generateTargets(side, from, gameState.board, map, flags.kingside, flags.queenside);
        for (int to = 0; to < 64; ++to) {
            if (map[to] != 1) continue;
            play(from, to);
            const bool accepted = gameState.board != game.board;
            gameState = game;
            viewState = view;
            moveHistory.resize(kept);
            if (accepted) moves.push_back({from, to});
        }
    }
    appState.recordFile = record;
    return moves;
}

// Does an opposing pawn cover one of the squares the king crosses, by its capture diagonal only?
bool castlingCrossesPawnGuard(const OurMove& move) {
    // Works on the position before the move, for the side to move. A king going two squares while
    // its side may still castle counts as castling; other moves return false.
    const int16_t side = gameState.sideToMove;
    if (gameState.canCastle[side] != 1) return false;
    const char king = side == 1 ? 'k' : 'K';
    if (gameState.board[move.from] != king || std::abs(move.to - move.from) != 2) return false;
    const char enemyPawn = side == 1 ? 'P' : 'p';
    const int step = move.to > move.from ? 1 : -1;
    // The end condition is one step past the target, so the king's destination is tested too. For
    // side 1 castling from 60 to 62 the squares are 61 and 62.
    for (int crossed = move.from + step; crossed != move.to + step; crossed += step) {
        // An opposing pawn captures towards the king's home row, so it stands one row nearer the
        // middle. For square 61 that is row 6, files 4 and 6: squares 52 and 54.
        const int pawnRow = crossed / 8 + (side == 1 ? -1 : 1);
        if (pawnRow < 0 || pawnRow > 7) continue;
        for (int df : {-1, 1}) {
            const int file = crossed % 8 + df;
            if (file >= 0 && file < 8 && gameState.board[pawnRow * 8 + file] == enemyPawn) return true;
        }
    }
    return false;
}

// The board holds a marker on the en passant square, so a pawn landing on a marker is such a
// capture. Only the first four characters are read, and the position must be the one before the
// move.
bool isEnPassantUci(const std::string& uci) {
    const int from = sq(uci.substr(0, 2).c_str());
    const int to = sq(uci.substr(2, 2).c_str());
    return (gameState.board[from] == 'p' || gameState.board[from] == 'P') && isMarker(gameState.board[to]);
}

// Totals for the whole run. A game that reached its end counts as complete even if it is kept from
// pgn-extract; the exclusions are keyed by the texts below.
struct OracleCounts {
    long positions = 0;
    long completeGames = 0;
    long cappedGames = 0;
    long stalledGames = 0;
    std::map<std::string, long> exclusions;
};

// These texts serve both as keys of the exclusion counts and as the printed explanation. This one
// is counted for each such move in each compared position, whether or not the move is then played.
constexpr const char* castlingPastPawn =
    "castling across a square only an opposing pawn's capture diagonal covers (allowed here)";
constexpr const char* plainDisplacementEnd =
    "game ended as mate or stalemate although an en passant capture was legal (end judged by plain displacement)";
// Counted once per game, unlike the per-move count above.
constexpr const char* castlingPastPawnPlayed =
    "games left out of the pgn-extract check because they castled across a square a pawn covers";
// Counted once per game, when the list of accepted moves is empty but gameOver is not set.
constexpr const char* plainDisplacementStall =
    "no move accepted although the end test saw one (an en passant capture that exposes the own king)";

// Compares one position; returns false after reporting a mismatch.
bool comparePosition(UciEngine& engine, const std::vector<OurMove>& ours, OracleCounts& counts, int game, int ply) {
    ++counts.positions;
    const std::string fen = gameFen();
    std::set<std::string> reference = engine.legalMoves(fen);
    std::set<std::string> mine;
    for (const OurMove& move : ours) {
        const std::string uci = uciOf(move.from, move.to);
        if (promotes(move.from, move.to)) {
            // UCI names each promotion piece as a move of its own, while our list has the pawn
            // move once. A pawn going from 12 to 4 becomes e7e8q, e7e8r, e7e8b and e7e8n.
            for (char piece : {'q', 'r', 'b', 'n'}) mine.insert(uci + piece);
        } else {
            mine.insert(uci);
        }
        // Only a move the reference lacks can be excused, so castling that both sides accept stays
        // in the comparison.
        if (!reference.count(uci) && castlingCrossesPawnGuard(move)) {
            mine.erase(uci);
            ++counts.exclusions[castlingPastPawn];
        }
    }
    // hasLegalMove separates mate and stalemate from endings where moves remain; those skip this
    // check. The move sets are still compared below, even when the ending is excused.
    if (gameState.gameOver == 1 && !hasLegalMove(gameState.sideToMove, gameState.board) && !reference.empty()) {
        // Mate or stalemate declared while the reference still has moves: only legitimate when
        // they are all en passant captures, which the end test tries as plain displacements.
        const bool allPassant = std::all_of(reference.begin(), reference.end(), isEnPassantUci);
        if (allPassant) ++counts.exclusions[plainDisplacementEnd];
        EXPECT_TRUE(allPassant) << "game " << game << " ply " << ply << " " << fen;
    }
    if (mine != reference) {
        // In the message a plus marks a move only we accept, a minus one only the reference has.
        std::ostringstream diff;
        for (const auto& m : mine)
            if (!reference.count(m)) diff << " +" << m;
        for (const auto& m : reference)
            if (!mine.count(m)) diff << " -" << m;
        ADD_FAILURE() << "game " << game << " ply " << ply << " fen " << fen << " ours vs reference:" << diff.str();
        return false;
    }
    return true;
}

}  // namespace

// Declared ahead so that one body can serve under either test name; ORACLE_LONG picks which one is
// built.
void runOracle();

#ifdef ORACLE_LONG
TEST(ChessOracleLong, RandomGamesAgreeWithStockfishAndPgnExtract) { runOracle(); }
#else
TEST(ChessOracle, RandomGamesAgreeWithStockfishAndPgnExtract) { runOracle(); }
#endif

// Returns void because the ASSERT macros leave the function by a plain return. The first part
// plays and compares the games and gathers the finished ones in one PGN file; the second has
// pgn-extract replay that file and compares final positions.
void runOracle() {
    const std::string stockfish = findProgram("stockfish");
    const std::string pgnExtract = findProgram("pgn-extract");
    ASSERT_FALSE(stockfish.empty()) << "stockfish is not installed (scripts/deps.sh installs it)";
    ASSERT_FALSE(pgnExtract.empty()) << "pgn-extract is not installed (scripts/deps.sh installs it)";
    UciEngine engine(stockfish);
    ASSERT_TRUE(engine.ok());

    // The process number keeps runs going on at the same time out of each other's files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("orvane_oracle_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path pgnPath = dir / "GamesPlayed.PGN";
    std::FILE* pgn = std::fopen(pgnPath.c_str(), "w");
    ASSERT_NE(pgn, nullptr);

    const uint32_t seed = ORACLE_SEED;
    // Players, levels, moves and promotion pieces are all drawn from this generator, so the
    // printed seed identifies the run.
    seedRandom(seed);
    OracleCounts counts;
    std::vector<std::string> finalPlacements;  // of the games in the file, in order
    gameState.gameNumber = 0;
    int mismatches = 0;

    // The limit is checked between games only; a game under way is played on after the fifth
    // mismatch.
    for (int game = 0; game < ORACLE_GAMES && mismatches < 5; ++game) {
        gameState.playerType[1] = static_cast<int16_t>(1 + randomChoice(2));
        gameState.playerType[2] = static_cast<int16_t>(1 + randomChoice(2));
        gameState.computerLevel[1] = static_cast<int16_t>(randomChoice(5));
        gameState.computerLevel[2] = static_cast<int16_t>(randomChoice(5));
        newGame();
        resetSoundTable();  // rejected probes play sounds; start each count afresh
        // Each game is recorded in a temporary file of its own first, because only at its end is
        // it known whether it belongs in the PGN file.
        std::FILE* gameRecord = std::tmpfile();
        ASSERT_NE(gameRecord, nullptr);
        appState.recordFile = gameRecord;
        writeGameHeader();

        int ply = 0;
        bool stalled = false;
        bool castledPastPawn = false;
        for (; ply < plyLimit; ++ply) {
            // Comes before the gameOver test so that the final position is compared as well.
            const std::vector<OurMove> ours = acceptedMoves();
            if (!comparePosition(engine, ours, counts, game, ply)) ++mismatches;
            if (gameState.gameOver) break;
            // The game does not call itself over, yet nothing can be played; without this stop the
            // random pick below would index an empty list.
            if (ours.empty()) {
                stalled = true;
                break;
            }
            const OurMove move = ours[static_cast<size_t>(randomChoice(static_cast<int>(ours.size())))];
            // Asked before play, while the king and its castling right are still in place.
            if (castlingCrossesPawnGuard(move)) castledPastPawn = true;
            play(move.from, move.to);
            // The test takes the place of the player at the promotion card: it marks the card as
            // shown, then picks one of the four choices at random.
            if (viewState.promotionPending) {
                viewState.promotionPending = 0;
                viewState.promotionShown = 1;
                // With a computer to reply, the choice would start a search thread; the games
                // here are driven by the test alone, so the reply side counts as human meanwhile.
                const int16_t replier = otherSide(gameState.sideToMove);
                // Kept so that the drawn player type is back in force for the rest of the game.
                const int16_t replierType = gameState.playerType[replier];
                gameState.playerType[replier] = 1;
                playPromotion(static_cast<int16_t>(1 + randomChoice(4)));
                gameState.playerType[replier] = replierType;
            }
        }

        // Such a game is complete but breaks the standard castling rule, so pgn-extract would not
        // accept it.
        if (gameState.gameOver && castledPastPawn) {
            ++counts.completeGames;
            ++counts.exclusions[castlingPastPawnPlayed];
        } else if (gameState.gameOver) {
            ++counts.completeGames;
            // The file was just written and stands at its end; it must be wound back before it can
            // be read.
            std::rewind(gameRecord);
            char buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, gameRecord)) > 0) std::fwrite(buffer, 1, n, pgn);
            // Has the same form as the strings built from pgn-extract's output below, placement
            // then "w" or "b". It is added only with a copied game, which keeps list and file in
            // step.
            finalPlacements.push_back(fenPlacement(gameState.board) + (gameState.sideToMove == 1 ? " w" : " b"));
        } else if (stalled) {
            ++counts.stalledGames;
            ++counts.exclusions[plainDisplacementStall];
        } else {
            ++counts.cappedGames;
        }
        std::fclose(gameRecord);
        // The file is closed, so the pointer to it must not live on into the next game.
        appState.recordFile = nullptr;
    }
    std::fputs("\n\n\n", pgn);
    std::fclose(pgn);

    std::printf("oracle: seed %u, %d games, %ld positions compared; %ld complete, %ld stopped at %d plies, "
                "%ld stalled\n",
                seed, ORACLE_GAMES, counts.positions, counts.completeGames, counts.cappedGames, plyLimit,
                counts.stalledGames);
    // Looking up a name that never fired creates it with a count of 0, so all four lines are
    // printed.
    for (const char* name : {castlingPastPawn, castlingPastPawnPlayed, plainDisplacementEnd, plainDisplacementStall})
        std::printf("oracle: exclusion fired %ld times: %s\n", counts.exclusions[name], name);
    ASSERT_EQ(mismatches, 0);
    ASSERT_GT(counts.completeGames, 0);

    // pgn-extract reads every complete game without a word of complaint, and its final
    // positions are ours.
    const std::filesystem::path logPath = dir / "pgn-extract.log";
    const std::filesystem::path outPath = dir / "final.pgn";
    // -w: the FEN comments pgn-extract writes itself must not trip its own line-length check.
    const std::string command = pgnExtract + " -s -F -w1000 -l" + logPath.string() + " -o" + outPath.string() + " " +
                                pgnPath.string() + " 2>&1";
    // Its progress count ("Games: 1000" and a carriage return) is not a complaint.
    const std::string console = std::regex_replace(runCapture(command), std::regex("Games: [0-9]+\r"), "");
    const std::string log = readFile(logPath);
    EXPECT_EQ(console, "");
    EXPECT_EQ(log, "");
    const std::string extracted = readFile(outPath);
    std::vector<std::string> theirs;
    // Each final position stands in a comment opening with a brace, a space and a quote. Adding 3
    // skips those characters, and the text up to the next quote is the FEN; only its first two
    // fields are kept.
    for (size_t at = extracted.find("{ \""); at != std::string::npos; at = extracted.find("{ \"", at + 1)) {
        const size_t end = extracted.find('"', at + 3);
        std::istringstream fen(extracted.substr(at + 3, end - at - 3));
        std::string placement, side;
        fen >> placement >> side;
        theirs.push_back(placement + " " + side);
    }
    // Must hold before the loop, which indexes both lists with the same number.
    ASSERT_EQ(theirs.size(), finalPlacements.size());
    for (size_t i = 0; i < theirs.size(); ++i) EXPECT_EQ(theirs[i], finalPlacements[i]) << "game " << i + 1;
    std::printf("oracle: pgn-extract read %zu games\n", theirs.size());

    // After a failure the files stay, so the PGN and the log can be looked at.
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
    else std::printf("oracle: files kept in %s\n", dir.c_str());
}
