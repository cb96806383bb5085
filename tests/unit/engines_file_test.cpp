// The engines file, read as anything anyone may have written: good lines become engines, each
// damaged one is left out with its line number and reason, and the rest still count.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine_player/engine_list.h"
#include "engine_player/engines_file.h"
#include "support/temp_path.h"

namespace {
using Options = std::vector<std::pair<std::string, std::string>>;

struct LineCase {
    const char* line;
    const char* problem;  // empty for a good line
    const char* name;
    std::vector<std::string> command;
    Options options;
};

const LineCase lineCases[] = {
    {"Stockfish | /usr/games/stockfish |", "", "Stockfish", {"/usr/games/stockfish"}, {}},
    {"  SF 1500\t|  /usr/games/stockfish  | UCI_LimitStrength=true; UCI_Elo = 1500 ;", "", "SF 1500",
     {"/usr/games/stockfish"}, {{"UCI_LimitStrength", "true"}, {"UCI_Elo", "1500"}}},
    // Option names and values may hold spaces; an empty value is a button's press.
    {"Weak | stockfish | Skill Level=3; Clear Hash=", "", "Weak", {"stockfish"}, {{"Skill Level", "3"}, {"Clear Hash", ""}}},
    // The options field may be left out; words are parted by spaces, quotes keep them together,
    // and nothing a shell would expand is special.
    {"Quoted | \"/opt/my engines/run\" --level \"a b\" $HOME;x *", "", "Quoted",
     {"/opt/my engines/run", "--level", "a b", "$HOME;x", "*"}, {}},
    {"Windows line end | /bin/engine |\r", "", "Windows line end", {"/bin/engine"}, {}},
    {"just a name", "not \"name | program | options\"", "", {}, {}},
    {"a | b | c | d", "not \"name | program | options\"", "", {}, {}},
    {" | /bin/engine", "no name", "", {}, {}},
    {"No program |   | Hash=1", "no program", "", {}, {}},
    {"Open | \"/bin/engine", "a quote left open", "", {}, {}},
    {"Bad option | /bin/engine | Hash", "an option without '=': Hash", "", {}, {}},
    {"Nameless option | /bin/engine | =5", "an option without a name", "", {}, {}},
    {"Binary \x01 | /bin/engine", "control or non-ASCII characters", "", {}, {}},
    {"Caf\xc3\xa9 | /bin/engine", "control or non-ASCII characters", "", {}, {}},
    {"An engine whose name is far longer than the card shows | /bin/engine", "a name longer than 40 characters", "", {}, {}},
};

TEST(EnginesFile, EachLineGoodOrLeftOutWithItsReason) {
    for (const LineCase& c : lineCases) {
        SCOPED_TRACE(c.line);
        const EnginesFile file = parseEnginesFile(c.line);
        if (c.problem[0] == '\0') {
            ASSERT_EQ(file.engines.size(), 1u);
            EXPECT_TRUE(file.problems.empty());
            EXPECT_EQ(file.engines[0].name, c.name);
            EXPECT_EQ(file.engines[0].command, c.command);
            EXPECT_EQ(file.engines[0].options, c.options);
        } else {
            EXPECT_TRUE(file.engines.empty());
            ASSERT_EQ(file.problems.size(), 1u);
            EXPECT_EQ(file.problems[0], std::string("line 1: ") + c.problem);
        }
    }
}

TEST(EnginesFile, DamagedLinesDoNotCostTheGoodOnes) {
    const std::string text =
        "# name | program | options\n"
        "\n"
        "First | /bin/first\n"
        "broken line\n"
        "   # an indented comment\n"
        "Second | /bin/second | Hash=8\n"
        "Third | \"/bin/third\n"
        "Fourth | /bin/fourth";  // no line feed at the end
    const EnginesFile file = parseEnginesFile(text);
    ASSERT_EQ(file.engines.size(), 3u);
    EXPECT_EQ(file.engines[0].name, "First");
    EXPECT_EQ(file.engines[1].name, "Second");
    EXPECT_EQ(file.engines[2].name, "Fourth");
    EXPECT_EQ(file.problems, (std::vector<std::string>{"line 4: not \"name | program | options\"",
                                                       "line 7: a quote left open"}));
}

TEST(EnginesFile, BoundsOnLinesEnginesWordsOptionsAndSize) {
    std::string many;
    for (size_t i = 0; i < maxEngines + 2; ++i) many += "E" + std::to_string(i) + " | /bin/e\n";
    EnginesFile file = parseEnginesFile(many);
    EXPECT_EQ(file.engines.size(), maxEngines);
    EXPECT_EQ(file.problems.size(), 2u);
    EXPECT_EQ(file.problems[0], "line 17: more than 16 engines");

    const std::string longLine = "Long | /bin/e " + std::string(maxEngineLine, 'x');
    file = parseEnginesFile(longLine);
    EXPECT_TRUE(file.engines.empty());
    EXPECT_EQ(file.problems, std::vector<std::string>{"line 1: longer than 1024 characters"});

    std::string words = "Words | /bin/e";
    for (size_t i = 0; i < maxEngineWords; ++i) words += " w";
    EXPECT_EQ(parseEnginesFile(words).problems, std::vector<std::string>{"line 1: more than 32 words"});

    std::string options = "Options | /bin/e | ";
    for (size_t i = 0; i <= maxEngineOptions; ++i) options += "o" + std::to_string(i) + "=1;";
    EXPECT_EQ(parseEnginesFile(options).problems, std::vector<std::string>{"line 1: more than 32 options"});

    // Too large a file is not read at all, even where it starts with good lines.
    const std::string huge = "Good | /bin/e\n" + std::string(maxEnginesFileBytes, '#');
    file = parseEnginesFile(huge);
    EXPECT_TRUE(file.engines.empty());
    EXPECT_EQ(file.problems, std::vector<std::string>{"larger than 65536 bytes: none of it is read"});
}

// Where the engines come from: the file when there is one (even one naming none), else the
// engines installed where Debian puts them, and the game's own beside it.
TEST(EngineList, TheFileOrElseTheInstalledEngines) {
    const std::string folder = makeTempFolder("engines.");
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "/Engines.txt";
    const std::string gameFolder = std::string(ORVANE_BINARY_DIR) + "/src/uci/";

    // No file: stockfish (which the project's dependencies install) and the engine beside the game.
    std::vector<EngineConfig> found = findEngines(path, gameFolder);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].command, std::vector<std::string>{"/usr/games/stockfish"});
    EXPECT_EQ(found[1].command, std::vector<std::string>{gameFolder + "orvane-engine"});

    // A file names the engines; a program without a '/' is found on PATH, one not found stays
    // as written (starting it will say so).
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("On PATH | env --version\nMissing | no-such-engine-anywhere\n", file);
    std::fclose(file);
    found = findEngines(path, gameFolder);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].command[0].substr(found[0].command[0].rfind('/')), "/env");
    EXPECT_EQ(access(found[0].command[0].c_str(), X_OK), 0) << found[0].command[0];
    EXPECT_EQ(found[0].command, (std::vector<std::string>{found[0].command[0], "--version"}));
    EXPECT_EQ(found[1].command, std::vector<std::string>{"no-such-engine-anywhere"});

    // A file naming none offers none: the player has set up no engine.
    file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("# no engines\n", file);
    std::fclose(file);
    EXPECT_TRUE(findEngines(path, gameFolder).empty());

    std::remove(path.c_str());
    rmdir(folder.c_str());
}
}  // namespace
