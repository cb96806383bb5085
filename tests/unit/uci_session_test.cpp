// The engine's side of the UCI protocol, command by command, through the session the
// executable runs: answers, their order, positions set up, and moves checked against the rules.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "platform/random.h"
#include "uci/uci_moves.h"
#include "uci/uci_session.h"
#include "unit/uci_transcript.h"

namespace {

bool accepted(const RulesState& state, const std::string& text) {
    UciMove move;
    if (!parseUciMove(text, move)) return false;
    for (const UciMove& m : acceptedMoves(state))
        if (m.from == move.from && m.to == move.to) return !castlesPastPawnGuard(state, m.from, m.to);
    return false;
}

std::string bestmoveOf(const std::string& line) { return line.substr(std::string("bestmove ").size()); }

TEST(UciSession, IdentifiesItselfAndItsOptionsThenUciok) {
    UciTranscript t;
    UciSession s(t.sink());
    EXPECT_TRUE(s.handle("uci"));
    const std::vector<std::string> expected = {
        "id name Orvane ", "id author ", "option name Skill type spin default 6 min 1 max 6",
        "option name Hash type spin default 1 min 1 max 1024", "option name Threads type spin default 1 min 1 max 1",
        "uciok"};
    const std::vector<std::string> got = t.lines();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].rfind(expected[i], 0), 0u) << got[i];
    EXPECT_TRUE(s.handle("isready"));
    EXPECT_EQ(t.lines().back(), "readyok");
}

// position: the state it sets up, as FEN, including the moves that change more than two squares.
struct PositionCase {
    const char* command;
    const char* fen;  // the expected position, placement, side, rights and en passant square
};
const PositionCase positionCases[] = {
    {"position startpos", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"},
    {"position startpos moves e2e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3"},
    // castling both ways
    {"position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 d7d6 e1g1 c8g4 d2d3 d8d7 b1c3 e8c8",
     "2kr1bnr/pppq1ppp/2np4/4p3/2B1P1b1/2NP1N2/PPP2PPP/R1BQ1RK1 w - -"},
    // en passant taken
    {"position startpos moves e2e4 a7a6 e4e5 d7d5 e5d6", "rnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq -"},
    // promotion to a knight, capturing, from a FEN
    {"position fen 1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7b8n", "1N2k3/8/8/8/8/8/8/4K3 b - -"},
    // the counters may be left out of the FEN
    {"position fen 4k3/8/8/8/8/8/8/4K2R w K - moves e1g1", "4k3/8/8/8/8/8/8/5RK1 b - -"},
    // a move the rules refuse (into check) keeps the moves before it
    {"position startpos moves f2f3 e7e5 e1f2 d8h4 f2g3 a7a6", "rnb1kbnr/pppp1ppp/8/4p3/7q/5P2/PPPPPKPP/RNBQ1BNR w kq -"},
    // malformed moves: not squares, a promotion without its piece, a piece that is not one
    {"position startpos moves e2e9", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"},
    {"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8", "4k3/P7/8/8/8/8/8/4K3 w - -"},
    {"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8k", "4k3/P7/8/8/8/8/8/4K3 w - -"},
};

std::string fenWithoutCounters(const RulesState& state) {
    const std::string fen = fenOf(state);
    return fen.substr(0, fen.rfind(' ', fen.rfind(' ') - 1));
}

TEST(UciSession, PositionSetsUpStartposFenAndMoves) {
    for (const PositionCase& c : positionCases) {
        UciTranscript t;
        UciSession s(t.sink());
        s.handle(c.command);
        EXPECT_EQ(fenWithoutCounters(s.position()), c.fen) << c.command;
    }
}

// A refused position leaves the one before it, and says why; garbage of every kind is answered
// with an "info string" and changes nothing.
TEST(UciSession, RefusesGarbageAndKeepsItsPosition) {
    const std::string before = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3";
    const std::vector<std::string> garbage = {
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",   // seven ranks
        "position fen 8/8/8/8/8/8/8/8 w - - 0 1",                           // no kings
        "position fen",
        "position",
        "position middlegame",
        std::string("position startpos moves e2e4\x01", 30),
        "position startpos " + std::string(UciSession::maxLineLength, 'x'),
        "\xff\xfe garbage",
        "flurble",
        "setoption name Skill value 9",
        "setoption name Skill value many",
        "setoption name Hash value 0",
        "setoption name Threads value 4",
        "setoption name Colour value red",
        "setoption",
    };
    UciTranscript t;
    UciSession s(t.sink());
    s.handle("position startpos moves e2e4");
    for (const std::string& line : garbage) {
        const size_t from = t.size();
        EXPECT_TRUE(s.handle(line));
        const std::vector<std::string> got = t.lines();
        ASSERT_EQ(got.size(), from + 1) << line.substr(0, 60);
        EXPECT_EQ(got.back().rfind("info string ", 0), 0u) << got.back();
        EXPECT_EQ(fenWithoutCounters(s.position()), before) << line.substr(0, 60);
    }
    // Options that were refused left the engine as it was: it still answers in the timed mode.
    s.handle("go depth 2");
    const int best = t.waitFor("bestmove");
    ASSERT_GE(best, 0);
    EXPECT_TRUE(accepted(s.position(), bestmoveOf(t.lines()[best])));
}

// go depth 1..5 in several positions and at every skill: one bestmove, legal by the rules and
// ordinary chess, after the info lines; each info line carries its fields.
TEST(UciSession, GoDepthAnswersALegalMoveAfterItsInfoLines) {
    const char* positions[] = {
        "position startpos",
        "position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6",  // White may castle
        "position fen r3k2r/ppp2ppp/8/3pP3/8/8/PPP2PPP/R3K2R w KQkq d6 0 1",  // castling and en passant
        "position fen 4k3/1P6/8/8/8/8/6p1/4K3 b - - 0 1",  // promotion for both
    };
    const std::regex info(R"(info depth \d+ score (cp -?\d+|mate -?\d+) nodes \d+ nps \d+ time \d+ pv [a-h][1-8][a-h][1-8][qrbn]?)");
    for (const char* position : positions) {
        for (const char* skill : {"1", "3", "6"}) {
            for (int depth = 1; depth <= 5; ++depth) {
                UciTranscript t;
                UciSession s(t.sink());
                s.handle(std::string("setoption name Skill value ") + skill);
                s.handle(position);
                s.handle("go depth " + std::to_string(depth));
                const int best = t.waitFor("bestmove");
                ASSERT_GE(best, 0) << position;
                const std::vector<std::string> got = t.lines();
                const std::string move = bestmoveOf(got[best]);
                EXPECT_TRUE(accepted(s.position(), move)) << position << " skill " << skill << ": " << move;
                ASSERT_GE(best, 1) << "no info line before the bestmove";
                for (int i = 0; i < best; ++i) EXPECT_TRUE(std::regex_match(got[i], info)) << got[i];
                // The last info line's move is the one played.
                EXPECT_EQ(got[best - 1].substr(got[best - 1].rfind(' ') + 1), move);
                // The bestmove is the search's last word.
                s.handle("isready");
                EXPECT_EQ(t.waitFor("readyok", best), best + 1);
                EXPECT_EQ(t.lines().size(), static_cast<size_t>(best) + 2);
            }
        }
    }
}

TEST(UciSession, NoMoveToPlayIsBestmove0000) {
    for (const char* position : {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1",    // mated
                                 "position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"}) {  // stalemated
        for (const char* skill : {"1", "5", "6"}) {
            UciTranscript t;
            UciSession s(t.sink());
            s.handle(std::string("setoption name Skill value ") + skill);
            s.handle(position);
            s.handle("go movetime 100");
            const int best = t.waitFor("bestmove");
            ASSERT_GE(best, 0);
            EXPECT_EQ(t.lines()[best], "bestmove 0000") << position;
        }
    }
}

// The timed mode mates at once where it can, and does not take a stalemate that scores as well.
TEST(UciSession, TimedModeTakesTheMateNotTheStalemate) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        seedRandom(seed);
        UciTranscript t;
        UciSession s(t.sink());
        s.handle("position fen 7k/5Q2/6K1/8/8/8/8/8 w - - 0 1");
        s.handle("go wtime 1000 btime 1000");
        const int best = t.waitFor("bestmove");
        ASSERT_GE(best, 0);
        const std::string move = bestmoveOf(t.lines()[best]);
        EXPECT_TRUE(move == "f7h7" || move == "f7e8" || move == "f7f8" || move == "f7g7") << move;
    }
}

// infinite holds its bestmove until stop, whatever depth it reached; stop answers with a move
// the rules accept. The same for ponder and ponderhit, and for a quit in the middle.
TEST(UciSession, StopEndsAnInfiniteSearchWithALegalMove) {
    for (const char* go : {"go infinite", "go ponder wtime 1000 btime 1000"}) {
        for (const char* end : {"stop", "ponderhit", "quit"}) {
            UciTranscript t;
            UciSession s(t.sink());
            s.handle("position startpos moves d2d4 d7d5");
            s.handle(go);
            const int first = t.waitFor("info depth");
            ASSERT_GE(first, 0);
            s.handle("isready");
            t.waitFor("readyok");
            for (const std::string& line : t.lines()) EXPECT_NE(line.rfind("bestmove", 0), 0u) << "before " << end;
            EXPECT_EQ(s.handle(end), std::string(end) != "quit");
            // The answer is there when handle returns: stop waits for the search.
            const std::vector<std::string> got = t.lines();
            ASSERT_FALSE(got.empty());
            ASSERT_EQ(got.back().rfind("bestmove ", 0), 0u) << go << " / " << end;
            EXPECT_TRUE(accepted(s.position(), bestmoveOf(got.back())));
        }
    }
}

// The clock and node limits end the search by themselves with a legal move, down to a clock
// at zero; a new game and a new position in between start afresh.
TEST(UciSession, TimeAndNodeLimitsAnswerByThemselves) {
    const char* goes[] = {"go movetime 50",           "go movetime 0",   "go wtime 0 btime 0",
                          "go wtime 2000 btime 2000 winc 100 binc 100 movestogo 5",
                          "go nodes 2000",            "go nodes 1",      "go depth 3 searchmoves e2e4",
                          "go"};
    UciTranscript t;
    UciSession s(t.sink());
    size_t from = 0;
    for (const char* go : goes) {
        s.handle("ucinewgame");
        s.handle("position startpos moves e2e4 c7c5 g1f3");
        s.handle(go);
        const int best = t.waitFor("bestmove", from);
        ASSERT_GE(best, 0) << go;
        EXPECT_TRUE(accepted(s.position(), bestmoveOf(t.lines()[best]))) << go;
        from = static_cast<size_t>(best) + 1;
    }
}

}  // namespace
