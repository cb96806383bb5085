// The computer player's search on a fixed suite of positions: per level, the median time per
// move of the fast search and, up to shown level 4, of the literal full-width reference, and
// their ratio. Levels are named as shown to the user (computerLevel + 1).
//
//   search_bench                                   everything (a few minutes)
//   search_bench --benchmark_filter='Fast/5'       the fast search at shown level 5 only
// Times are the processor time of the searching thread (median_cpu_ms), with the wall time
// beside it; the table is cleared before each position.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "support/player_reference.h"

namespace {

struct SuitePosition {
    const char* phase;
    const char* fen;  // placement, side, castling (standard notation: upper case is White)
};

const SuitePosition suite[] = {
    {"opening", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq"},
    {"opening", "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq"},
    {"opening", "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq"},
    {"opening", "rnbqkbnr/ppp2ppp/4p3/3p4/2PP4/8/PP2PPPP/RNBQKBNR w KQkq"},
    {"middlegame", "r1bq1rk1/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQ1RK1 w -"},
    {"middlegame", "r2q1rk1/pp1nbppp/2p1pn2/3p4/2PP1B2/2N1PN2/PP3PPP/R2QKB1R w KQ"},
    {"middlegame", "rn1qkb1r/1p2pppp/p2p1n2/8/3NP1b1/2N5/PPP2PPP/R1BQKB1R w KQkq"},
    {"middlegame", "r2qr1k1/pp1b1ppp/2np1n2/2p1p3/2P1P3/2NPBN2/PP3PPP/R2Q1RK1 w -"},
    {"middlegame", "2rq1rk1/pp1bppbp/3p1np1/8/3NP3/1BN1BP2/PPPQ2PP/R4RK1 b -"},
    {"endgame", "8/5pk1/6p1/8/3R4/6P1/5PK1/3r4 w -"},
    {"endgame", "8/8/4k3/3p4/3P4/4K3/8/8 w -"},
    {"endgame", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w -"},
    {"endgame", "8/2k5/8/1p6/1P6/2K5/5B2/8 w -"},
    {"endgame", "r4rk1/1pp2ppp/p7/8/8/P7/1PP2PPP/R4RK1 w -"},
};

SearchSetup setupFromFen(const std::string& fen) {
    SearchSetup setup;
    setup.board.fill(' ');
    size_t i = 0;
    int square = 0;
    for (; i < fen.size() && fen[i] != ' '; ++i) {
        const char c = fen[i];
        if (c == '/') continue;
        if (c >= '1' && c <= '8') {
            square += c - '0';
        } else if (square < 64) {
            // Our letters: lower case is White.
            setup.board[static_cast<size_t>(square++)] =
                static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c - 'A' + 'a');
        }
    }
    setup.side = fen.compare(i, 3, " b ") == 0 ? 2 : 1;
    const std::string rights = fen.substr(std::min(fen.size(), i + 3));
    setup.rights.kingside[1] = rights.find('K') != std::string::npos;
    setup.rights.queenside[1] = rights.find('Q') != std::string::npos;
    setup.rights.kingside[2] = rights.find('k') != std::string::npos;
    setup.rights.queenside[2] = rights.find('q') != std::string::npos;
    for (int s = 1; s <= 2; ++s) setup.rights.canCastle[s] = setup.rights.kingside[s] | setup.rights.queenside[s];
    return setup;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double threadCpuMilliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The processor time the search took on this thread: on a shared machine the wall time also
// counts other programs' turns. The wall time is reported beside it.
struct Timing {
    double cpu;
    double wall;
};

template <typename F>
Timing timeOf(F&& f) {
    const double cpu = threadCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    f();
    return {threadCpuMilliseconds() - cpu,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
}

// Times one search per suite position (phase empty: all of them) and reports the median.
void runSuite(benchmark::State& state, const char* phase) {
    const int16_t level = static_cast<int16_t>(state.range(0) - 1);
    std::vector<double> times, wall;
    for (auto _ : state) {
        for (const SuitePosition& p : suite) {
            if (*phase && std::string(p.phase) != phase) continue;
            SearchSetup setup = setupFromFen(p.fen);
            setup.level = level;
            clearSearchTable();
            const Timing t = timeOf([&] { benchmark::DoNotOptimize(searchRoot(setup, nullptr, nullptr).best); });
            times.push_back(t.cpu);
            wall.push_back(t.wall);
        }
    }
    state.counters["median_cpu_ms"] = median(times);
    state.counters["median_wall_ms"] = median(wall);
    state.counters["positions"] = static_cast<double>(times.size()) / static_cast<double>(state.iterations());
}

void Fast(benchmark::State& state) { runSuite(state, ""); }
void FastMiddlegame(benchmark::State& state) { runSuite(state, "middlegame"); }

// Both searches on every position; the ratio of the medians.
void Ratio(benchmark::State& state) {
    const int16_t level = static_cast<int16_t>(state.range(0) - 1);
    std::vector<double> fast, reference;
    for (auto _ : state) {
        for (const SuitePosition& p : suite) {
            SearchSetup setup = setupFromFen(p.fen);
            setup.level = level;
            clearSearchTable();
            fast.push_back(timeOf([&] { benchmark::DoNotOptimize(searchRoot(setup, nullptr, nullptr).best); }).cpu);
            reference.push_back(timeOf([&] { benchmark::DoNotOptimize(referenceSearch(setup).best); }).cpu);
        }
    }
    state.counters["fast_median_cpu_ms"] = median(fast);
    state.counters["reference_median_cpu_ms"] = median(reference);
    state.counters["ratio"] = median(reference) / std::max(median(fast), 1e-6);
}

}  // namespace

// Fast: every level on the whole suite; FastMiddlegame: level 5 on the middlegames alone;
// Ratio: both searches, levels 1 to 4 (the reference at level 5 takes hours).
BENCHMARK(Fast)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FastMiddlegame)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Ratio)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Ratio)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
