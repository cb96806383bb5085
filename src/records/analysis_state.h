#pragma once
#include <cstdint>
#include <vector>

#include "records/board_types.h"

// What the analysis shows: the hint on the board during a game, and the evaluations and marks
// of a replayed game for its graph and move list. Written on the main thread from the
// analysis worker's published results.
struct AnalysisState {
    // The hint: its two squares while shown (noSquare otherwise), and whether it is being found.
    int16_t hintFrom = noSquare;
    int16_t hintTo = noSquare;
    int16_t hintThinking = 0;
    // The position it was asked in: the game's number and its moves played then. The record
    // writes "{hint}" on the move made from that position.
    int16_t hintGame = -1;
    int32_t hintPly = -1;

    // The replay's analysis: one entry per position of the game (0 the start). evalKnown 0
    // means not analysed yet; graphHeight -1..1 (White up); mark 0 none, 1 ?!, 2 ?, 3 ??
    // for the move that led to the position; betterFrom/To the analysis's move in it.
    int16_t replayAnalysing = 0;   // the worker runs
    int16_t graphShown = 0;        // evaluations are known for this game (analysed or read)
    std::vector<int8_t> evalKnown;
    std::vector<float> graphHeight;
    std::vector<int8_t> mark;
    std::vector<int16_t> betterFrom, betterTo;
    uint32_t generation = 0;       // bumped whenever the replay's entries change
};

extern AnalysisState analysisState;
