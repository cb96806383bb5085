#pragma once
#include <cstdint>

// A measurement hook for bench/game_bench.sh; it changes nothing the game draws, picks,
// sounds or records.
//   ORVANE_FRAME_LOG=PATH  appends one line per frame drawn: "START END FADE X Y CLICKS GLIDE
//                          SELECTED MOVES LEAVE CONTINUE HINT ANALYSED PLY SCALE", START
//                          and END in nanoseconds on the steady clock (CLOCK_MONOTONIC), START
//                          before the frame's ticks, END after its buffer swap and before the
//                          pacing sleep, FADE the fade's alpha after the frame, X Y the pointer
//                          as the frame drew and picked it (client area, from the top left),
//                          CLICKS the left clicks acted on so far, GLIDE 1 when the frame drew a
//                          piece gliding, SELECTED the square of the piece picked up ("e2") or
//                          "-", MOVES the moves of the game that stand, LEAVE 1 while "Leave the
//                          game?" waits for its answer, CONTINUE 1 while the new-game card offers
//                          to continue the record's unfinished game, HINT the hint's or better
//                          move's squares drawn ("g1f3") or "-", ANALYSED the replayed game's
//                          positions with an evaluation (-1: no graph), PLY the replay's moves
//                          on the board (-1: no replay), SCALE the scale its scene was drawn at
//                          (1 but while it moves on a slow renderer, src/render/adaptive_scale.h).
//                          The first line is the
//                          first frame drawn. Tests wait on it for what the game has shown.
//   ORVANE_NO_PACING=1     leaves out the pacing sleep and draws every frame, also one that
//                          repeats the picture on screen, so frames follow each other at once.
void openFrameLog();
void closeFrameLog();
uint64_t frameLogClock();
// Writes the line of the frame that began at startNs; does nothing without a log.
void logFrame(uint64_t startNs, float fadeAlpha);
bool framePacingWanted();
