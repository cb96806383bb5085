#pragma once
#include <SDL.h>

// The virtual-key number for an SDL key, or 0 for a key without one.
int virtualKeyOf(SDL_Keycode key, SDL_Scancode scancode);
