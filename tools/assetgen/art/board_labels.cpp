#include "art/board_labels.h"

#include <algorithm>
#include <string>

#include "kit/fonts.h"
#include "art/materials.h"

void addBoardLabels(RgbImage& board, Colour ink) {
    const int n = board.width;
    const float scale = float(n) / float(boardLayoutSize);
    const float fieldStart = float(boardFramePixels) * scale, square = float(boardSquarePixels) * scale;
    const float size = 24.0f * scale;
    // Centred across the frame's outer part, clear of the strip the board's edges use
    // and of the inlaid line next to the field.
    const float across = 31.0f * scale;
    // White's labels: letters along the near (bottom) edge, ranks up the left edge. Black's,
    // for the board turned round: the same along the far and right edges, upside down, so from
    // either side the near letters read a-h or h-a the right way up.
    Coverage white(n, n), black(n, n);
    for (int i = 0; i < 8; ++i) {
        float centre = fieldStart + square * (float(i) + 0.5f);
        const float nearEdge = float(n) - across + 0.36f * size, rankBaseline = centre + 0.36f * size;
        drawTextCentred(white, Face::SansBold, size, centre, nearEdge, std::string(1, char('a' + i)));
        drawTextCentred(white, Face::SansBold, size, across, rankBaseline, std::string(1, char('8' - i)));
        // Drawn upright at the mirrored place, then the whole picture turned half round.
        drawTextCentred(black, Face::SansBold, size, centre, nearEdge, std::string(1, char('h' - i)));
        drawTextCentred(black, Face::SansBold, size, across, rankBaseline, std::string(1, char('1' + i)));
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float k = std::clamp(std::max(white.at(x, y), black.at(n - 1 - x, n - 1 - y)), 0.0f, 1.0f) * 0.9f;
            if (k <= 0) continue;
            uint8_t* p = board.pixel(x, y);
            p[0] = uint8_t(float(p[0]) + (ink.r - float(p[0])) * k + 0.5f);
            p[1] = uint8_t(float(p[1]) + (ink.g - float(p[1])) * k + 0.5f);
            p[2] = uint8_t(float(p[2]) + (ink.b - float(p[2])) * k + 0.5f);
        }
    }
}
