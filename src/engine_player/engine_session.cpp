/*
 * Drives one UCI conversation as a state machine. Once openEngine has started the child,
 * pollEngine hands each line to takeLine, which acts on it by s.phase. sendMoveRequest sends a
 * waiting move as soon as the handshake or a cancelled search is finished, and takeBestMove checks
 * the answer against the position kept in the session. Trouble after the start ends in fail, which
 * stops the child and sets Failed, so code that sends returns at once rather than write another
 * phase over it.
 */
#include "engine_player/engine_session.h"

#include <sstream>

namespace {
// Lines read in one call at most, so an engine that floods its output cannot hold the game.
constexpr int linesPerPoll = 256;

EngineEvent fail(EngineSession& s, const std::string& problem) {
    s.problem = problem;
    stopChild(s.child, engineGraceMs);
    s.phase = EnginePhase::Failed;
    s.moveWanted = false;
    return {EngineEventKind::Failed, {}};
}

EngineEvent send(EngineSession& s, const std::string& line) {
    if (sendToChild(s.child, line)) return {};
    return fail(s, "it does not read what it is sent");
}

// The move asked for goes to an engine that is ready.
EngineEvent sendMoveRequest(EngineSession& s, int64_t nowMs) {
    const EngineEvent first = send(s, s.positionLine);
    if (first.kind == EngineEventKind::Failed) return first;
    const EngineEvent second = send(s, s.goLine);
    if (second.kind == EngineEventKind::Failed) return second;
    s.phase = EnginePhase::Thinking;
    // The budget and the reply time add up: asked at 5000 with a budget of 3000 and replyMs 10000,
    // the move is due by 18000. A negative budget counts as 0.
    s.deadlineMs = nowMs + (s.moveBudgetMs > 0 ? s.moveBudgetMs : 0) + s.replyMs;
    return {};
}

// The first word of "bestmove MOVE [ponder MOVE]" as a move the rules accept here.
EngineEvent takeBestMove(EngineSession& s, const std::string& line) {
    std::istringstream words(line);
    std::string keyword, text;
    words >> keyword >> text;
    UciMove move;
    if (!parseUciMove(text, move)) return fail(s, "its move \"" + line.substr(0, 40) + "\" is no move");
    bool accepted = false;
    // Only the squares are compared here; the promotion piece is judged separately below.
    for (const UciMove& m : acceptedMoves(s.position))
        if (m.from == move.from && m.to == move.to) accepted = true;
    const bool promotion = accepted && promotes(s.position.board, move.from, move.to);
    // A promotion letter must be there exactly when the move promotes: a missing one is refused
    // like a needless one.
    if (!accepted || castlesPastPawnGuard(s.position, move.from, move.to) || (move.promotion != 0) != promotion)
        return fail(s, "its move " + text + " is illegal here");
    s.phase = EnginePhase::Idle;
    s.moveWanted = false;
    return {EngineEventKind::Move, move};
}

EngineEvent takeLine(EngineSession& s, const std::string& line, int64_t nowMs) {
    switch (s.phase) {
    case EnginePhase::Greeting:
        if (line.rfind("id name ", 0) == 0) s.idName = line.substr(8, 63);
        if (line != "uciok") return {};
        for (const auto& [name, value] : s.options) {
            const EngineEvent e = send(s, "setoption name " + name + (value.empty() ? "" : " value " + value));
            if (e.kind == EngineEventKind::Failed) return e;
        }
        // Set before sending, so that a failed send leaves Failed standing and not Readying.
        s.phase = EnginePhase::Readying;
        s.deadlineMs = nowMs + s.replyMs;
        return send(s, "isready");
    case EnginePhase::Readying: {
        if (line != "readyok") return {};
        s.phase = EnginePhase::Idle;
        // A move asked for during the handshake goes out before Ready is reported, so the phase
        // may already be Thinking when the caller sees Ready.
        if (s.moveWanted) {
            const EngineEvent e = sendMoveRequest(s, nowMs);
            if (e.kind == EngineEventKind::Failed) return e;
        }
        return {EngineEventKind::Ready, {}};
    }
    case EnginePhase::Thinking:
        if (line.rfind("bestmove", 0) != 0) return {};
        return takeBestMove(s, line);
    case EnginePhase::Cancelling:
        if (line.rfind("bestmove", 0) != 0) return {};
        // The late answer is dropped unread, since it belongs to the old position; only now can a
        // newly wanted move be sent without the two answers being confused.
        s.phase = EnginePhase::Idle;
        if (s.moveWanted) return sendMoveRequest(s, nowMs);
        return {};
    default:
        return {};
    }
}

const char* lateness(EnginePhase phase) {
    switch (phase) {
    case EnginePhase::Greeting: return "it did not answer \"uci\"";
    case EnginePhase::Readying: return "it did not answer \"isready\"";
    case EnginePhase::Cancelling: return "it did not answer \"stop\"";
    default: return "it did not move in its time";
    }
}

// Idle is left out because deadlineMs still holds the time of the last finished wait.
bool waiting(EnginePhase phase) {
    return phase == EnginePhase::Greeting || phase == EnginePhase::Readying || phase == EnginePhase::Thinking ||
           phase == EnginePhase::Cancelling;
}
}  // namespace

bool openEngine(EngineSession& s, const EngineConfig& config, int64_t nowMs) {
    s.idName.clear();
    s.problem.clear();
    s.moveWanted = false;
    s.options = config.options;
    std::string error;
    if (!startChild(config.command, s.child, error)) {
        s.problem = "it cannot be started (" + error + ")";
        s.phase = EnginePhase::Failed;
        return false;
    }
    s.phase = EnginePhase::Greeting;
    s.deadlineMs = nowMs + s.replyMs;
    return send(s, "uci").kind != EngineEventKind::Failed;
}

// While the engine is Thinking, call cancelEngineMove first: otherwise the new position replaces
// the one its answer is checked against, though the engine was never sent it.
void askEngineMove(EngineSession& s, const RulesState& position, const std::string& positionLine,
                   const std::string& goLine, int64_t budgetMs, int64_t nowMs) {
    if (s.phase == EnginePhase::Off || s.phase == EnginePhase::Failed) return;
    s.moveWanted = true;
    s.position = position;
    s.positionLine = positionLine;
    s.goLine = goLine;
    s.moveBudgetMs = budgetMs;
    s.askedAtMs = nowMs;
    // Greeting or readying, it is asked once ready; cancelling, once its last answer is in.
    if (s.phase == EnginePhase::Idle) sendMoveRequest(s, nowMs);
}

void cancelEngineMove(EngineSession& s, int64_t nowMs) {
    // Before the engine is ready, or while it is cancelling, clearing this is enough: nothing has
    // been sent for the move yet.
    s.moveWanted = false;
    if (s.phase != EnginePhase::Thinking) return;
    if (send(s, "stop").kind == EngineEventKind::Failed) return;
    s.phase = EnginePhase::Cancelling;
    s.deadlineMs = nowMs + s.replyMs;
}

EngineEvent pollEngine(EngineSession& s, int64_t nowMs) {
    for (int i = 0; i < linesPerPoll && s.phase != EnginePhase::Off && s.phase != EnginePhase::Failed; ++i) {
        std::string line;
        const ChildLine kind = readChildLine(s.child, 0, line);
        if (kind == ChildLine::Timeout) break;
        if (kind == ChildLine::Ended) return fail(s, "it ended");
        if (kind == ChildLine::Refused) return fail(s, "it sent " + line);
        const EngineEvent e = takeLine(s, line, nowMs);
        // Lines after an event stay unread until the next call, so no event is lost.
        if (e.kind != EngineEventKind::None) return e;
    }
    // Checked after reading, so an answer already waiting counts even when this call comes past
    // the deadline.
    if (waiting(s.phase) && nowMs > s.deadlineMs) return fail(s, lateness(s.phase));
    return {};
}

void closeEngine(EngineSession& s, int graceMs) {
    if (s.phase != EnginePhase::Off && s.phase != EnginePhase::Failed) sendToChild(s.child, "quit");
    stopChild(s.child, graceMs);
    // Failed is kept, so that the reason in problem still goes with the phase.
    if (s.phase != EnginePhase::Failed) s.phase = EnginePhase::Off;
}
