#pragma once

// The typed-move line. Enter or Tab opens it while a human is to move; while it is open every
// key goes to it: the characters typed show on it, Backspace takes the last one back, Escape
// closes it and Enter plays the move written, or says on the line why it cannot.

// One tick's keys for the line; true when the line took them (the key table then leaves every
// key alone). With the line closed, false unless Enter or Tab opened it.
bool applyMoveEntryKeys();
// The line's text tried as a move now: played through playMove when it is a legal move of the
// side to move, the line then closed; otherwise the reason shown on it.
void sendMoveEntry();
