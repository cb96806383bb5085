#pragma once
// A game at the start of play with a fake system pointer and a hand-driven millisecond clock,
// so the input logic and the tick run without a display.
#include <gtest/gtest.h>

#include <cstring>

#include "chess/new_game.h"
#include "interaction/analysis_commands.h"
#include "interaction/input.h"
#include "interaction/tick.h"
#include "interaction/view_presets.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "player/search_thread.h"
#include "records/analysis_state.h"
#include "records/app_state.h"
#include "records/input_state.h"
#include "records/clock_settings.h"
#include "records/search_hand_over.h"
#include "records/session_state.h"
#include "records/view_state.h"
#include "render/hit_boxes.h"
#include "render/view_layout.h"
#include "replay/replay_state.h"
#include "unit/chess_test_support.h"

struct FakePointer {
    int x = 0, y = 0;           // screen pixels
    int originX = 100, originY = 50;  // the client area's corner on the screen
    int warps = 0;
    int reads = 0;
};
inline FakePointer fakePointer;
inline uint32_t fakeNowMs = 0;

inline void fakeScreenPosition(int& x, int& y) {
    ++fakePointer.reads;
    x = fakePointer.x;
    y = fakePointer.y;
}
inline void fakeClientOrigin(int& x, int& y) {
    x = fakePointer.originX;
    y = fakePointer.originY;
}
inline void fakeWarp(int x, int y) {
    fakePointer.x = x;
    fakePointer.y = y;
    ++fakePointer.warps;
}
inline uint32_t fakeClock() { return fakeNowMs; }

// Puts the pointer at drawing-area coordinates (from the left and from the bottom).
inline void pointAt(float x, float y) {
    fakePointer.x = fakePointer.originX + static_cast<int>(x);
    fakePointer.y = fakePointer.originY + appState.screenHeight - static_cast<int>(y);
}
inline void pointAtCentreOf(const HitBox& box) { pointAt((box.left + box.right) / 2, (box.bottom + box.top) / 2); }

// One tick exactly 4 ms after the last.
inline void tick() {
    fakeNowMs += 4;
    timerTick();
}

// A click where the pointer is, run through the input logic as a tick would.
inline void click() {
    inputState.leftClicked = 1;
    updateInput();
}

class InteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        cursorDevice = {fakeScreenPosition, fakeClientOrigin, fakeWarp};
        tickClockMs = fakeClock;
        fakePointer = FakePointer{};
        fakeNowMs = 1000;
        appState = AppState{};
        appState.screenWidth = 1024;
        appState.screenHeight = 768;
        appState.ready = 1;
        inputState = InputState{};
        replayState = ReplayState{};
        sessionState = SessionState{};
        clockSettings = ClockSettings{};
        stopAllAnalysis();
        analysisState = AnalysisState{};
        resetSoundTable();
        gameState.playerType[1] = 1;
        gameState.playerType[2] = 2;
        gameState.computerLevel[1] = gameState.computerLevel[2] = 0;
        initViewState(1024, 768);
        computeLayout(1024, 768);
        presetModernView();
        gameState.gameNumber = 0;
        newGame();
        viewState.titleShown = 0;
        viewState.fadingIn = 0;
        viewState.fadeAlpha = 0;
        viewState.keyDelay = 0;
        viewState.lastTickMs = fakeNowMs;
        pointAt(512, 300);
        updateInput();  // the pointer's position becomes the mouse position and the anchor
    }
    void TearDown() override {
        stopSearch();
        stopAllAnalysis();
        if (appState.recordFile) std::fclose(appState.recordFile);
        appState.recordFile = nullptr;
    }
};
