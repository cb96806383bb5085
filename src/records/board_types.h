#pragma once
#include <array>
#include <cstdint>

// 64 one-byte letters, one per square: "prnbqk" White, "PRNBQK" Black, ' ' empty,
// 'e' / 'E' the square a White / Black pawn has just skipped with its double step.
// Square s has row s / 8 (row 0 is rank 8) and file s % 8 (file 0 is file a).
using Position = std::array<char, 64>;

// Per square: 0 nothing, 1 a target of the scanned piece or side, 2 the scanned piece's own square.
using TargetMap = std::array<int8_t, 64>;

// Sides number the per-side fields of the records (entry 0 unused).
constexpr int16_t sideWhite = 1;
constexpr int16_t sideBlack = 2;
// A side number as an index of the per-side fields: anything but Black counts as White.
constexpr int16_t sideIndex(int16_t side) { return side == sideBlack ? sideBlack : sideWhite; }

// Who plays a side (GameState::playerType).
constexpr int16_t playerHuman = 1;
constexpr int16_t playerComputer = 2;
constexpr int16_t playerEngine = 3;  // another chess program, over UCI (records/engine_setup.h)

constexpr int16_t noSquare = -1;

// The letters that number the pieces 0..11 (models, the gliding piece, the promotion chooser).
constexpr const char* pieceLetters = "prnbqkPRNBQK";
