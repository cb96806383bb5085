/*
 * Copies castling rights between a game record and a CastleRights value, one side at a time,
 * without checking them against the board.
 */
#include "chess/castle_rights.h"

#include "records/game_state.h"

CastleRights castleRightsOf(const GameState& game) {
    CastleRights rights;
    // Entry 0 keeps its initial zeros, as the loop covers only the two side numbers.
    for (int side = sideWhite; side <= sideBlack; ++side) {
        rights.canCastle[side] = game.canCastle[side];
        rights.kingside[side] = game.castleKingside[side];
        rights.queenside[side] = game.castleQueenside[side];
    }
    return rights;
}

void storeCastleRights(const CastleRights& rights, GameState& game) {
    for (int side = sideWhite; side <= sideBlack; ++side) {
        game.canCastle[side] = static_cast<uint8_t>(rights.canCastle[side]);
        game.castleKingside[side] = static_cast<uint8_t>(rights.kingside[side]);
        game.castleQueenside[side] = static_cast<uint8_t>(rights.queenside[side]);
    }
}
