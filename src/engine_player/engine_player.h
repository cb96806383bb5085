#pragma once
#include <string>

#include "uci/uci_moves.h"

// The game's sides that a UCI engine plays (playerEngine): one engine process a side, started
// when a game starts and stopped when it ends. An engine that misbehaves in any way is
// stopped and its side handed to a human, with the reason on stderr and in engineSetup.note,
// so the game always goes on. All calls are made from the main thread.

// Starts the engine of each engine side; true when the game is to wait for their greetings
// (pollGameEngines then says when it may begin). A side whose engine cannot be started
// becomes a human at once.
bool startGameEngines();
// Ends the engines of the game (asked to quit, killed after a grace period, reaped).
void stopGameEngines();
// True from startGameEngines until pollGameEngines has said the game may begin.
bool gameEnginesStarting();

// The side to move begins to think: the computer's search, or its engine asked for a move
// with the game's moves and clocks. Nothing for a human or a game that is over.
void startThinking();
// Whatever thinks stops: the search is ended, an engine's move no longer wanted.
void stopThinking();

struct EngineTurn {
    bool gameCanBegin = false;  // every engine of a starting game has answered or failed
    bool moved = false;         // the side to move's engine chose move
    UciMove move;
};
// Reads the engines' answers and keeps their time limits; called once a main-loop pass.
EngineTurn pollGameEngines();

// The game's moves from its start (or the position it was set up from), as the engine
// protocol's "position" command gives them.
std::string gamePositionLine();

// How long an engine may leave "uci", "isready" or "stop" unanswered: 10 s, or
// ORVANE_ENGINE_REPLY_MS (1 to 600000) where tests make it shorter.
int engineReplyMs();
