// The PGN reader on any bytes: the listing stays inside the text in file order, every game
// reads without a fault, and the moves it returns replay through the rules core from the
// game's start (the replay trusts them).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chess/fen.h"
#include "pgn/pgn_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's size, so a read past the text is caught.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::vector<PgnSummary> games = listPgnGames(text, error);
    if (!error.empty() && !games.empty()) std::abort();
    size_t previousEnd = 0;
    for (const PgnSummary& summary : games) {
        if (summary.offset < previousEnd || summary.offset > text.size() ||
            summary.length > text.size() - summary.offset || summary.moveCount < 0)
            std::abort();
        previousEnd = summary.offset + summary.length;

        const PgnGame game = readPgnGame(text, summary);
        if (game.number != summary.number || game.moves.size() > static_cast<size_t>(pgnMaxPlies)) std::abort();
        if (game.fromSetUp) {
            RulesState again;
            std::string fenError;
            if (!game.error.empty() && game.error.find("FEN tag") != std::string::npos) continue;
            if (!readFen(fenOf(game.start), again, fenError) || fenOf(again) != fenOf(game.start)) std::abort();
        }
        RulesState state = game.start;
        for (const PgnMove& move : game.moves) {
            if (move.from < 0 || move.from > 63 || move.to < 0 || move.to > 63 || move.promotion < 0 ||
                move.promotion > 4)
                std::abort();
            MoveResult r = playRulesMove(state, move.from, move.to, PromotionChoice::Ask);
            if (r.outcome == MoveOutcome::Rejected) std::abort();
            if ((r.outcome == MoveOutcome::AwaitingPromotion) != (move.promotion != 0)) std::abort();
            if (r.outcome == MoveOutcome::AwaitingPromotion) {
                GameEnd end;
                if (!completeRulesPromotion(r.after, move.to, move.promotion, r.text, end)) std::abort();
            }
            state = r.after;
        }
    }
    return 0;
}
