// Analysed PGN: the evaluations and marks go in after each move, every byte of the game's own
// text stays, and the result reads back, evaluations included.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysed_pgn.h"
#include "analysis/game_positions.h"
#include "analysis/game_verdicts.h"
#include "chess/fen.h"

namespace {
const char* const gameText =
    "[Event \"E\"]\n[White \"W\"]\n[Black \"B\"]\n[Result \"*\"]\n\n"
    "1. e4 {[%clk 0:10:00]} e5 2. Nf3 (2. f4 exf4) Nc6 $1 3. Bb5 *\n";

PgnGame readFirst(const std::string& text, PgnSummary& summary) {
    std::string error;
    const std::vector<PgnSummary> games = listPgnGames(text, error);
    EXPECT_EQ(games.size(), 1u) << error;
    summary = games.at(0);
    return readPgnGame(text, summary);
}

PositionAnalysis at(Evaluation e, const RulesState& state, const char* best) {
    PositionAnalysis a;
    a.eval = e;
    a.depth = 6;
    (void)state;
    parseUciMove(best, a.best);
    return a;
}

// Deletes every occurrence of piece from text.
void eraseAll(std::string& text, const std::string& piece) {
    for (size_t at; (at = text.find(piece)) != std::string::npos;) text.erase(at, piece.size());
}

TEST(AnalysedPgn, AddsEvaluationsAndMarksAndKeepsTheGame) {
    PgnSummary summary;
    const PgnGame game = readFirst(gameText, summary);
    const std::vector<RulesState> positions = positionsOfGame(game);
    ASSERT_EQ(positions.size(), 6u);
    // Nf3 is scored a blunder (0.25 -> -3.50 for White); Nc6 a mistake for Black.
    const std::vector<PositionAnalysis> analyses = {
        at(centipawns(20), positions[0], "e2e4"),  at(centipawns(30), positions[1], "e7e5"),
        at(centipawns(25), positions[2], "b1c3"),  at(centipawns(-350), positions[3], "d8h4"),
        at(centipawns(-230), positions[4], "f3e5"), at(mateIn(-2), positions[5], "d8g5"),
    };
    const std::string out = analysedGameText(gameText, summary, game, analyses);
    EXPECT_NE(out.find("\n\n{[%eval 0.20]} 1. e4 {[%eval 0.30]} {[%clk 0:10:00]} e5 {[%eval 0.25]}"), std::string::npos) << out;
    EXPECT_NE(out.find("2. Nf3 $4 {[%eval -3.50] Blunder. Nc3 was better; Qh4 refutes it.} (2. f4 exf4)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Nc6 $2 {[%eval -2.30] Mistake. Qh4 was better; Nxe5 refutes it.} $1"), std::string::npos) << out;
    EXPECT_NE(out.find("3. Bb5 $4 {[%eval #-2] Blunder. Nxe5 was better; Qg5 refutes it.} *"), std::string::npos) << out;

    // Without what was added, the game's own text is left.
    std::string stripped = out;
    for (const char* piece : {"{[%eval 0.20]} ", " {[%eval 0.30]}", " {[%eval 0.25]}", " $4", " $2",
                              " {[%eval -3.50] Blunder. Nc3 was better; Qh4 refutes it.}",
                              " {[%eval -2.30] Mistake. Qh4 was better; Nxe5 refutes it.}",
                              " {[%eval #-2] Blunder. Nxe5 was better; Qg5 refutes it.}"})
        eraseAll(stripped, piece);
    EXPECT_EQ(stripped, std::string(gameText).substr(0, stripped.size()));
    EXPECT_EQ(stripped.size() + 1, std::string(gameText).size());  // the final line feed is past the game

    // Read back: the same moves and clock, and each position's evaluation.
    PgnSummary again;
    const PgnGame back = readFirst(out, again);
    ASSERT_EQ(back.moves.size(), game.moves.size());
    EXPECT_TRUE(back.error.empty()) << back.error;
    EXPECT_EQ(back.moves[0].clockMs, 600000);
    Evaluation e;
    ASSERT_TRUE(readEvalComment(back.startComment, e));
    EXPECT_TRUE(e == analyses[0].eval);
    for (size_t i = 0; i < back.moves.size(); ++i) {
        EXPECT_EQ(back.moves[i].san, game.moves[i].san);
        ASSERT_TRUE(readEvalComment(back.moves[i].comment, e)) << i;
        EXPECT_TRUE(e == analyses[i + 1].eval) << i;
    }
    // The marked moves name their better move, read back as squares of the position before.
    UciMove better;
    ASSERT_TRUE(readBetterMove(back.moves[2].comment, positions[2], better));
    EXPECT_EQ(uciMoveText(positions[2].board, better.from, better.to), "b1c3");
    EXPECT_FALSE(readBetterMove(back.moves[0].comment, positions[0], better));
    EXPECT_FALSE(readBetterMove("Qz9 was better", positions[0], better));

    // Analysed again, the newer evaluations come first where the reader looks.
    std::vector<PositionAnalysis> newer = analyses;
    for (PositionAnalysis& a : newer) a.eval = centipawns(a.eval.kind == EvalKind::Centipawns ? a.eval.value + 1 : 7);
    const std::string twice = analysedGameText(out, again, back, newer);
    PgnSummary third;
    const PgnGame again2 = readFirst(twice, third);
    ASSERT_TRUE(readEvalComment(again2.startComment, e));
    EXPECT_TRUE(e == newer[0].eval);
    for (size_t i = 0; i < again2.moves.size(); ++i) {
        ASSERT_TRUE(readEvalComment(again2.moves[i].comment, e)) << i;
        EXPECT_TRUE(e == newer[i + 1].eval) << i;
    }
}

TEST(AnalysedPgn, AnalysesOnlyTheMovesThatStandAndStartsFromAFen) {
    const std::string text =
        "[FEN \"4k3/8/4K3/8/8/8/8/7R w - - 0 1\"]\n[SetUp \"1\"]\n\n1. Rh8# Kd7 *\n";
    PgnSummary summary;
    const PgnGame game = readFirst(text, summary);
    EXPECT_FALSE(game.error.empty());  // no move after the mate
    const std::vector<RulesState> positions = positionsOfGame(game);
    ASSERT_EQ(positions.size(), 2u);
    const std::vector<PositionAnalysis> analyses = {at(mateIn(1), positions[0], "h1h8"),
                                                    at(matedNow(false), positions[1], "")};
    const std::string out = analysedGameText(text, summary, game, analyses);
    // The mate on the board needs no comment; the refused move stays as written.
    EXPECT_NE(out.find("{[%eval #1]} 1. Rh8# Kd7 *"), std::string::npos) << out;
    EXPECT_EQ(moveTextOn(positions[0], 63, 7, 0), "Rh8#");
}
}  // namespace

namespace {
// A legal game of plies half-moves, each move drawn by a fixed generator among those that
// take nothing and do not end the game (so the pieces stay on to move), written in the long
// algebraic form the reader takes.
std::string longGame(int plies) {
    std::string error;
    RulesState state;
    readFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", state, error);
    std::string text = "[Event \"Long\"]\n\n";
    uint32_t seed = 12345;
    for (int ply = 0; ply < plies; ++ply) {
        std::vector<UciMove> moves;
        for (const UciMove& m : acceptedMoves(state)) {
            RulesState next = state;
            if (state.board[static_cast<size_t>(m.to)] != ' ' || !playUciMove(next, m) || next.gameOver != 0 ||
                next.inCheck[next.sideToMove] != 0)
                continue;
            moves.push_back(m);
        }
        if (moves.empty()) return "";
        seed = seed * 1103515245u + 12345u;
        const UciMove& m = moves[(seed >> 8) % moves.size()];
        text += uciMoveText(state.board, m.from, m.to, m.promotion) + " ";
        playUciMove(state, m);
    }
    return text + "*\n";
}
}  // namespace

TEST(AnalysedPgn, AFiveHundredMoveGameIsAnalysedWhole) {
    const std::string text = longGame(1000);
    ASSERT_FALSE(text.empty()) << "the generator found no game of 1000 plies";
    PgnSummary summary;
    const PgnGame game = readFirst(text, summary);
    ASSERT_TRUE(game.error.empty()) << game.error;
    const std::vector<RulesState> positions = positionsOfGame(game);
    ASSERT_EQ(positions.size(), 1001u);
    std::vector<PositionAnalysis> analyses(positions.size());
    for (size_t i = 0; i < analyses.size(); ++i) analyses[i].eval = centipawns(static_cast<int32_t>(i % 7) * 100 - 300);
    const std::string out = analysedGameText(text, summary, game, analyses);
    PgnSummary again;
    const PgnGame back = readFirst(out, again);
    ASSERT_EQ(back.moves.size(), 1000u);
    for (size_t i = 0; i < back.moves.size(); ++i) {
        Evaluation e;
        ASSERT_TRUE(readEvalComment(back.moves[i].comment, e)) << i;
        ASSERT_TRUE(e == analyses[i + 1].eval) << i;
    }
}
