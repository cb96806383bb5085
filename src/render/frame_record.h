#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "records/view_state.h"

// Everything a frame draws from, copied once at its start from the game's records: the scene,
// the overlay, the pick and the frame's kept pictures read only this. A kept picture carries
// the part it was drawn from, so what the cache compares is what the drawing reads.

// What the background and the scene are drawn from: the camera and glide, the board as
// shown, its marks, the selection, the options and view, the board and piece set, the
// opening card, the chooser and whose it is, the viewport, and which catalogue the model
// slots hold.
struct SceneInputs {
    SceneState scene;
    char board[64] = {};
    int8_t moveTargets[64] = {};
    int8_t lastMoveMarks[64] = {};
    int16_t selectedSquare = noSquare;
    int16_t hintFrom = noSquare, hintTo = noSquare;  // the hint's squares, or the better move's
    int16_t flatView = 0;
    int16_t shadowsOn = 0;
    int16_t reflectionsOn = 0;
    int16_t boardIndex = 0;
    int16_t pieceSetIndex = 0;
    int16_t titleShown = 0;
    int16_t promotionShown = 0;
    int16_t sideToMove = 0;
    int32_t viewport[4] = {};
    uint32_t catalogueGeneration = 0;

    bool operator==(const SceneInputs&) const = default;
};

// The replay's texts as its panels print them: the chooser's visible rows, why its list is
// empty, how far the watched game stands, and why it stopped early. In std::array rather than
// plain arrays, which the defaulted comparison would take a character at a time: the record's
// parts are compared several times in every frame, and these texts are most of their bytes.
constexpr int replayRowsKept = 14;
using ReplayCell = std::array<char, 64>;
using ReplayRow = std::array<ReplayCell, 6>;  // number, date, white, black, result, moves
struct ReplayTexts {
    std::array<ReplayRow, replayRowsKept> rows = {};
    std::array<char, 160> chooserMessage = {};
    std::array<char, 256> note = {};  // shortened as the bar prints it
    std::array<char, 16> typedNumber = {};  // a game's number being typed on the card
    int32_t gameCount = 0, rowsShown = 0;
    int32_t plyShown = 0, moveCount = 0;
    int32_t playOnOffered = 0;  // "Play From Here" shown

    bool operator==(const ReplayTexts&) const = default;
};

// What the overlay's panels are drawn from: which cards and menus are up and lit, the
// options their items name, the labels and clock texts as shown, captures, move list,
// players, and the layout.
struct OverlayInputs {
    int16_t titleShown = 0;
    int16_t setupShown = 0;
    int16_t menuOpen[3] = {};
    int16_t menuHoverItem = -1;
    int16_t titleHover[3] = {};
    int16_t shadowsOn = 0, reflectionsOn = 0, boardIndex = 0;
    int16_t adaptiveMotion = 0;
    int16_t clockOn = 0, capturesOn = 0, movesOn = 0;
    const char* statusLabels[2] = {};  // string literals: equal pointers, equal texts
    const char* recordNote = nullptr;  // a string literal too
    char clockTexts[2][16] = {};
    char capturedBy[2][16] = {};
    char moveListWhite[6][75] = {};
    char moveListBlack[6][50] = {};
    int16_t playerType[2] = {};
    int16_t computerLevel[2] = {};
    std::array<char, 48> engineName[2] = {};  // the name set up of an engine side, empty for others
    std::array<char, 256> engineNote = {};    // the last trouble with an engine, empty for none
    int16_t sideButtonHover[2] = {};
    int16_t startButtonHover = 0;
    // The card's clock choices and its offer to continue; the question before leaving.
    char timeControlText[32] = {};
    int16_t flagFalls = 0, timeControlHover = 0, flagFallsHover = 0;
    int16_t continueOffered = 0, continueHover = 0, leavePromptShown = 0;
    // The replay's chooser and step buttons; generation stands for their texts.
    int16_t replayActive = 0, chooserShown = 0, chooserHoverRow = -1, chooserCloseHover = 0;
    int32_t chooserFirstRow = 0;
    int16_t replayButtonHover = -1;
    uint32_t replayGeneration = 0;
    ReplayTexts replay;
    // The replay's evaluation graph: one height per position (-1..1, White up), known or not,
    // and the mark of the move that led there (0 none, 1 ?!, 2 ?, 3 ??).
    int16_t graphShown = 0, analysing = 0;
    std::vector<float> graphHeight;
    std::vector<int8_t> graphKnown, graphMark;
    float uiScale = 0, menuBarLeft = 0, menuBarTop = 0;
    float setupPanelX = 0, setupPanelY = 0, setupShadowX = 0, setupShadowY = 0;
    float setupPanelSize = 0, setupShadowSize = 0, setupModelSize = 0;
    float rightShift = 0;
    int32_t screenWidth = 0, screenHeight = 0;
    // The typed-move line as typed, and what was said of the move tried.
    int16_t moveEntryOpen = 0;
    std::array<char, 20> moveEntryText = {};
    std::array<char, 80> moveEntryMessage = {};
    const char* resultText = nullptr;  // how the game ended, once its last glide is over; a string literal

    bool operator==(const OverlayInputs&) const = default;
};

// What the pointer is drawn from: where, which picture, on what screen.
struct PointerInputs {
    float mouseX = 0, mouseY = 0;
    int32_t variant = 0;
    float uiScale = 0;
    int32_t screenWidth = 0, screenHeight = 0;

    bool operator==(const PointerInputs&) const = default;
};

// What only the pick reads besides the scene: which square the chooser stands on, and
// whether the game is over (no piece is picked then).
struct PickExtras {
    int16_t promotionSquare = 0;
    int16_t gameOver = 0;

    bool operator==(const PickExtras&) const = default;
};

struct FrameRecord {
    SceneInputs scene;
    OverlayInputs overlay;
    PointerInputs pointer;
    PickExtras pick;
    float fadeAlpha = 0;  // drawn over everything, never kept
    int16_t ready = 0;       // start-up is done: before it, frames draw nothing
    int16_t pictureLost = 0;  // the window's picture is gone: the frame must be drawn
    // A moving scene may be drawn at a reduced scale (adaptive_scale.h); tickMs, the clock of
    // the frame's last tick, tells how long the scene has held still.
    int16_t adaptiveMotion = 0;
    uint32_t tickMs = 0;

    bool operator==(const FrameRecord&) const = default;
};

// The record of the frame being drawn (or last drawn).
extern FrameRecord frameRecord;

// Copies everything the frame draws from out of the game's records into frameRecord. The
// frame does this once at its start; a test that draws one part alone does it first.
void fillFrameRecord();
// A frame's start: the camera and the glide as they stand now become the frame's
// (viewState.frameScene, so that changes in mid-frame do not tear), then fillFrameRecord.
void takeFrameRecord();
