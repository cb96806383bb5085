#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pgn/pgn_reader.h"

// The replay: the chooser card that lists a PGN file's games, and the game being watched.
// While appState.replaying is set, the board shows moves of a game from a file: nothing is recorded, no search
// starts, no clock runs and board clicks move nothing.
struct ReplayState {
    // The chooser card.
    int16_t chooserShown = 0;
    std::string fileText;              // the listed file's text; the summaries point into it
    std::vector<PgnSummary> games;     // newest first
    std::string chooserMessage;        // why the list is empty (unreadable file, no games)
    int32_t firstRow = 0;              // the list's scroll: the entry shown on the top row
    // A game's number being typed on the card ("" none), and the tick of its last digit.
    std::string typedNumber;
    int32_t typedAtTick = 0;
    int16_t hoverRow = -1;             // the row under the mouse, -1 none
    int16_t closeHover = 0;

    // The game being watched (while appState.replaying is set).
    PgnGame game;
    int16_t plyShown = 0;              // moves of game.moves standing on the board
    int16_t buttonHover = -1;          // the step button under the mouse, -1 none
    std::string note;                  // the game's read error, or why a move could not be shown
    // Who played before the replay, given back when it ends.
    int16_t playerType[3] = {};
    int16_t computerLevel[3] = {};

    uint32_t gameSerial = 0;           // bumped by each replay started: a new game to analyse
    // Bumped whenever the texts above change, so the frame knows to draw its panels afresh.
    uint32_t generation = 0;
};

extern ReplayState replayState;

// A game whose "[FEN ...]" could not be set up shows no position of its own to play on from.
inline bool replayOffersPlayOn(const ReplayState& r) { return !r.game.setUpRefused; }
