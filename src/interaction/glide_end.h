#pragma once

// The end of a move on screen, once its gliding piece stands on its square: the move's sound
// from the mouse's side, the new position shown, the clocks running, then the promotion
// chooser or the computer's search, and the pending check and end-of-game sounds. The shell
// installs it as the frame's glide-arrival hook.
void finishGlide();

// The check and end-of-game sounds the last move left pending, played now. A glide's end
// plays them; a promotion, finished in the chooser after its glide, plays them at once.
void playPendingSounds();
