#include "shell/frame_log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "chess/position.h"
#include "records/input_state.h"
#include "records/layout_state.h"
#include "records/move_history.h"
#include "records/view_state.h"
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
    frameLog = nullptr;
}

uint64_t frameLogClock() {
    if (!frameLog) return 0;
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

void logFrame(uint64_t startNs, float fadeAlpha) {
    if (!frameLog) return;
    const int16_t selected = viewState.selectedSquare;
    char selectedName[3] = "-";
    if (selected >= 0 && selected < 64) {
        selectedName[0] = fileLetter(selected);
        selectedName[1] = rankDigit(selected);
    }
    std::fprintf(frameLog, "%llu %llu %.3f %d %d %u %d %s %zu %.2f\n", static_cast<unsigned long long>(startNs),
                 static_cast<unsigned long long>(frameLogClock()), static_cast<double>(fadeAlpha),
                 static_cast<int>(viewState.mouseX), layoutState.height - static_cast<int>(viewState.mouseY),
                 inputState.leftClicksHandled, viewState.frameScene.pieceMoving == 1 ? 1 : 0, selectedName,
                 moveHistory.size(), static_cast<double>(adaptiveScale.lastFrameScale));
}

bool framePacingWanted() {
    const char* off = std::getenv("ORVANE_NO_PACING");
    return !(off && off[0] == '1');
}
