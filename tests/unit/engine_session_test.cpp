// One UCI engine as a player, through its whole conversation, with a real engine and with
// engines that misbehave in every way the game must survive: each failure is named, the
// program is stopped and reaped, and no call ever waits on the engine.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "chess/fen.h"
#include "engine_player/engine_session.h"

namespace {
const std::string fakes = ORVANE_FAKE_ENGINES;
const std::string orvaneEngine = std::string(ORVANE_BINARY_DIR) + "/src/uci/orvane-engine";

int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool reaped(pid_t pid) { return pid > 0 && waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD; }

// Polls until an event comes: the effect waited for, with a bound only against a hang of the
// test itself (the session's own limits are far shorter).
EngineEvent nextEvent(EngineSession& s) {
    const int64_t giveUp = nowMs() + 120000;
    while (nowMs() < giveUp) {
        const EngineEvent e = pollEngine(s, nowMs());
        if (e.kind != EngineEventKind::None) return e;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "no event in two minutes";
    return {};
}

EngineConfig engine(std::vector<std::string> command) { return {"Test", std::move(command), {}}; }

TEST(EngineSession, ARealEngineGreetsTakesOptionsAndMoves) {
    EngineSession s;
    EngineConfig config = engine({orvaneEngine});
    config.options = {{"Skill", "2"}, {"Hash", "2"}};
    ASSERT_TRUE(openEngine(s, config, nowMs()));
    EXPECT_EQ(s.phase, EnginePhase::Greeting);
    EXPECT_EQ(nextEvent(s).kind, EngineEventKind::Ready);
    EXPECT_EQ(s.idName.rfind("Orvane", 0), 0u) << s.idName;
    EXPECT_EQ(s.phase, EnginePhase::Idle);

    // After 1.e4 e5 2.Nf3, Black to move: the answer is one of Black's legal moves.
    RulesState state = standardStartState();
    for (const char* m : {"e2e4", "e7e5", "g1f3"}) {
        UciMove move;
        ASSERT_TRUE(parseUciMove(m, move));
        ASSERT_TRUE(playUciMove(state, move));
    }
    askEngineMove(s, state, "position startpos moves e2e4 e7e5 g1f3", "go depth 2", 0, nowMs());
    EXPECT_EQ(s.phase, EnginePhase::Thinking);
    const EngineEvent e = nextEvent(s);
    ASSERT_EQ(e.kind, EngineEventKind::Move);
    EXPECT_TRUE(playUciMove(state, e.move)) << uciMoveText(state.board, e.move.from, e.move.to, e.move.promotion);
    EXPECT_EQ(s.phase, EnginePhase::Idle);

    const pid_t pid = s.child.pid;
    closeEngine(s, 60000);
    EXPECT_EQ(s.phase, EnginePhase::Off);
    EXPECT_TRUE(reaped(pid));
}

// A move asked for before the engine is ready is sent once it is; one no longer wanted has its
// answer dropped, and the next one asked for is the one played.
TEST(EngineSession, MovesAskedEarlyWaitAndCancelledOnesAreDropped) {
    EngineSession s;
    ASSERT_TRUE(openEngine(s, engine({orvaneEngine}), nowMs()));
    const RulesState start = standardStartState();
    askEngineMove(s, start, "position startpos", "go infinite", 0, nowMs());
    EXPECT_EQ(s.phase, EnginePhase::Greeting);
    EXPECT_EQ(nextEvent(s).kind, EngineEventKind::Ready);
    EXPECT_EQ(s.phase, EnginePhase::Thinking);

    cancelEngineMove(s, nowMs());
    EXPECT_EQ(s.phase, EnginePhase::Cancelling);
    // White's 1.e4 asked for next, while the stopped search's answer is still on its way.
    RulesState afterE4 = start;
    UciMove e4;
    ASSERT_TRUE(parseUciMove("e2e4", e4));
    ASSERT_TRUE(playUciMove(afterE4, e4));
    askEngineMove(s, afterE4, "position startpos moves e2e4", "go depth 2", 0, nowMs());
    const EngineEvent e = nextEvent(s);
    ASSERT_EQ(e.kind, EngineEventKind::Move);
    // A move of Black's: the answer to the cancelled search (a White move) was not passed on.
    EXPECT_TRUE(playUciMove(afterE4, e.move));
    closeEngine(s, 60000);
}

struct FailureCase {
    const char* what;
    std::vector<std::string> command;
    bool askMove;      // a move is asked for as soon as it is started
    int64_t budgetMs;  // its clock's time for the move
    const char* problem;
};

TEST(EngineSession, EveryMisbehaviourEndsInAFailureAndAReapedProgram) {
    const std::vector<FailureCase> cases = {
        {"greets, then dies", {fakes + "/crashes.sh"}, false, 0, "it ended"},
        {"never answers uci", {fakes + "/hangs.sh"}, false, 0, "it did not answer \"uci\""},
        {"binary and overlong lines", {fakes + "/garbage.sh"}, false, 0, "it sent a line with control or non-ASCII bytes"},
        {"an illegal move", {fakes + "/illegal_move.sh"}, true, 0, "its move e7e4 is illegal here"},
        {"a move off the board", {fakes + "/illegal_move.sh", "e9e4"}, true, 0, "its move \"bestmove e9e4\" is no move"},
        {"no move at all", {fakes + "/illegal_move.sh", ""}, true, 0, "its move \"bestmove \" is no move"},
        {"the null move with moves to play", {fakes + "/illegal_move.sh", "0000"}, true, 0,
         "its move \"bestmove 0000\" is no move"},
        {"a promotion where none is", {fakes + "/illegal_move.sh", "e2e4q"}, true, 0, "its move e2e4q is illegal here"},
        {"thinks past its time", {fakes + "/silent_thinker.sh"}, true, 200, "it did not move in its time"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        EngineSession s;
        s.replyMs = 300;
        ASSERT_TRUE(openEngine(s, engine(c.command), nowMs()));
        const pid_t pid = s.child.pid;
        if (c.askMove) askEngineMove(s, standardStartState(), "position startpos", "go wtime 200 btime 200", c.budgetMs, nowMs());
        EngineEvent e = nextEvent(s);
        if (e.kind == EngineEventKind::Ready) e = nextEvent(s);
        EXPECT_EQ(e.kind, EngineEventKind::Failed);
        EXPECT_EQ(s.phase, EnginePhase::Failed);
        EXPECT_EQ(s.problem, c.problem);
        EXPECT_TRUE(reaped(pid));
        // Once failed, it is asked for nothing more and has nothing more to say.
        askEngineMove(s, standardStartState(), "position startpos", "go", 0, nowMs());
        EXPECT_EQ(pollEngine(s, nowMs()).kind, EngineEventKind::None);
        closeEngine(s, 0);
        EXPECT_EQ(s.phase, EnginePhase::Failed);
    }
}

TEST(EngineSession, AProgramThatCannotStartFailsAtOnce) {
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{fakes + "/no_such_engine"}, std::vector<std::string>{fakes},
          std::vector<std::string>{"no-such-engine-anywhere"}}) {
        EngineSession s;
        EXPECT_FALSE(openEngine(s, engine(command), nowMs()));
        EXPECT_EQ(s.phase, EnginePhase::Failed);
        EXPECT_EQ(s.problem.rfind("it cannot be started (", 0), 0u) << s.problem;
    }
}

// An engine that takes no notice of "quit", of its input closing or of SIGTERM is killed once
// its grace period is over, and reaped.
TEST(EngineSession, StoppingAnEngineThatWillNotEndKillsIt) {
    EngineSession s;
    ASSERT_TRUE(openEngine(s, engine({fakes + "/silent_thinker.sh"}), nowMs()));
    EXPECT_EQ(nextEvent(s).kind, EngineEventKind::Ready);
    askEngineMove(s, standardStartState(), "position startpos", "go", 1000000, nowMs());
    EXPECT_EQ(pollEngine(s, nowMs()).kind, EngineEventKind::None);
    const pid_t pid = s.child.pid;
    closeEngine(s, 50);
    EXPECT_EQ(s.phase, EnginePhase::Off);
    EXPECT_TRUE(reaped(pid));
}
}  // namespace
