/*
 * Ties sound ids to pack entry names by position alone: soundCheck is 6 and element 6 is
 * "Check1.wav", so the order here must match the SoundId enum.
 */
#include "assets/sound.h"

const char* const soundFileNames[soundIdCount] = {
    "MovePiece1.wav",      "MovePiece2.wav",      "MovePiece3.wav",
    "CapturedPiece1.wav",  "CapturedPiece2.wav",  "CapturedPiece3.wav",
    "Check1.wav",          "Check2.wav",          "Check3.wav",
    "StillCheck1.wav",     "StillCheck2.wav",     "StillCheck3.wav",
    "PutsYouInCheck1.wav", "PutsYouInCheck2.wav", "PutsYouInCheck3.wav",
    "WhiteWins.wav",       "BlackWins.wav",       "DrawGame.wav",
    "NewGame1.wav",        "NewGame2.wav",        "NewGame3.wav",
};
