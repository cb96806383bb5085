/*
 * Appends one line of measurements per logged frame to a file named by the environment, and
 * answers whether frames should be paced. The open log file is the single switch: while it is
 * null, the clock gives 0 and the frame writer returns at once, so callers need no test of their
 * own. Opening has to come before the first frame to be logged. Each line is gathered from the
 * shared state records at the moment of writing, so it shows their values after the frame.
 */
#include "shell/frame_log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "chess/position.h"
#include "records/analysis_state.h"
#include "records/app_state.h"
#include "records/input_state.h"
#include "records/layout_state.h"
#include "records/move_history.h"
#include "records/session_state.h"
#include "records/view_state.h"
#include "render/frame_record.h"
#include "replay/replay_state.h"
#include "render/adaptive_scale.h"

namespace {
std::FILE* frameLog = nullptr;
}

void openFrameLog() {
    const char* path = std::getenv("ORVANE_FRAME_LOG");
    if (!path || !*path) return;
    frameLog = std::fopen(path, "a");
    // Line by line, so a reader sees each frame as soon as it is drawn.
    if (frameLog) std::setvbuf(frameLog, nullptr, _IOLBF, 0);
}

void closeFrameLog() {
    if (frameLog) std::fclose(frameLog);
    // Back to null, so a later frame or a second close does nothing instead of using a closed
    // file.
    frameLog = nullptr;
}

uint64_t frameLogClock() {
    if (!frameLog) return 0;
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

namespace {
// "e2", or "-" for no square.
void nameSquare(int16_t square, char* name) {
    // Writes two letters and no terminator: the caller's buffer must start as "-" followed by
    // zeros. Any other square leaves that "-" standing.
    if (square >= 0 && square < 64) {
        name[0] = fileLetter(square);
        name[1] = rankDigit(square);
    }
}
}  // namespace

void logFrame(uint64_t startNs, float fadeAlpha) {
    if (!frameLog) return;
    char selectedName[3] = "-";
    nameSquare(viewState.selectedSquare, selectedName);
    const SceneInputs& scene = frameRecord.scene;
    char hintName[5] = "-";
    if (scene.hintFrom != noSquare && scene.hintTo != noSquare) {
        nameSquare(scene.hintFrom, hintName);
        nameSquare(scene.hintTo, hintName + 2);
    }
    int analysed = 0;
    for (const int8_t known : analysisState.evalKnown) analysed += known;
    // The second clock reading is taken here, while the arguments are built, so it marks the
    // frame's end. The pointer's y is flipped to count from the top: a height of 600 and a mouseY
    // of 450 give 150.
    std::fprintf(frameLog, "%llu %llu %.3f %d %d %u %d %s %zu %d %d %s %d %d %.2f\n", static_cast<unsigned long long>(startNs),
                 static_cast<unsigned long long>(frameLogClock()), static_cast<double>(fadeAlpha),
                 static_cast<int>(viewState.mouseX), layoutState.height - static_cast<int>(viewState.mouseY),
                 inputState.leftClicksHandled, viewState.frameScene.pieceMoving == 1 ? 1 : 0, selectedName,
                 moveHistory.size(), sessionState.leavePromptShown, sessionState.continueOffered, hintName,
                 analysisState.graphShown ? analysed : -1, appState.replaying ? static_cast<int>(replayState.plyShown) : -1,
                 static_cast<double>(adaptiveScale.lastFrameScale));
}

// Only the first character counts: "1" turns pacing off, while unset, empty or "0" leaves it on.
bool framePacingWanted() {
    const char* off = std::getenv("ORVANE_NO_PACING");
    return !(off && off[0] == '1');
}
