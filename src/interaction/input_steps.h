#pragma once
#include <cstdint>

#include "render/hit_boxes.h"

// The steps of updateInput, each in a file of its own, and the commands they share.

// The mouse position; a middle drag pans and a right drag orbits with the pointer held still.
void updateMousePosition();
// The key table: the first held key whose condition holds acts.
void applyKeys();
// One left click, at the place it was pressed: the first screen that takes it, then the menu
// bar. A board click while a piece glides is held for the glide's end.
void handleLeftClick();
// The board clicks held during a glide, in order, once the board is at rest; dropped when a
// card, a menu or a replay has taken the board meanwhile.
void actOnHeldBoardClicks();
// The wheel changes the camera distance.
void applyWheel();

// Acts on item of menu (0 "Game", 1 "Graphics", 2 "Windows"); true when the menu stays open.
// Items outside the menu do nothing.
bool runMenuCommand(int menu, int item);

// "New Game": stops the search and sets up a new game, unless the setup card is already up.
void requestNewGame();
// "Take Back" and Backspace: takes back the last move, or against the computer its reply and
// the human's move before it, so a human is to move again; stops a search of the position.
// Does nothing behind a card, in mid-glide, with the promotion chooser up or before a move.
void requestTakeBack();
// "Exit", and Escape with nothing open and no game in progress: stops the search and starts
// the closing fade.
void requestExit();
// Escape, once a press: closes what is open (a menu, the replay chooser); with nothing open and
// a game in progress asks "Leave the game?"; otherwise quits. Escape on the question leaves.
void pressEscape();
// With the question up: Escape or Enter leaves, any other key or a click stays (the click is
// spent on it). True when the question was answered; the keys and clicks then do nothing else.
bool answerLeavePrompt();
// Human -> computer level 1 -> ... -> level 5 -> each engine set up -> human.
void cycleSidePlayer(int16_t side);
// The setup card's start button: the engines of the game are started, and once they have
// answered (at once when there are none) the game begins (interaction/game_start.h).
void startPlay();
// The card's time control steps to the next it offers; "Flag falls" turns on or off.
void cycleTimeControl();
void toggleFlagFalls();
// The card's "Continue": the record's unfinished game is played back onto the board and goes on.
void continueFromCard();
// A click on the board with nothing else in the way: select, move or deselect.
void clickBoard();

// "Replay Game": the chooser card with the games of the record file.
void requestReplayChooser();
// A click on the chooser card: a row replays its game, the close button takes the card down.
void clickReplayChooser();
// The replay's keys and step buttons: one step each, while a replay shows and no card is up.
void requestReplayStep(ReplayButton button);
// The step button under the mouse acts; false when the mouse is over none.
bool clickReplayButtons();
