// The analysis worker: results arrive for every position, positions the rules decide need no
// search, known results are kept, and a stop or a new start mid-analysis leaves no thread and
// no stale result behind.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "analysis/analysis_worker.h"
#include "chess/fen.h"

namespace {
RulesState fromFen(const char* fen) {
    RulesState s;
    std::string error;
    EXPECT_TRUE(readFen(fen, s, error)) << error;
    return s;
}

// Waits for the worker to finish; results polled as the game's frames poll them.
std::vector<PositionAnalysis> waitAll(AnalysisWorker& worker) {
    std::vector<PositionAnalysis> results;
    while (worker.running()) {
        worker.takeResults(results);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    worker.takeResults(results);
    return results;
}

const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const foolsMate = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
const char* const stalemate = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";
const char* const hangingQueen = "rnb1kbnr/pppp1ppp/8/4p1q1/4P3/3P1N2/PPP2PPP/RNBQKB1R w KQkq - 1 4";

TEST(AnalysisWorker, AnalysesEveryPositionAndDecidesFinishedOnesByTheRules) {
    AnalysisWorker worker;
    worker.start({fromFen(start), fromFen(foolsMate), fromFen(stalemate), fromFen(hangingQueen)}, 30);
    const std::vector<PositionAnalysis> r = waitAll(worker);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].eval.kind, EvalKind::Centipawns);
    EXPECT_GT(r[0].depth, 1);
    EXPECT_GE(r[0].best.from, 0);
    EXPECT_TRUE(r[1].eval == matedNow(true));
    EXPECT_EQ(r[1].best.from, -1);
    EXPECT_TRUE(r[2].eval == centipawns(0));
    // The queen on g5 is taken: White is far ahead, and the capture is the move.
    EXPECT_EQ(r[3].eval.kind, EvalKind::Centipawns);
    EXPECT_GT(r[3].eval.value, 500);
    EXPECT_EQ(r[3].best.to, 30);  // g5
}

TEST(AnalysisWorker, KeepsKnownResultsAndStopsMidAnalysis) {
    AnalysisWorker worker;
    std::vector<PositionAnalysis> known(3);
    known[1].eval = centipawns(12345);
    worker.start({fromFen(foolsMate), fromFen(start), fromFen(stalemate)}, 20, known);
    std::vector<PositionAnalysis> r = waitAll(worker);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[1].eval == centipawns(12345));
    EXPECT_TRUE(r[0].eval == matedNow(true));

    // A long analysis stopped at once, then another started straight away: only the second's
    // positions are reported, and the first thread is gone.
    worker.start({fromFen(start), fromFen(start), fromFen(start)}, 60000);
    worker.stop();
    EXPECT_FALSE(worker.running());
    worker.takeResults(r);
    ASSERT_EQ(r.size(), 3u);
    for (const PositionAnalysis& a : r) EXPECT_EQ(a.eval.kind, EvalKind::None);
    worker.start({fromFen(start), fromFen(start), fromFen(start)}, 60000);
    worker.start({fromFen(stalemate)}, 60000);
    r = waitAll(worker);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].eval == centipawns(0));
    // Left running: the destructor ends it.
    worker.start({fromFen(start)}, 60000);
}
}  // namespace
