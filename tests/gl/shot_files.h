#pragma once
// What the picture programs (render_shots, motion_shots) share: their arguments, the middle
// game they show, and writing a frame read back as a PNG.
#include <cstdint>
#include <string>
#include <vector>

// OUTDIR [WIDTH HEIGHT], 1024 x 768 unless given; false (the usage printed) otherwise.
bool readShotArguments(int argc, char** argv, const char* usage, std::string& dir, int& width, int& height);

// A middle game, row 0 (Black's back row) first, White in upper case.
extern const char* const middleGame;
// Sets rows, listed so, on the game's and the shown board.
void setPosition(const char* rows);

// Pixels read back from the frame buffer (rows from the bottom) as a PNG; false, with the
// reason printed, when it cannot be written.
bool writeShot(const std::string& path, int width, int height, const std::vector<uint8_t>& bottomUp);
