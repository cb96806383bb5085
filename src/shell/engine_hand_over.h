#pragma once

// The main loop's side of the engine players, once a pass: a game waiting for its engines
// begins when they have answered, an engine's move is played as the computer's is, and
// trouble with an engine shows in the window's title.
void handOverEngines();
