#pragma once
#include <vector>

#include "analysis/evaluation.h"
#include "analysis/position_analysis.h"
#include "chess/move_rules.h"

// What the analysis of a game's positions says of its moves: positions[0] is the start and
// positions[i + 1] the position after move i; analyses holds one entry per position.
struct MoveVerdict {
    MoveMark mark = MoveMark::None;
    Evaluation after;         // the position the move left
    UciMove better;           // the analysis's move in the position the move was played in
    UciMove refutation;       // its move in reply, in the position the move left
};

std::vector<MoveVerdict> verdictsOfGame(const std::vector<RulesState>& positions,
                                        const std::vector<PositionAnalysis>& analyses);
