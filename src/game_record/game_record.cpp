#include "game_record/game_record.h"

#include <cstdio>
#include <string>

#include "records/game_state.h"
#include "platform/calendar_time.h"
#include "records/app_state.h"

void writeGameHeader() {
    std::FILE* file = appState.recordFile;
    if (!file) return;
    // Written through at once, like every move (see writeRecordLine).
    const std::string date = currentCalendarTime();
    std::fprintf(file, "\n\n[Event \"Game %d of this session\"]\n", gameState.gameNumber);
    std::fprintf(file, "[Date \"%s\"]\n", date.c_str());
    for (int side = 1; side <= 2; ++side) {
        std::fputs(side == sideWhite ? "[White \"" : "[Black \"", file);
        if (gameState.playerType[side] == playerHuman)
            std::fputs("Human\"]\n", file);
        else
            std::fprintf(file, "Computer Level %d\"]\n", gameState.computerLevel[side] + 1);
    }
    std::fflush(file);
    appState.recordGameOpen = 1;
}

void writeUnfinishedMarker() {
    std::FILE* file = appState.recordFile;
    const bool open = appState.recordGameOpen != 0;
    appState.recordGameOpen = 0;
    // A game that ended has its result in its last move's line already.
    if (!file || !open || gameState.gameOver != 0) return;
    std::fputs(" *\n\n\n", file);
    std::fflush(file);
}

void writeRecordLine() {
    if (!appState.recordFile) return;
    std::fprintf(appState.recordFile, "%s%-8s", gameState.movePrefix, gameState.moveText);
    // Every move reaches the file at once, so a game is not lost when the program is ended
    // from outside or crashes.
    std::fflush(appState.recordFile);
}
