// orvane-engine as a graphical interface of the older kind uses it: behind polyglot, which
// turns the xboard protocol into UCI. Short games in which every move the engine sends is one
// our rules accept and ordinary chess allows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "oracle/oracle_tools.h"
#include "support/temp_path.h"
#include "uci/uci_moves.h"

namespace {

// The interface's side: lines to polyglot, and the next answer of a kind.
class Piped : public oracle::ChildPipes {
public:
    using ChildPipes::ChildPipes;
    // The next line starting with one of the prefixes; "" at the end of the output.
    std::string waitFor(const std::vector<std::string>& prefixes) {
        std::string text;
        while (readLine(text)) {
            for (const std::string& p : prefixes)
                if (text.rfind(p, 0) == 0) return text;
        }
        return {};
    }
};


bool standardMove(const RulesState& state, const UciMove& move) {
    for (const UciMove& m : acceptedMoves(state))
        if (m.from == move.from && m.to == move.to) return !castlesPastPawnGuard(state, m.from, m.to);
    return false;
}

// The engine's move as xboard sees it, checked and played on state.
void expectEngineMove(Piped& gui, RulesState& state, const std::string& context) {
    const std::string line = gui.waitFor({"move ", "Illegal", "Error", "tellusererror"});
    ASSERT_EQ(line.rfind("move ", 0), 0u) << context << ": " << line;
    UciMove move;
    ASSERT_TRUE(parseUciMove(line.substr(5), move)) << line;
    ASSERT_TRUE(standardMove(state, move)) << context << ": " << line;
    ASSERT_TRUE(playUciMove(state, move)) << line;
}

const std::string polyglot = oracle::findProgram("polyglot");
const std::string engine = std::string(ORVANE_BINARY_DIR) + "/src/uci/orvane-engine";

TEST(UciPolyglot, PlaysAnXboardGameWithLegalMovesOnly) {
    if (polyglot.empty()) GTEST_SKIP() << "polyglot is not installed (bash scripts/deps.sh)";
    const std::string home = makeTempFolder("orvane_polyglot_");
    ASSERT_FALSE(home.empty());
    Piped gui({polyglot, "-noini", "-log", "false", "-ec", engine}, home);
    gui.send("xboard");
    gui.send("protover 2");
    const std::string features = gui.waitFor({"feature myname"});
    EXPECT_NE(features.find("Orvane"), std::string::npos) << features;
    ASSERT_EQ(gui.waitFor({"feature done=1"}), "feature done=1");

    // The engine plays White from the start, we answer with random moves of the rules.
    RulesState state;
    std::string error;
    ASSERT_TRUE(readFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", state, error));
    gui.send("new");
    gui.send("sd 3");
    gui.send("go");
    std::mt19937 rng(37);
    for (int turn = 0; turn < 8; ++turn) {
        expectEngineMove(gui, state, "turn " + std::to_string(turn));
        if (HasFatalFailure()) return;
        const std::vector<UciMove> replies = acceptedMoves(state);
        ASSERT_FALSE(replies.empty());
        UciMove reply = replies[rng() % replies.size()];
        if (promotes(state.board, reply.from, reply.to)) reply.promotion = 4;
        const std::string text = uciMoveText(state.board, reply.from, reply.to, reply.promotion);
        ASSERT_TRUE(playUciMove(state, reply));
        gui.send("usermove " + text);
    }
    // A promotion, and a castling move, set up by the interface's own command.
    for (const char* fen : {"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/5PPP/4K2R w K - 0 1"}) {
        ASSERT_TRUE(readFen(fen, state, error)) << error;
        gui.send("new");
        gui.send("force");
        gui.send(std::string("setboard ") + fen);
        gui.send("sd 3");
        gui.send("go");
        expectEngineMove(gui, state, fen);
        if (HasFatalFailure()) break;
    }
    gui.send("quit");
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

}  // namespace
