// Listing and reading PGN files of growing size: both must grow in proportion to the text
// (bytes per second steady across sizes, and the fitted complexity O(N)). The games are
// random legal games written in the game's own notation, repeated to the size wanted.
//   build/bench/pgn_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "chess/movegen.h"
#include "pgn/pgn_reader.h"

namespace {
// Board indices 0 to 63. No promotion piece is kept, because every trial and every played move
// here asks for a queen.
struct Move {
    int from, to;
};

// Finds the moves in two stages: generateTargets marks candidate squares for each piece of the
// side to move, then each candidate is played on trial and dropped if playRulesMove rejects it.
std::vector<Move> legalMoves(const RulesState& state) {
    std::vector<Move> moves;
    TargetMap scratch{};
    for (int from = 0; from < 64; ++from) {
        if (sideOfLetter(state.board[from]) != state.sideToMove) continue;
        const CastlingFlags flags = castlingFlags(state.sideToMove, from, state.board, state.rights, scratch);
        // Starts empty for each piece, so that marks from an earlier square cannot be taken for
        // this one's targets.
        TargetMap map{};
        generateTargets(state.sideToMove, from, state.board, map, flags.kingside, flags.queenside);
        for (int to = 0; to < 64; ++to)
            if (map[to] == 1 && playRulesMove(state, from, to, PromotionChoice::Queen).outcome != MoveOutcome::Rejected)
                moves.push_back({from, to});
    }
    return moves;
}

// The number only labels the Event tag; games differ because they all draw from the one generator,
// whose state moves on with each ply.
std::string randomGame(std::mt19937& random, int number) {
    RulesState state;
    std::string error;
    readFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", state, error);
    std::string text = "[Event \"Random " + std::to_string(number) +
                       "\"]\n[Date \"2026.12.17\"]\n[White \"Left\"]\n[Black \"Right\"]\n\n";
    std::string line;
    for (int ply = 0; ply < 120 && !state.gameOver; ++ply) {
        const std::vector<Move> moves = legalMoves(state);
        if (moves.empty()) break;
        // The empty check above keeps this modulo from dividing by zero.
        const Move m = moves[random() % moves.size()];
        const MoveResult r = playRulesMove(state, m.from, m.to, PromotionChoice::Queen);
        if (state.sideToMove == sideWhite) line += std::to_string(r.after.moveNumber) + ". ";
        const std::string notation(r.text);
        // Keeps the text up to its first space, or all of it if there is none.
        line += notation.substr(0, notation.find(' ')) + " ";
        // Breaks only after a whole move, so no token is split: 70 characters plus "Nf3 " makes
        // 74, and the line is written out.
        if (line.size() > 72) {
            text += line + "\n";
            line.clear();
        }
        state = r.after;
    }
    // The blank line at the end sets this game apart from the tags of the next when games are
    // joined.
    return text + line + "*\n\n";
}

// The games, repeated to at least size bytes.
const std::string& corpus(std::size_t size) {
    // The games are made once, but the text is rebuilt on each call, so a returned reference shows
    // the new contents after the next call.
    static std::vector<std::string> games;
    static std::string text;
    if (games.empty()) {
        // A fixed seed gives the same games on every run, which keeps figures comparable.
        std::mt19937 random(7);
        for (int i = 0; i < 150; ++i) games.push_back(randomGame(random, i + 1));
    }
    text.clear();
    // Adds whole games, starting over after the 150th, so the text can run past size by part of a
    // game.
    for (std::size_t i = 0; text.size() < size; ++i) text += games[i % games.size()];
    return text;
}

void listGames(benchmark::State& state) {
    const std::string& text = corpus(static_cast<std::size_t>(state.range(0)));
    std::string error;
    std::size_t games = 0;
    for (auto _ : state) {
        const std::vector<PgnSummary> list = listPgnGames(text, error);
        games = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // The real length, not the size asked for, is what the fit uses.
    state.SetComplexityN(static_cast<int64_t>(text.size()));
    state.counters["games"] = static_cast<double>(games);
}

void readGames(benchmark::State& state) {
    const std::string& text = corpus(static_cast<std::size_t>(state.range(0)));
    std::string error;
    // Listed before the loop, so only the reading of games is timed.
    const std::vector<PgnSummary> list = listPgnGames(text, error);
    std::size_t moves = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter shows one pass's moves.
        moves = 0;
        for (const PgnSummary& summary : list) moves += readPgnGame(text, summary).moves.size();
        benchmark::DoNotOptimize(moves);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(static_cast<int64_t>(text.size()));
    state.counters["moves"] = static_cast<double>(moves);
}
}  // namespace

// Sizes are 256 KiB, 1, 4 and 16 MiB; reading stops at 4 MiB.
BENCHMARK(listGames)->RangeMultiplier(4)->Range(1 << 18, 16 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(readGames)->RangeMultiplier(4)->Range(1 << 18, 4 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_MAIN();
