#include "game_record/move_list.h"

#include <cstdio>
#include <cstring>

#include "records/game_state.h"

namespace {
// A result suffix shows on screen without its line feeds.
void dropTrailingLineFeeds(char* line) {
    size_t length = std::strlen(line);
    while (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
}
}  // namespace

void appendMoveList(int16_t side) {
    GameState& g = gameState;
    if (side == sideWhite) {
        ++g.moveListRow;
        if (g.moveListRow >= 6) {
            g.moveListRow = 5;
            for (int line = 1; line < 6; ++line) {
                std::memcpy(g.moveListWhite[line - 1], g.moveListWhite[line], sizeof g.moveListWhite[line]);
                std::memcpy(g.moveListBlack[line - 1], g.moveListBlack[line], sizeof g.moveListBlack[line]);
            }
            std::strcpy(g.moveListWhite[5], " ");
            std::strcpy(g.moveListBlack[5], " ");
        }
        char* line = g.moveListWhite[g.moveListRow];
        std::snprintf(line, sizeof g.moveListWhite[0], "%3d. %-8.39s", g.moveNumber, g.moveText);
        dropTrailingLineFeeds(line);
    } else {
        // A game set up with Black to move opens its first row with White's move left out.
        if (g.moveListRow < 0) {
            g.moveListRow = 0;
            std::snprintf(g.moveListWhite[0], sizeof g.moveListWhite[0], "%3d. ...", g.moveNumber);
        }
        char* line = g.moveListBlack[g.moveListRow];
        std::snprintf(line, sizeof g.moveListBlack[0], "%.39s", g.moveText);
        dropTrailingLineFeeds(line);
    }
}
