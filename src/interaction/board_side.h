#pragma once
#include <cstdint>

// Which side of the board is nearest the viewer, and the board turning over to it.

// Exactly one human: that side at the bottom. Two humans or two computers: White.
int16_t bottomSideFor(const int16_t playerType[3]);
// A game starts with the side bottomSideFor its players gives; the choice holds until the next.
void setBottomSideForGame();
// "Turn Board" and F: the other side at the bottom. The flat view turns at once, the 3D views
// half-turn over the next ticks.
void turnBoardOver();
// One tick's share of the half-turn towards the side at the bottom; the flat view lands at once.
void advanceBoardTurn(float elapsedMs);
