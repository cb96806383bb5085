/*
 * Reads the output folder and picture size from the command line, puts a 64-character position on
 * both boards, and stores a frame's pixels as a picture. Failures are printed to stderr and
 * returned as false.
 */
#include "gl/shot_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "contactsheet/png_writer.h"
#include "records/game_state.h"
#include "records/view_state.h"

const char* const middleGame =
    "r   kb r"
    "pp  qppp"
    "  n pn  "
    "  bp    "
    "   P B  "
    "  N  N  "
    "PPP QPPP"
    "R   KB R";

bool readShotArguments(int argc, char** argv, const char* usage, std::string& dir, int& width, int& height) {
    width = 1024;
    height = 768;
    if (argc == 4) {
        width = std::atoi(argv[2]);
        height = std::atoi(argv[3]);
    }
    // Text that is no number comes out of atoi as 0, so the lower limit of 64 refuses it too.
    if ((argc != 2 && argc != 4) || width < 64 || height < 64 || width > 4096 || height > 4096) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return false;
    }
    dir = argv[1];
    return true;
}

// Needs at least 64 characters; spaces are copied as they are. The K at index 60 of middleGame is
// stored as k. Only the two boards change, not the side to move.
void setPosition(const char* rows) {
    // The game's letters are the other way round (lower case is side 1, which starts on rows 6
    // and 7).
    for (int s = 0; s < 64; ++s) {
        char c = rows[s];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        gameState.board[static_cast<size_t>(s)] = c;
        viewState.displayBoard[s] = c;
    }
}

bool writeShot(const std::string& path, int width, int height, const std::vector<uint8_t>& bottomUp) {
    std::vector<uint8_t> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 3;
    // Row 0 of the picture is the last row read back: at height 768 it comes from row 767.
    for (int y = 0; y < height; ++y)
        std::memcpy(&topDown[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height - 1 - y) * row], row);
    if (writePng(path, width, height, topDown)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}
