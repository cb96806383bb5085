#pragma once
#include <cstdint>

struct GameState;

// Castling rights, indexed by side number (entry 0 unused). Only the value 1 allows anything.
struct CastleRights {
    int16_t canCastle[3] = {0, 0, 0};  // the king has neither moved nor castled
    int16_t kingside[3] = {0, 0, 0};   // the rook of file h has not left its corner
    int16_t queenside[3] = {0, 0, 0};  // the rook of file a has not left its corner

    // The king has not moved and the rook of that side has not left its corner.
    int kingsideAllowed(int side) const { return canCastle[side] == 1 && kingside[side] == 1; }
    int queensideAllowed(int side) const { return canCastle[side] == 1 && queenside[side] == 1; }
};

// The rights a game record holds, and the record's fields set to rights.
CastleRights castleRightsOf(const GameState& game);
void storeCastleRights(const CastleRights& rights, GameState& game);
