// How an ended game ended, read from its final position as the judgement left it.
#include <gtest/gtest.h>

#include <string>

#include "chess/fen.h"
#include "chess/result_text.h"

namespace {
std::string resultOf(const char* fen, int16_t gameOver, int16_t gameResult, bool lostOnTime = false) {
    RulesState state;
    std::string error;
    EXPECT_TRUE(readFen(fen, state, error)) << fen << ": " << error;
    state.gameOver = gameOver;
    state.gameResult = gameResult;
    const char* text = gameResultText(state, lostOnTime);
    return text ? text : "(none)";
}
}  // namespace

TEST(ResultText, EachEndInWords) {
    struct Case {
        const char* fen;
        int16_t gameOver, gameResult;
        const char* expected;
    };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, 0, "(none)"},
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", 1, 1, "Black wins by checkmate"},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 1, 2, "Draw by stalemate"},
        {"8/8/3k4/8/8/4K3/8/8 w - - 0 1", 1, 2, "Draw: only kings left"},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 1, 2, "Draw: repetition"},
    };
    for (const Case& c : cases) EXPECT_EQ(resultOf(c.fen, c.gameOver, c.gameResult), c.expected) << c.fen;
    EXPECT_EQ(resultOf("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1", 1, 0), "White wins by checkmate");
}

// A fallen flag is said as such, whatever the position would say: the start position is no mate.
TEST(ResultText, AFlagFallIsSaidAsOne) {
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    EXPECT_EQ(resultOf(start, 1, 0, true), "White wins on time");
    EXPECT_EQ(resultOf(start, 1, 1, true), "Black wins on time");
    EXPECT_EQ(resultOf("8/8/3k4/8/8/4K3/8/Q7 w - - 0 1", 1, 2, true), "Draw: time ran out against a lone king");
}
