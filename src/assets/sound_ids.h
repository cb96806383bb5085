#pragma once
#include <cstdint>

// Sound ids: indices into soundTable, fixed by the load order. Where three variants exist the
// caller adds a random 0..2 to the base id. Plain constants, so the rules can name a sound
// without linking the audio.
enum SoundId : int16_t {
    soundMovePiece = 0,       // 0..2
    soundCapturedPiece = 3,   // 3..5
    soundCheck = 6,           // 6..8
    soundStillCheck = 9,      // 9..11
    soundPutsYouInCheck = 12, // 12..14
    soundWhiteWins = 15,
    soundBlackWins = 16,
    soundDrawGame = 17,
    soundNewGame = 18,        // 18..20
};
constexpr int soundIdCount = 21;
