#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "analysis/position_analysis.h"
#include "pgn/pgn_reader.h"

// The game summary names in text (from listPgnGames on it, read into game) as PGN with the
// analysis added: "[%eval ...]" in a comment after each move (and one opening the move text,
// for the start), a NAG and a word for each marked move with the better move and the reply
// that refutes it; every byte of the game's own text is kept. analyses: one per position of
// positionsOfGame(game).
std::string analysedGameText(std::string_view text, const PgnSummary& summary, const PgnGame& game,
                             const std::vector<PositionAnalysis>& analyses);

// The better move such a comment names ("... Bg4 was better; ..."), resolved in before, the
// position the commented move was played in; false when it names none the rules accept there.
bool readBetterMove(std::string_view comment, const RulesState& before, UciMove& better);
