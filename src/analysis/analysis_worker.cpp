/*
 * Runs the searches on a worker thread and hands results over by copy under a mutex. Two stop
 * flags work together: one ends the loop over positions, the other cuts short the search in
 * progress.
 */
#include "analysis/analysis_worker.h"

void AnalysisWorker::start(std::vector<RulesState> positions, int64_t movetimeMs, std::vector<PositionAnalysis> known) {
    stop();
    // Gives every position an entry, so run() can index results_ freely.
    known.resize(positions.size());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        results_ = std::move(known);
        fresh_ = true;
    }
    // Set before the thread exists, so a worker that finishes at once cannot have its false
    // overwritten.
    busy_.store(true, std::memory_order_release);
    thread_ = std::thread(&AnalysisWorker::run, this, std::move(positions), movetimeMs);
}

void AnalysisWorker::stop() {
    if (!thread_.joinable()) return;
    stop_.store(true);
    positionStop_.store(true);
    thread_.join();
    stop_.store(false);
    busy_.store(false, std::memory_order_release);
}

bool AnalysisWorker::takeResults(std::vector<PositionAnalysis>& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!fresh_) return false;
    out = results_;
    fresh_ = false;
    return true;
}

void AnalysisWorker::run(std::vector<RulesState> positions, int64_t movetimeMs) {
    for (size_t i = 0; i < positions.size(); ++i) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (results_[i].eval.kind != EvalKind::None) continue;
        }
        // Cleared before stop_ is looked at: a stop() after the look sets it again.
        positionStop_.store(false);
        if (stop_.load()) break;
        const PositionAnalysis found = analysePosition(positions[i], movetimeMs, positionStop_);
        // A search cut short by stop() is dropped, not published as a finished result.
        if (stop_.load()) break;
        std::lock_guard<std::mutex> lock(mutex_);
        results_[i] = found;
        fresh_ = true;
    }
    busy_.store(false, std::memory_order_release);
}
