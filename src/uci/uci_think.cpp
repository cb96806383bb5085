#include "uci/uci_think.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "chess/movegen.h"
#include "player/evaluate.h"
#include "player/search.h"
#include "uci/uci_moves.h"

namespace {
using Clock = std::chrono::steady_clock;

int64_t msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Sets stop when the move's time is up or its node count reached; ends with the search.
class Watchdog {
public:
    Watchdog(std::atomic<bool>& stop, const std::atomic<int64_t>& nodes, int64_t budgetMs, int64_t nodeLimit)
        : stop_(stop), nodes_(nodes) {
        if (budgetMs < 0 && nodeLimit < 0) return;
        const Clock::time_point deadline =
            budgetMs < 0 ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(budgetMs);
        thread_ = std::thread([this, deadline, nodeLimit] {
            std::unique_lock<std::mutex> lock(mutex_);
            // A node limit is watched every millisecond; a time limit needs no polling.
            const auto step = std::chrono::milliseconds(nodeLimit < 0 ? 3600000 : 1);
            while (!done_) {
                if (Clock::now() >= deadline || (nodeLimit >= 0 && nodes_.load(std::memory_order_relaxed) >= nodeLimit)) {
                    stop_.store(true, std::memory_order_relaxed);
                    return;
                }
                const Clock::time_point wake = std::min(deadline, Clock::now() + step);
                wakeup_.wait_until(lock, wake);
            }
        });
    }
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wakeup_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    std::atomic<bool>& stop_;
    const std::atomic<int64_t>& nodes_;
    std::mutex mutex_;
    std::condition_variable wakeup_;
    bool done_ = false;
    std::thread thread_;
};

// Moves ordinary chess refuses are left out before any choice is made; in every other
// position the lists, and so the random draws, are the game's own.
void dropNonStandardMoves(const RulesState& state, std::vector<RootMove>& moves) {
    moves.erase(std::remove_if(moves.begin(), moves.end(),
                               [&](const RootMove& m) { return castlesPastPawnGuard(state, m.from, m.to); }),
                moves.end());
}

struct Search {
    const RulesState& state;
    std::atomic<bool>& stop;
    std::atomic<int64_t> nodes{0};
    Clock::time_point start = Clock::now();

    // One search of the root; nodes counted into the running total.
    RootResult run(int16_t level, int16_t replyDepth) {
        SearchSetup setup;
        setup.board = state.board;
        setup.side = state.sideToMove;
        setup.rights = state.rights;
        setup.level = level;
        setup.replyDepth = replyDepth;
        std::atomic<int32_t> counted{0};
        RootResult result = searchRoot(setup, &stop, &counted);
        nodes.fetch_add(counted.load(std::memory_order_relaxed), std::memory_order_relaxed);
        dropNonStandardMoves(state, result.legalMoves);
        dropNonStandardMoves(state, result.candidates);
        return result;
    }

    // A score from White's point of view as the side to move's.
    int32_t rootScore(int32_t whiteScore) const { return state.sideToMove == sideBlack ? -whiteScore : whiteScore; }

    ThinkReport reportOf(int16_t depth, const RootResult& result, const RootMove& move, int16_t mateIn) const {
        ThinkReport r;
        r.depth = depth;
        r.score = rootScore(result.best);
        r.mateIn = mateIn;
        r.nodes = nodes.load(std::memory_order_relaxed);
        r.timeMs = msSince(start);
        r.pv = uciMoveText(state.board, move.from, move.to);
        return r;
    }
};

// The search scores a side left without a move as lost, stalemated or mated alike. Among the
// timed skill's equal best moves, a mate at once is taken and a stalemate at once left out,
// so a won game is not drawn away.
void preferMates(const RulesState& state, std::vector<RootMove>& candidates) {
    std::vector<RootMove> kept;
    for (const RootMove& m : candidates) {
        const MoveResult r = playRulesMove(state, m.from, m.to, PromotionChoice::Queen);
        if (!acceptedMoves(r.after).empty()) {
            kept.push_back(m);
        } else if (isKingAttacked(r.after.sideToMove, r.after.board)) {
            candidates = {m};
            return;
        }
    }
    if (!kept.empty()) candidates = kept;
}

std::string textOf(const RulesState& state, const RootMove& move) {
    return move.from < 0 ? "0000" : uciMoveText(state.board, move.from, move.to);
}

// A search that scores the bound has seen a side without a move within its depth.
int16_t mateInOf(int32_t rootScore, int16_t depth) {
    if (rootScore != scoreBound && rootScore != -scoreBound) return 0;
    const int16_t moves = static_cast<int16_t>((depth + 1) / 2);
    return rootScore > 0 ? moves : static_cast<int16_t>(-moves);
}
}  // namespace

std::string think(const RulesState& state, int16_t skill, const GoLimits& limits, std::atomic<bool>& stop,
                  const std::function<void(const ThinkReport&)>& report) {
    Search search{state, stop};
    const bool open = limits.infinite || limits.ponder;
    // The game's levels search to their own depth whatever the limits, as in the game; only
    // the clock's guard stops them.
    const bool asTheGame = skill >= 1 && skill <= 5;
    const int64_t budget = open        ? -1
                           : asTheGame ? levelGuardMs(limits, state.sideToMove)
                                       : moveBudgetMs(limits, state.sideToMove);
    Watchdog watchdog(stop, search.nodes, budget, open || asTheGame ? -1 : limits.nodes);

    if (asTheGame) {
        const int16_t gameLevel = static_cast<int16_t>(skill - 1);
        const RootResult result = search.run(gameLevel, 0);
        if (result.legalMoves.empty()) return "0000";
        // A search cut short by the clock leaves nothing to choose from but the first move.
        if (result.stopped) return textOf(state, result.legalMoves.front());
        RootMove chosen = chooseRootMove(result, gameLevel);
        if (chosen.from < 0) chosen = result.legalMoves.front();  // every best move was left out
        const int16_t depth = searchDepthTable[gameLevel];
        ThinkReport info = search.reportOf(depth, result, chosen, mateInOf(search.rootScore(result.best), depth));
        // The lowest level searches nothing; its score is the position's own evaluation.
        if (gameLevel == 0) {
            EvalScratch scratch;
            info.score = search.rootScore(evaluate(state.board.data(), scratch));
            info.mateIn = 0;
        }
        report(info);
        return textOf(state, chosen);
    }

    // The timed skill: the strongest level's search, one ply deeper each pass. A pass that
    // stops part-way is thrown away; the deepest completed one decides.
    RootMove best;
    // A "go" that limits nothing searches as deep as the strongest level.
    const bool unlimited = !open && budget < 0 && limits.nodes < 0 && limits.depth <= 0;
    const int16_t lastDepth = static_cast<int16_t>(limits.depth > 0 ? std::clamp<int>(limits.depth, 2, maxSearchReplyDepth + 1)
                                                   : unlimited ? searchDepthTable[4]
                                                               : maxSearchReplyDepth + 1);
    int16_t mateIn = 0;
    for (int16_t depth = 2; depth <= lastDepth; ++depth) {
        const RootResult result = search.run(4, static_cast<int16_t>(depth - 1));
        if (result.legalMoves.empty()) return "0000";
        if (best.from < 0) best = result.legalMoves.front();
        if (result.stopped || result.candidates.empty()) break;
        RootResult preferred = result;
        preferMates(state, preferred.candidates);
        const RootMove chosen = chooseRootMove(preferred, 4);
        if (chosen.from >= 0) best = chosen;
        const int16_t mateNow = mateInOf(search.rootScore(result.best), depth);
        if (mateIn == 0 || mateNow == 0) mateIn = mateNow;
        report(search.reportOf(depth, result, best, mateIn));
        // The next pass takes several times as long as this one: one that cannot end in time
        // is not begun. Nor is one past a mate, which a deeper search only confirms.
        if (budget >= 0 && msSince(search.start) * 3 > budget) break;
        if (mateIn != 0 && limits.depth <= 0 && !open) break;
        if (stop.load(std::memory_order_relaxed)) break;
    }
    return textOf(state, best);
}
