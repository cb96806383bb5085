/*
 * Turns one poll of the engines per pass into at most a game start, a played move and a new window
 * title.
 */
#include "shell/engine_hand_over.h"

#include <string>

#include "engine_player/engine_player.h"
#include "interaction/game_start.h"
#include "platform/display.h"
#include "records/engine_setup.h"
#include "shell/computer_move.h"

namespace {
uint32_t noteShown = 0;

}  // namespace

void handOverEngines() {
    const EngineTurn turn = pollGameEngines();
    if (turn.gameCanBegin) beginPlay();
    if (turn.moved) playComputerMove(turn.move);
    // The count, not the text, marks a new note, so the title is set only on a change; an empty
    // note brings back the plain title.
    if (engineSetup.noteCount != noteShown) {
        noteShown = engineSetup.noteCount;
        setDisplayTitle(engineSetup.note[0] ? (std::string("Orvane - ") + engineSetup.note).c_str() : "Orvane");
    }
}
