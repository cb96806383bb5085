#pragma once
#include <cstdint>

#include "chess/castle_rights.h"
#include "chess/position.h"

// Marks one square a ray or step reaches: returns 1 when the ray must stop here, else 0.
int16_t scanSquare(int16_t side, int square, const Position& position, TargetMap& map);

// Marks in map every square the piece on `square` (of `side`) can move to, and 2 on its own
// square. Pseudo-legal; the map is not cleared first. Only flag value 1 enables castling.
void generateTargets(int16_t side, int square, const Position& position, TargetMap& map, int16_t kingsideFlag,
                     int16_t queensideFlag);

// Leaves in map a 1 on every square some piece of side can move to. The two-argument form
// writes gameState.attackMap.
void buildAttackMap(int16_t side, const Position& position, TargetMap& map);
void buildAttackMap(int16_t side, const Position& position);

// True when the king of side (the highest-numbered one) stands on a square the other side can
// move to; false without such a king. Writes no shared state, so any thread may call it.
bool isKingAttacked(int16_t side, const Position& position);

// The castling flags for the piece on square: the king of side that may still castle, with
// the squares between empty and untouched by the other side's targets. scratch receives the
// other side's attack map when it is needed.
struct CastlingFlags {
    int16_t kingside = 0;
    int16_t queenside = 0;
};
CastlingFlags castlingFlags(int16_t side, int square, const Position& position, const CastleRights& rights,
                            TargetMap& scratch);
// The same, judged with the rights of the game record; the three-argument form uses
// gameState.attackMap as scratch.
CastlingFlags castlingFlags(int16_t side, int square, const Position& position, TargetMap& scratch);
CastlingFlags castlingFlags(int16_t side, int square, const Position& position);

// True when side has a target whose plain displacement leaves its king unattacked.
bool hasLegalMove(int16_t side, const Position& position);
