#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "analysis/position_analysis.h"

// Analyses a list of positions in order on a thread of its own, publishing each result as it
// is found. Every call is made from one thread (the game's main thread); stop() and the
// destructor end the thread within the search's stop time.
class AnalysisWorker {
public:
    AnalysisWorker() = default;
    AnalysisWorker(const AnalysisWorker&) = delete;
    AnalysisWorker& operator=(const AnalysisWorker&) = delete;
    ~AnalysisWorker() { stop(); }

    // Stops any analysis running, then analyses positions for movetimeMs each. Entries of
    // known whose evaluation is not None are kept as they are and not searched again.
    void start(std::vector<RulesState> positions, int64_t movetimeMs, std::vector<PositionAnalysis> known = {});
    void stop();
    // The results so far, one per position (None where not yet analysed); false when no
    // result arrived since the last call that returned true.
    bool takeResults(std::vector<PositionAnalysis>& out);
    // True while positions remain to be analysed.
    bool running() const { return busy_.load(std::memory_order_acquire); }

private:
    void run(std::vector<RulesState> positions, int64_t movetimeMs);

    std::thread thread_;
    std::atomic<bool> stop_{false};          // the whole analysis is to end
    std::atomic<bool> positionStop_{false};  // the search of one position; its clock sets it too
    std::atomic<bool> busy_{false};
    std::mutex mutex_;
    std::vector<PositionAnalysis> results_;  // under mutex_
    bool fresh_ = false;                     // under mutex_
};
