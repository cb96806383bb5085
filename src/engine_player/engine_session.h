#pragma once
#include <cstdint>
#include <string>

#include "chess/move_rules.h"
#include "platform/child_process.h"
#include "records/engine_setup.h"
#include "uci/uci_moves.h"

// One UCI engine as a player: its process and where the conversation with it stands. Nothing
// here waits: each call does what can be done at once, and pollEngine, called again and
// again, reads what the engine has sent and keeps its time limits. Times are milliseconds of
// any steady clock the caller chooses.
enum class EnginePhase {
    Off,         // not started, or stopped after a clean end
    Greeting,    // "uci" sent, waiting for "uciok"
    Readying,    // options and "isready" sent, waiting for "readyok"
    Idle,        // ready, no move asked for
    Thinking,    // "position" and "go" sent, waiting for "bestmove"
    Cancelling,  // "stop" sent for a move no longer wanted; its "bestmove" is dropped
    Failed,      // stopped because it misbehaved; problem says how
};

struct EngineSession {
    ChildProcess child;
    EnginePhase phase = EnginePhase::Off;
    std::string idName;   // from "id name", empty until it gave one
    std::string problem;  // why it failed
    int replyMs = 10000;  // how long it may leave "uci", "isready" or "stop" unanswered
    int64_t deadlineMs = 0;
    int64_t askedAtMs = 0;  // when the move now wanted was asked for
    std::vector<std::pair<std::string, std::string>> options;
    // The move wanted: where, and the lines that ask for it. Asked before the engine is ready,
    // it waits until it is.
    bool moveWanted = false;
    RulesState position{};
    std::string positionLine, goLine;
    int64_t moveBudgetMs = 0;  // its clock's time: the move is due by then, plus replyMs
};

enum class EngineEventKind { None, Ready, Move, Failed };
struct EngineEvent {
    EngineEventKind kind = EngineEventKind::None;
    UciMove move;  // for Move: a move the rules accept on the position it was asked on
};

// Starts the engine's program and greets it; false (phase Failed, problem set) when it
// cannot be started.
bool openEngine(EngineSession& session, const EngineConfig& config, int64_t nowMs);
// Asks for a move on position, described to the engine by positionLine ("position ...") and
// goLine ("go ..."); the engine has budgetMs of its own clock for it.
void askEngineMove(EngineSession& session, const RulesState& position, const std::string& positionLine,
                   const std::string& goLine, int64_t budgetMs, int64_t nowMs);
// The move asked for is no longer wanted (taken back, a new game).
void cancelEngineMove(EngineSession& session, int64_t nowMs);
// Reads what the engine has sent (a bounded number of lines a call) and checks its time.
// Ready once after the handshake, Move once per move asked for, Failed once when it fails.
EngineEvent pollEngine(EngineSession& session, int64_t nowMs);
// Asks the engine to quit, gives it graceMs to end, then kills it; always reaped.
void closeEngine(EngineSession& session, int graceMs);

// How long the engine may take to end by itself when it is stopped.
constexpr int engineGraceMs = 500;
