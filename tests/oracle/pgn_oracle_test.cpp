// A corpus made here: stockfish plays itself from random openings (half of them written from
// the position's FEN), the games go out as long algebraic, and pgn-extract writes them back in
// each of its move styles. Every style must read, game by game, to the moves of pgn-extract's
// own UCI form of the games.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "oracle/oracle_tools.h"
#include "pgn/pgn_reader.h"
#include "unit/pgn_test_support.h"

namespace {
constexpr int gameCount = 60;
// Counts the engine's own moves only; the random opening comes on top.
constexpr int plyLimit = 240;
// Fixes the length of each opening and the picks made in it.
constexpr uint32_t seed = 20261217u;

// The moves are in UCI form and start from fen when it is set, otherwise from the standard
// position.
struct EngineGame {
    std::string fen;  // "" for the standard start
    std::vector<std::string> moves;
};

// The whole game is sent each time, so the engine needs no memory of earlier calls. The word
// "moves" is added only when some follow, as in "position startpos moves e2e4 e7e5".
std::string positionCommand(const EngineGame& game) {
    std::string command = game.fen.empty() ? "position startpos" : "position fen " + game.fen;
    if (!game.moves.empty()) command += " moves";
    for (const std::string& move : game.moves) command += " " + move;
    return command;
}

// Random legal first moves, then the engine's own moves at a shallow depth until the game
// ends or grows long.
EngineGame playEngineGame(oracle::UciEngine& engine, std::mt19937& random, bool fromFen) {
    EngineGame game;
    // The remainder runs from 0 to 6, so an opening has 2 to 8 plies.
    const int openingPlies = 2 + static_cast<int>(random() % 7);
    for (int ply = 0; ply < openingPlies; ++ply) {
        const std::set<std::string> legal = engine.legalMovesAt(positionCommand(game));
        if (legal.empty()) break;
        // The set is sorted, so the pick depends on the random number and not on the order in
        // which the engine lists its moves.
        game.moves.push_back(*std::next(legal.begin(), static_cast<long>(random() % legal.size())));
    }
    // The opening is folded into the FEN and its moves dropped; otherwise they would be played a
    // second time on top of that position. The FEN must be fetched before the moves are cleared.
    if (fromFen) {
        game.fen = engine.fenAt(positionCommand(game));
        game.moves.clear();
    }
    for (int ply = 0; ply < plyLimit; ++ply) {
        const std::string best = engine.bestMove(positionCommand(game), "go depth 4");
        // "(none)" means mate or stalemate, an empty answer that the engine has stopped; both end
        // the game.
        if (best.empty() || best == "(none)") break;
        game.moves.push_back(best);
    }
    return game;
}

// Writes the moves in UCI form, with "*" as the result of every game, so no outcome has to be
// worked out.
std::string asPgn(const std::vector<EngineGame>& games) {
    std::string text;
    for (size_t i = 0; i < games.size(); ++i) {
        const EngineGame& g = games[i];
        text += "[Event \"Engine game " + std::to_string(i + 1) + "\"]\n[White \"stockfish\"]\n[Black \"stockfish\"]\n";
        text += "[Result \"*\"]\n";
        if (!g.fen.empty()) text += "[SetUp \"1\"]\n[FEN \"" + g.fen + "\"]\n";
        text += "\n";
        // The side to move is a FEN field with a space on either side; the standard start has an
        // empty fen and so counts as White first.
        const bool blackFirst = g.fen.find(" b ") != std::string::npos;
        std::string line;
        for (size_t ply = 0; ply < g.moves.size(); ++ply) {
            if (!blackFirst == (ply % 2 == 0)) line += std::to_string(ply / 2 + 1) + ". ";
            else if (ply == 0) line += "1... ";
            line += g.moves[ply] + " ";
            // The break comes after a whole move, so a line can run slightly past 70 characters
            // but no move is split.
            if (line.size() > 70) {
                text += line + "\n";
                line.clear();
            }
        }
        text += line + "*\n\n";
    }
    return text;
}

// Checks the form only, not whether the move is legal: "e7e8q" and "e7e8Q" pass, while move
// numbers such as "12." do not.
bool isUciMove(const std::string& token) {
    if (token.size() != 4 && token.size() != 5) return false;
    auto square = [&](size_t at) {
        return token[at] >= 'a' && token[at] <= 'h' && token[at + 1] >= '1' && token[at + 1] <= '8';
    };
    return square(0) && square(2) && (token.size() == 4 || std::string("qrbnQRBN").find(token[4]) != std::string::npos);
}

// pgn-extract's UCI output read plainly, without our reader: tag lines skipped, the moves of
// each game up to its result, promotions in lower case.
std::vector<std::string> uciGames(const std::string& text) {
    // A game ends at its result token, not at a line end, so moves wrapped over several lines stay
    // together. A game without moves still gives an empty string and keeps its place in the list.
    std::vector<std::string> games;
    std::string current;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '[') continue;
        std::istringstream tokens(line);
        for (std::string token; tokens >> token;) {
            if (token == "*" || token == "1-0" || token == "0-1" || token == "1/2-1/2") {
                games.push_back(current);
                current.clear();
            } else if (isUciMove(token)) {
                if (token.size() == 5) token[4] = static_cast<char>(std::tolower(static_cast<unsigned char>(token[4])));
                current += (current.empty() ? "" : " ") + token;
            }
        }
    }
    return games;
}

// With a count of 3 it gives placement, side to move and castling rights; runs of blanks become
// single spaces, and a shorter FEN yields what it has.
std::string firstFields(const std::string& fen, int count) {
    std::istringstream in(fen);
    std::string out, field;
    for (int i = 0; i < count && in >> field; ++i) out += (i ? " " : "") + field;
    return out;
}

// The engine's games are written to one file, which pgn-extract converts once per style. The first
// conversion fixes the reference lines, and our reader's result for every style is then held
// against them.
TEST(PgnOracle, EveryStyleOfPgnExtractReadsToItsLongAlgebraicMoves) {
    const std::string stockfish = oracle::findProgram("stockfish");
    const std::string pgnExtract = oracle::findProgram("pgn-extract");
    ASSERT_FALSE(stockfish.empty()) << "stockfish is not installed (scripts/deps.sh installs it)";
    ASSERT_FALSE(pgnExtract.empty()) << "pgn-extract is not installed (scripts/deps.sh installs it)";
    oracle::UciEngine engine(stockfish);
    ASSERT_TRUE(engine.ok());

    std::mt19937 random(seed);
    std::vector<EngineGame> games;
    int promotions = 0;
    for (int i = 0; i < gameCount; ++i) {
        // Odd-numbered rounds start from a FEN, which makes 30 of the 60 games.
        games.push_back(playEngineGame(engine, random, i % 2 == 1));
        // A fifth character in a UCI move is the promotion piece, so the length alone identifies
        // promotions.
        for (const std::string& move : games.back().moves) promotions += move.size() == 5;
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvane_pgn_oracle_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path input = dir / "engine.pgn";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // pgn-extract opens it.
    std::ofstream(input, std::ios::binary) << asPgn(games);

    // pgn-extract's UCI form is the reference; it must first agree with the engine's moves.
    const char* const styles[] = {"uci", "san", "lalg", "halg", "elalg", "xlalg", "xolalg"};
    // Filled on the first pass of the loop, so "uci" has to stay first among the styles.
    std::vector<std::string> reference;
    for (const char* style : styles) {
        const std::filesystem::path output = dir / (std::string(style) + ".pgn");
        // The games go to the output file; the captured text is used only to explain a failure.
        const std::string log = oracle::runCapture(pgnExtract + " -s -W" + style + " -o " + output.string() + " " +
                                                   input.string() + " 2>&1");
        const std::string text = oracle::readFile(output);
        ASSERT_FALSE(text.empty()) << style << ": " << log;
        if (reference.empty()) {
            reference = uciGames(text);
            // Checked before the loop below, which indexes both lists together.
            ASSERT_EQ(reference.size(), games.size()) << log;
            for (size_t i = 0; i < games.size(); ++i) {
                std::string engineLine;
                for (const std::string& move : games[i].moves) engineLine += (engineLine.empty() ? "" : " ") + move;
                ASSERT_EQ(reference[i], engineLine) << "pgn-extract read engine game " << i + 1 << " differently";
            }
        }

        std::string error;
        const std::vector<PgnSummary> listed = listPgnGames(text, error);
        ASSERT_EQ(error, "") << style;
        ASSERT_EQ(listed.size(), games.size()) << style;
        for (size_t i = 0; i < listed.size(); ++i) {
            const PgnGame game = readPgnGame(text, listed[i]);
            EXPECT_EQ(game.error, "") << style << " game " << i + 1;
            EXPECT_EQ(uciLine(game.moves), reference[i]) << style << " game " << i + 1;
            // The reader's moveCount is compared with single plies, not with pairs of moves.
            EXPECT_EQ(listed[i].moveCount, static_cast<int>(games[i].moves.size())) << style << " game " << i + 1;
            EXPECT_EQ(game.fromSetUp, !games[i].fen.empty()) << style << " game " << i + 1;
            if (game.fromSetUp) {
                // The en passant field and the two move counters are left out of this comparison.
                EXPECT_EQ(firstFields(fenOf(game.start), 3), firstFields(games[i].fen, 3)) << style;
            }
        }
    }
    size_t plies = 0;
    for (const EngineGame& g : games) plies += g.moves.size();
    std::printf("pgn oracle: %zu games, %zu plies, %d promotions, read in %zu styles\n", games.size(), plies, promotions,
                std::size(styles));
    // A failed ASSERT returns before this line and so leaves the files in place; a failed EXPECT
    // does not.
    std::filesystem::remove_all(dir);
}
}  // namespace
