#pragma once
#include <cstdint>
#include <cstdio>

struct PackEntry;  // the pack directory record, read by the pack loader

// The application record: one per process, read and written directly.
struct AppState {
    // The size the settings ask for: the window's in windowed mode, the switched mode's when
    // a mode switch is asked for. The window's size as it is lies in the layout record.
    int32_t screenWidth = 1024;
    int32_t screenHeight = 768;
    int32_t colorBits = 32;
    int32_t refreshRate = 75;  // 0: let the driver choose
    uint8_t soundEnabled = 1;
    uint8_t fullScreen = 1;
    uint8_t active = 1;         // the window is not minimised
    uint8_t pictureLost = 0;    // the window was exposed or restored: its picture must be drawn again
    int32_t quitRequested = 0;  // the main loop ends when non-zero
    int16_t ready = 0;          // start-up complete; frames and ticks do nothing before
    uint32_t windowHandle = 0;  // the window system's id of the game window, 0 for none
    std::FILE* packFile = nullptr;
    PackEntry* packDirectory = nullptr;
    uint32_t packEntryCount = 0;
    std::FILE* recordFile = nullptr;  // "GamesPlayed.PGN"; null when it could not be opened
    uint8_t recordGameOpen = 0;       // the record holds a game's header but not yet its end
    uint8_t recordFailed = 0;
    uint8_t replaying = 0;            // a game from a file is on the board: nothing is recorded         // the record could not be opened or written: nothing more is written
    uint32_t timerId = 0;             // non-zero while the tick runs
    int16_t timerPeriodMs = 4;
};

extern AppState appState;

constexpr const char* packFileName = "Orvane.ZKT";
constexpr const char* recordFileName = "GamesPlayed.PGN";
