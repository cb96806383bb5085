/*
 * Runs a tick's typed characters through a one-line editor kept in viewState and plays the
 * finished text as a move. applyMoveEntryKeys opens, edits and closes the line; sendMoveEntry
 * reads the text against the current position and hands the move to playMove. A move sent in
 * mid-glide stays marked in moveEntrySent, and later ticks try it again until the piece stands.
 */
#include "interaction/move_entry.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "chess/make_move.h"
#include "game_record/play_move.h"
#include "pgn/typed_move.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/input_state.h"
#include "records/view_state.h"
#include "replay/replay_state.h"

namespace {
// A human is to move and the board takes moves: no card up, no replay, no chooser waiting.
bool humanMayType() {
    const ViewState& v = viewState;
    const GameState& g = gameState;
    return !v.titleShown && !v.setupShown && !appState.replaying && !replayState.chooserShown && g.gameOver == 0 &&
           g.playerType[sideIndex(g.sideToMove)] == playerHuman && !v.promotionPending && !v.promotionShown;
}

void openLine() {
    ViewState& v = viewState;
    v.moveEntryOpen = 1;
    v.moveEntrySent = 0;
    v.moveEntryText[0] = v.moveEntryMessage[0] = '\0';
}

void closeLine() {
    ViewState& v = viewState;
    v.moveEntryOpen = v.moveEntrySent = 0;
    v.moveEntryText[0] = v.moveEntryMessage[0] = '\0';
}

void say(const std::string& message) {
    std::snprintf(viewState.moveEntryMessage, sizeof viewState.moveEntryMessage, "%s", message.c_str());
}

// Every key down now was the line's: none acts in the key table before it is released.
void takeHeldKeys() {
    for (int key = 0; key < 256; ++key)
        if (inputState.keyDown[key]) inputState.keyTaken[key] = 1;
}

void edit(char c) {
    ViewState& v = viewState;
    const size_t length = std::strlen(v.moveEntryText);
    if (c == '\b') {
        if (length > 0) v.moveEntryText[length - 1] = '\0';
    } else if (c >= ' ' && c <= '~' && length + 1 < sizeof v.moveEntryText) {
        // Here length + 1 is still inside the array, so the terminator fits; a character typed on
        // a full line is dropped.
        v.moveEntryText[length] = c;
        v.moveEntryText[length + 1] = '\0';
    }
    v.moveEntryMessage[0] = '\0';
}
}  // namespace

void sendMoveEntry() {
    ViewState& v = viewState;
    // Cleared before any return, so only the glide branch below leaves the move waiting.
    v.moveEntrySent = 0;
    if (!humanMayType()) return;
    // Sent in mid-glide, the move waits for the board to stand.
    if (v.liveScene.pieceMoving) {
        v.moveEntrySent = 1;
        return;
    }
    Move move;
    std::string message;
    if (!readTypedMove(rulesStateOf(gameState), v.moveEntryText, move, message)) {
        say(message);
        return;
    }
    if (playMove(move) == MoveOutcome::Rejected) {
        say(std::string(v.moveEntryText) + " is not a legal move");
        return;
    }
    closeLine();
}

bool applyMoveEntryKeys() {
    ViewState& v = viewState;
    if (v.moveEntryOpen && !humanMayType()) closeLine();
    // Noted before the loop, so the key that closes the line, such as Escape, still counts as the
    // line's and is kept from the key table.
    const bool wasOpen = v.moveEntryOpen != 0;
    for (int i = 0; i < inputState.typedCount; ++i) {
        const char c = inputState.typedText[i];
        if (!v.moveEntryOpen) {
            // Characters before the opening key are skipped, those after it are text: Enter, "e4",
            // Enter in one tick opens the line, fills it and sends it.
            if ((c == '\r' || c == '\t') && humanMayType()) openLine();
        } else if (c == '\x1b') {
            closeLine();
        } else if (c == '\r') {
            sendMoveEntry();
        } else if (c != '\t') {
            edit(c);
        }
    }
    inputState.typedCount = 0;
    if (v.moveEntryOpen && v.moveEntrySent) sendMoveEntry();
    if (!wasOpen && !v.moveEntryOpen) return false;
    takeHeldKeys();
    return true;
}
