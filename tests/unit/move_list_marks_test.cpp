// The moves window's marks: each marked move's glyph goes right after the move in its own
// cell, whichever side began the game and however far it has gone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chess/fen.h"
#include "render/analysis_graph.h"

namespace {
struct Rows {
    char white[6][75] = {};
    char black[6][50] = {};
};

RulesState startOf(const char* fen) {
    RulesState s;
    std::string error;
    EXPECT_TRUE(readFen(fen, s, error)) << error;
    return s;
}

TEST(MoveListMarks, FollowEachMoveInItsCell) {
    const RulesState standard = startOf("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const RulesState blackFirst = startOf("4k3/8/8/8/8/8/8/4K2R b K - 0 12");
    // Position i's entry marks the move that led to it (0 none, 1 ?!, 2 ?, 3 ??).
    const struct {
        const char* what;
        const RulesState* start;
        const char* white[2];
        const char* black[2];
        std::vector<int8_t> mark;
        const char* whiteAfter[2];
        const char* blackAfter[2];
    } cases[] = {
        {"White's and Black's moves", &standard, {"  1. e4      ", "  2. Nf3     "}, {"e5", "Qh4"}, {0, 0, 1, 2, 3},
         {"  1. e4      ", "  2. Nf3?     "}, {"e5?!", "Qh4??"}},
        {"a check's sign and a result stay before the mark", &standard, {"  1. e4+     ", "  2. Qh5# 1-0"}, {"d5", ""},
         {0, 3, 0, 1}, {"  1. e4+??     ", "  2. Qh5#?! 1-0"}, {"d5", ""}},
        {"a game begun by Black", &blackFirst, {" 12. ...", " 13. Rh8+    "}, {"Kd7", "Kc6"}, {0, 2, 0, 1},
         {" 12. ...", " 13. Rh8+    "}, {"Kd7?", "Kc6?!"}},
        {"no marks yet", &standard, {"  1. e4      ", " "}, {"e5", " "}, {}, {"  1. e4      ", " "}, {"e5", " "}},
    };
    for (const auto& c : cases) {
        Rows rows;
        for (int r = 0; r < 2; ++r) {
            std::strcpy(rows.white[r], c.white[r]);
            std::strcpy(rows.black[r], c.black[r]);
        }
        markMoveList(rows.white, rows.black, c.mark, *c.start);
        for (int r = 0; r < 2; ++r) {
            EXPECT_STREQ(rows.white[r], c.whiteAfter[r]) << c.what << ", row " << r;
            EXPECT_STREQ(rows.black[r], c.blackAfter[r]) << c.what << ", row " << r;
        }
    }
}
}  // namespace
