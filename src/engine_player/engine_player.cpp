/*
 * Lets external engines play sides of the game: it starts and stops their sessions, asks for moves
 * and collects the answers by polling. startGameEngines opens the sessions, pollGameEngines then
 * carries them through their greeting and reports when the game can begin, and startThinking asks
 * the side to move. The move comes back from a later poll for the caller to play. An engine that
 * fails hands its side to a human, so the game goes on. The sessions and the starting flag are
 * shared by all of these functions.
 */
#include "engine_player/engine_player.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chess/make_move.h"
#include "engine_player/engine_session.h"
#include "player/search_thread.h"
#include "records/clock_settings.h"
#include "records/engine_setup.h"
#include "records/game_state.h"
#include "records/move_history.h"
#include "records/search_hand_over.h"
#include "records/view_state.h"

namespace {
// Sides are numbered 1 and 2, so entry 0 is spare.
EngineSession sessions[3];  // by side number
// True from a start that left an engine greeting until a poll finds none doing so, or until the
// engines are stopped.
bool starting = false;

// The thinking pointer turns one picture every 100 ms while an engine thinks (the overlay
// steps it every 1800 nodes of the computer's search).
constexpr int32_t pointerNodesPerMs = 18;

int64_t nowMs() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, so waiting times stay right.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const char* sideName(int side) { return side == sideBlack ? "Black" : "White"; }

template <size_t N>
void copyText(char (&to)[N], const std::string& from) {
    // Longer text is cut to leave room for the final NUL: a char[8] takes at most 7 bytes.
    const size_t length = from.size() < N - 1 ? from.size() : N - 1;
    std::memcpy(to, from.data(), length);
    to[length] = '\0';
}

void handToHuman(int side, const std::string& problem) {
    const std::string name = engineSetup.recordName[side][0] ? engineSetup.recordName[side] : "The engine";
    const std::string message =
        name + " (" + sideName(side) + ") stopped: " + problem + ". " + sideName(side) + " is played by a human now.";
    std::fprintf(stderr, "%s\n", message.c_str());
    copyText(engineSetup.note, message);
    // Counts every change of the note, clearing included, so a repeat of the same text still shows
    // as new.
    ++engineSetup.noteCount;
    // From here on isEngineSide is false for this side, so its session gets no more move requests
    // and its moves are not taken.
    gameState.playerType[side] = playerHuman;
}

constexpr int64_t unclockedMoveMs = 2000;

int64_t clockLeft(int side) {
    const float ms = viewState.clockMs[side];
    // A clock at or below zero is reported as 0, never negative; fractions are dropped, so 1999.7
    // gives 1999.
    return ms > 0 ? static_cast<int64_t>(ms) : 0;
}

bool isEngineSide(int side) { return gameState.playerType[side] == playerEngine; }

bool greeting(const EngineSession& s) {
    return s.phase == EnginePhase::Greeting || s.phase == EnginePhase::Readying;
}

// Closes the engines when the program exits normally. It is declared after the sessions and is
// therefore destroyed before them, while they are still usable.
struct StopAtExit {
    ~StopAtExit() { stopGameEngines(); }
} stopAtExit;
}  // namespace

std::string gamePositionLine() {
    std::string line = gameState.setUpFen[0] ? std::string("position fen ") + gameState.setUpFen : "position startpos";
    if (moveHistory.empty()) return line;
    line += " moves";
    for (size_t i = 0; i < moveHistory.size(); ++i) {
        // Each history entry holds the game before its move. The position after it is the next
        // entry, or the current game for the last move, and that is where lastFrom and lastTo
        // describe the move.
        const GameState& before = moveHistory[i].game;
        const GameState& after = i + 1 < moveHistory.size() ? moveHistory[i + 1].game : gameState;
        const char piece = after.board[static_cast<size_t>(after.lastTo)];
        const char* const letters = "?rnbq";
        const char* found = std::strchr(letters + 1, piece | 0x20);
        // The index in "?rnbq" is the promotion number, so a queen gives 4; a pawn or king gives
        // 0. The piece is looked up for ordinary moves too, so a moved rook also gives 1, and the
        // board before the move is passed along with it.
        const int16_t promotion = found && piece != 0 ? static_cast<int16_t>(found - letters) : 0;
        line += " " + uciMoveText(before.board, after.lastFrom, after.lastTo, promotion);
    }
    return line;
}

int engineReplyMs() {
    const char* text = std::getenv("ORVANE_ENGINE_REPLY_MS");
    if (!text) return 10000;
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    // The whole text must be a number from 1 to 600000: "5000" is taken, while "5s", "0" and an
    // empty text all give 10000.
    return end != text && *end == '\0' && ms >= 1 && ms <= 600000 ? static_cast<int>(ms) : 10000;
}

bool startGameEngines() {
    stopGameEngines();
    // The last game's trouble is not this one's.
    if (engineSetup.note[0]) {
        engineSetup.note[0] = '\0';
        ++engineSetup.noteCount;
    }
    for (int side = 1; side <= 2; ++side) {
        engineSetup.recordName[side][0] = '\0';
        if (!isEngineSide(side)) continue;
        // A negative engine number becomes a huge size_t and fails the range check below like any
        // other unknown one.
        const size_t index = static_cast<size_t>(engineSetup.engineOfSide[side]);
        if (index >= engineSetup.engines.size()) {
            handToHuman(side, "it is not set up");
            continue;
        }
        const EngineConfig& config = engineSetup.engines[index];
        copyText(engineSetup.recordName[side], config.name);
        sessions[side].replyMs = engineReplyMs();
        if (!openEngine(sessions[side], config, nowMs())) handToHuman(side, sessions[side].problem);
    }
    // If no engine is left greeting, this returns false and no poll will report gameCanBegin, so
    // the caller must begin the game itself.
    starting = greeting(sessions[1]) || greeting(sessions[2]);
    return starting;
}

bool gameEnginesStarting() { return starting; }


void stopGameEngines() {
    // A start that is cut short must not announce gameCanBegin at a later poll.
    starting = false;
    for (int side = 1; side <= 2; ++side) closeEngine(sessions[side], engineGraceMs);
}

void startThinking() {
    const GameState& g = gameState;
    const int side = sideIndex(g.sideToMove);
    if (g.gameOver != 0) return;
    if (g.playerType[side] == playerComputer) {
        startSearch();
    } else if (isEngineSide(side)) {
        // Without a clock the engine is given a fixed time a move, as the game's own levels have.
        const bool clocks = clocksInUse(clockSettings);
        const std::string increment = std::to_string(clockSettings.control.incrementMs);
        // Both clocks are sent whoever is to move, with one increment for both sides, as in "go
        // wtime 300000 btime 295000 winc 2000 binc 2000". Without clocks it is "go movetime 2000".
        const std::string go = clocks ? "go wtime " + std::to_string(clockLeft(sideWhite)) + " btime " +
                                            std::to_string(clockLeft(sideBlack)) + " winc " + increment + " binc " + increment
                                      : "go movetime " + std::to_string(unclockedMoveMs);
        searchHandOver.searchNodes.store(0, std::memory_order_relaxed);
        askEngineMove(sessions[side], rulesStateOf(g), gamePositionLine(), go, clocks ? clockLeft(side) : unclockedMoveMs,
                      nowMs());
    }
}

// Stops the built-in search and both sessions, whichever of them was thinking.
void stopThinking() {
    stopSearch();
    for (int side = 1; side <= 2; ++side) cancelEngineMove(sessions[side], nowMs());
}

EngineTurn pollGameEngines() {
    EngineTurn turn;
    const int64_t now = nowMs();
    for (int side = 1; side <= 2; ++side) {
        EngineSession& s = sessions[side];
        if (s.phase == EnginePhase::Off || s.phase == EnginePhase::Failed) continue;
        const EngineEvent e = pollEngine(s, now);
        if (e.kind == EngineEventKind::Ready && !s.idName.empty()) copyText(engineSetup.recordName[side], s.idName);
        // This comes before toMove is worked out, so a side that has just failed already counts as
        // human there.
        if (e.kind == EngineEventKind::Failed && isEngineSide(side)) handToHuman(side, s.problem);
        const bool toMove = sideIndex(gameState.sideToMove) == side && gameState.gameOver == 0 && isEngineSide(side);
        // A move that arrives out of turn or after the end of the game is dropped.
        if (e.kind == EngineEventKind::Move && toMove) {
            turn.moved = true;
            turn.move = e.move;
        }
        // After one second this stores 1000 * 18 = 18000 nodes, which is ten pictures of the
        // pointer.
        if (toMove && s.moveWanted)
            searchHandOver.searchNodes.store(static_cast<int32_t>((now - s.askedAtMs) * pointerNodesPerMs),
                                             std::memory_order_relaxed);
    }
    // A failed engine no longer counts as greeting, so the game can begin even if one or both did
    // not start.
    if (starting && !greeting(sessions[1]) && !greeting(sessions[2])) {
        starting = false;
        turn.gameCanBegin = true;
    }
    return turn;
}
