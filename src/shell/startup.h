#pragma once

// The whole life of the game program: start-up, main loop, shutdown. Returns the exit code.
int runGame();
// Reads "ZKT.cfg" (running the settings tool when it is missing) and opens the window.
bool startDisplay(const char* title);
