#pragma once

// The game chosen on the setup card begins: the card goes, the new-game sound, the game
// header, and the first move's thinking when a computer or an engine has it. startPlay calls
// it at once for a game without engines, the main loop once a game's engines have answered.
void beginPlay();
