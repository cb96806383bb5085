/*
 * Replays moves through the rules, either a whole game into its list of positions or a single move
 * into its notation. Both go through one helper that also completes promotions.
 */
#include "analysis/game_positions.h"

#include <cstring>

namespace {
// The move played on state into after; false when the rules refuse it.
bool playOn(const RulesState& state, int from, int to, int16_t promotion, RulesState& after, MoveText& text) {
    // Promotions take two steps: the rules first stop to ask for a piece, then the position they
    // left is completed with the one given, 4 standing in for 0.
    const MoveResult r = playRulesMove(state, from, to, PromotionChoice::Ask);
    if (r.outcome == MoveOutcome::Rejected) return false;
    after = r.after;
    std::memcpy(text, r.text, sizeof text);
    if (r.outcome == MoveOutcome::AwaitingPromotion) {
        GameEnd end;
        if (!completeRulesPromotion(after, to, promotion == 0 ? 4 : promotion, text, end)) return false;
    }
    return true;
}
}  // namespace

std::vector<RulesState> positionsOfGame(const PgnGame& game) {
    std::vector<RulesState> positions;
    if (game.setUpRefused) return positions;
    // Entry i is therefore the position move i was played in, and the list is never empty unless
    // the set-up was refused.
    positions.push_back(game.start);
    for (const PgnMove& move : game.moves) {
        RulesState after;
        MoveText text;
        if (!playOn(positions.back(), move.from, move.to, move.promotion, after, text)) break;
        positions.push_back(after);
    }
    return positions;
}

std::string moveTextOn(const RulesState& state, int from, int to, int16_t promotion) {
    RulesState after;
    MoveText text = {};
    if (!playOn(state, from, to, promotion, after, text)) return "";
    // The record's end-of-game words (" 1/2-1/2", "# 1-0") follow the move itself.
    std::string move(text);
    // "Qh7# 1-0" becomes "Qh7#".
    const size_t space = move.find(' ');
    if (space != std::string::npos) move.resize(space);
    return move;
}
