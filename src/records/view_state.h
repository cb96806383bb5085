#pragma once
#include <cstdint>

#include "records/board_types.h"

// The camera and the gliding piece. The frame draws from a copy (frameScene) taken at its
// start, so camera changes in mid-frame do not tear.
struct SceneState {
    int16_t pieceMoving = 0;  // 1 while the moved piece glides to its square
    int16_t movingPiece = 0;  // piece index 0..11 of the gliding piece
    float pieceX = 0, pieceY = 0, pieceZ = 0;
    float targetX = 0, targetY = 0, targetZ = 0;
    float yaw = 0;            // degrees, kept in 0..360
    int16_t distance = 0;     // 1..225
    float pitch = 0;          // degrees, 10..90
    int16_t height = 0;       // 0..100
    float panX = 0, panY = 0, panZ = 0;
    // Degrees the board is turned about its centre from White's side to the side at the
    // bottom: 0 White, 180 Black, between while it turns over. Camera yaw and spin sit on top.
    float sideTurn = 0;

    bool operator==(const SceneState&) const = default;
};

enum class RenderPass : int16_t { Normal = 0, Pick = 1, Reflection = 2, Shadow = 3 };

// The whole board as seen: the camera's yaw on top of the side at the bottom.
inline float boardYaw(const SceneState& scene) { return scene.yaw + scene.sideTurn; }

// World geometry: square s is centred at (file * 10.5 - 36.75, 0, row * 10.5 - 36.75).
constexpr float squareSize = 10.5f;
constexpr float boardHalfSpan = 36.75f;
inline float squareCentreX(int square) { return static_cast<float>(square % 8) * squareSize - boardHalfSpan; }
inline float squareCentreZ(int square) { return static_cast<float>(square / 8) * squareSize - boardHalfSpan; }

constexpr int boardVariantCount = 6;
// Every board but the canvas one shows reflections.
constexpr int16_t boardReflective[boardVariantCount] = {0, 1, 1, 1, 1, 1};

struct ViewState {
    SceneState liveScene;
    SceneState frameScene;

    int16_t flatView = 0;
    int16_t bottomSide = sideWhite;  // the side whose pieces stand nearest the viewer
    int16_t shadowsOn = 1;
    int16_t reflectionsOn = 1;
    int16_t adaptiveMotion = 1;  // a moving scene may be drawn at a reduced scale
    int16_t clockOn = 1, capturesOn = 1, movesOn = 1;
    int16_t boardIndex = 1;
    int16_t pieceSetIndex = 1;
    int16_t spinMode = 1;
    float spinSpeed = 0;
    int16_t keyDelay = 3;
    int16_t titleShown = 1;
    int16_t setupShown = 1;
    int16_t promotionShown = 0;
    int16_t promotionPending = 0;
    int16_t promotionSquare = 0;
    // The typed-move line: open while a human types a move, what was typed, and what was said
    // of the last move tried (empty when nothing). A move sent while a piece glides waits for it.
    int16_t moveEntryOpen = 0;
    int16_t moveEntrySent = 0;
    char moveEntryText[20] = {};
    char moveEntryMessage[80] = {};
    int16_t menuOpen[3] = {};
    int16_t menuHoverItem = -1;
    int16_t titleHover[3] = {};
    int16_t pointerOverActive = 0;
    int16_t sideButtonHover[2] = {};
    int16_t startButtonHover = 0;
    int16_t pickedSquare = noSquare;
    int16_t selectedSquare = noSquare;
    int8_t moveTargets[64] = {};
    int8_t lastMoveMarks[64] = {};
    char displayBoard[64] = {};
    float mouseX = 0, mouseY = 0;  // pixels from the left and from the bottom
    int32_t anchorCursorX = 0, anchorCursorY = 0;
    float fadeAlpha = 1.0f;
    int16_t fadingIn = 1, fadingOut = 0;
    int16_t quitAfterFade = 0;
    float tickScale = 0;
    uint32_t lastTickMs = 0;
    int32_t tickCount = 0;
    float clockMs[3] = {0, 1800000.0f, 1800000.0f};  // by side number
    int16_t clockRunning = 0;
    int32_t moveSound = 0;
    int16_t checkSoundPending = 0, whiteWinsSoundPending = 0, blackWinsSoundPending = 0, drawSoundPending = 0;
};

extern ViewState viewState;

