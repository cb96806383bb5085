#pragma once
#include <cstdint>

// A human's choice in the promotion chooser (1 rook, 2 knight, 3 bishop, 4 queen): the move
// is finished and recorded, and when the game goes on with the computer to move, its search
// starts. Other options do nothing.
void choosePromotion(int16_t option);
