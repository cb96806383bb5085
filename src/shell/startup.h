#pragma once

struct PgnGame;

// The whole life of the game program: start-up, main loop, shutdown. Returns the exit code.
// With a game to replay, the program opens straight onto its replay, without the opening card.
int runGame(const PgnGame* replay = nullptr);
// Reads "ZKT.cfg" (running the settings tool when it is missing) and opens the window.
bool startDisplay(const char* title);
