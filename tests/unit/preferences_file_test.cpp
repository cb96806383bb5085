// The preferences file: every key comes back as it was written; every kind of damage keeps the
// defaults for what it hit, reads the rest, and is named; the path by where the game runs; the
// write replaces the file whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "shell/preferences_file.h"
#include "unit/scratch_folder.h"

namespace {
// Supplies the round-trip test with a value for each key that should differ from the default. A
// key left at its default would seem to come back even if the writer or the parser dropped it, so
// a new preference needs a non-default value here too.
Preferences everyKeyChanged() {
    Preferences p;
    p.boardIndex = 3;
    p.pieceSetIndex = 5;
    p.view = ViewChoice::free;
    p.camera = {1, 187.5f, 33.25f, 140, 12, -4.5f, 7.25f, 1.5f};
    p.shadowsOn = 0;
    p.reflectionsOn = 0;
    p.clockOn = 0;
    p.capturesOn = 0;
    p.movesOn = 0;
    // The camera's halves and quarters are exact in binary, but -2.3 is not, so this field also
    // tests that the text carries enough digits to give the same float back.
    p.spinSpeed = -2.3f;
    p.white = "Computer Level 5";
    p.black = "Human";
    p.timeControl = {180000, 2000};
    p.flagFalls = 1;
    return p;
}

}  // namespace

// Formats a Preferences, parses the text and compares the whole struct. The defaults go through as
// well, and the problems string must stay empty, so the writer may not produce a line that its own
// parser complains about.
TEST(PreferencesFile, EveryKeyComesBack) {
    for (const Preferences& p : {Preferences{}, everyKeyChanged()}) {
        std::string problems;
        const Preferences back = parsePreferences(formatPreferences(p), problems);
        EXPECT_EQ(problems, "");
        EXPECT_TRUE(back == p) << formatPreferences(back) << "\nwritten as\n" << formatPreferences(p);
    }
    // Every view by its name.
    for (ViewChoice view : {ViewChoice::flat, ViewChoice::classic, ViewChoice::modern, ViewChoice::free}) {
        Preferences p;
        p.view = view;
        std::string problems;
        EXPECT_EQ(parsePreferences(formatPreferences(p), problems).view, view);
    }
}

// Each case parses one text and checks two things: whether a problem was reported, and which
// values survived. Most put the damage after two good lines, so a parser that gave up and returned
// plain defaults would lose the board.
TEST(PreferencesFile, DamageKeepsTheDefaultsForWhatItHits) {
    struct Case {
        const char* what;
        std::string text;
        bool problem;
        // A plain function pointer takes only lambdas without captures, so each check must compare
        // against constants and cannot refer to the locals declared here.
        bool (*kept)(const Preferences&);  // what the damage left of the file's good lines
    };
    // The file counts boards from 1 and the struct from 0, so "board = 3" is read as boardIndex 2.
    // The default index is 1, which lets the checks tell a line that was read from one that was
    // lost.
    const std::string good = "board = 3\nblack = Human\n";
    const auto goodKept = [](const Preferences& p) { return p.boardIndex == 2 && p.black == "Human"; };
    const auto defaults = [](const Preferences& p) { return p == Preferences{}; };
    // In the "board not a number" case, substr(10) drops the ten characters of "board = 3\n" and
    // leaves the black line. The binary case passes its length, 16, because a string built from
    // the bare literal would end at the zero byte.
    const Case cases[] = {
        {"empty", "", false, defaults},
        {"only comments and blank lines", "# nothing\n\n   \n", false, defaults},
        {"unknown key", good + "colour = red\n", true, goodKept},
        {"board out of range", good + "pieces = 7\n", true,
         [](const Preferences& p) { return p.pieceSetIndex == 1 && p.boardIndex == 2; }},
        {"board not a number", "board = two\n" + good.substr(10), true,
         [](const Preferences& p) { return p.boardIndex == 1 && p.black == "Human"; }},
        {"a number with more after it", good + "pieces = 2x\n", true, goodKept},
        {"camera with too few numbers", good + "view = free\ncamera = 0 1 2\n", true,
         [](const Preferences& p) { return p.boardIndex == 2 && p.camera == Preferences{}.camera; }},
        {"camera out of its limits", good + "camera = 0 20 5 105 0 0 0 0\n", true,
         [](const Preferences& p) { return p.camera == Preferences{}.camera && p.boardIndex == 2; }},
        {"camera not finite", good + "camera = 0 nan 50 105 0 0 0 0\n", true,
         [](const Preferences& p) { return p.camera == Preferences{}.camera; }},
        {"spin too fast", good + "spin = 11\n", true, [](const Preferences& p) { return p.spinSpeed == 0; }},
        {"flag not on or off", good + "flag falls = yes\n", true,
         [](const Preferences& p) { return p.flagFalls == 0 && p.boardIndex == 2; }},
        {"time control unreadable", good + "time control = blitz\n", true,
         [](const Preferences& p) { return p.timeControl == defaultTimeControl && p.black == "Human"; }},
        {"player with a quote", good + "white = Bob \"the\"\n", true,
         [](const Preferences& p) { return p.white == "Human"; }},
        {"no equals sign", good + "shadows off\n", true, goodKept},
        {"a 1 MB line", good + std::string(1 << 20, 'x') + "\nmoves window = off\n", true,
         [](const Preferences& p) { return p.boardIndex == 2 && p.movesOn == 0; }},
        {"binary bytes", good + std::string("shadows = o\0ff\x01\n", 16) + "captures window = off\n", true,
         [](const Preferences& p) { return p.shadowsOn == 1 && p.capturesOn == 0 && p.boardIndex == 2; }},
        {"half-written: the last line cut", good + "reflections = of", true,
         [](const Preferences& p) { return p.reflectionsOn == 1 && p.boardIndex == 2; }},
        {"a later line wins", "board = 2\nboard = 4\n", false, [](const Preferences& p) { return p.boardIndex == 3; }},
        {"spaces, tabs and CR line ends", "  board\t=  5 \r\n", false,
         [](const Preferences& p) { return p.boardIndex == 4; }},
    };
    for (const Case& c : cases) {
        std::string problems;
        const Preferences p = parsePreferences(c.text, problems);
        // The comparison works both ways: damage must be reported, while harmless text such as
        // comments, a repeated key or CR line ends must report nothing.
        EXPECT_EQ(!problems.empty(), c.problem) << c.what << ": " << problems;
        EXPECT_TRUE(c.kept(p)) << c.what << ": read as\n" << formatPreferences(p);
    }
}

TEST(PreferencesFile, FilesOnDisk) {
    ScratchFolder folder;
    folder.enter("orvane-preferences");
    std::string problems, error;
    // Missing: the defaults and nothing to say.
    EXPECT_TRUE(loadPreferences("missing.txt", problems) == Preferences{});
    EXPECT_EQ(problems, "");
    // A folder where the file should be: the defaults, named.
    ASSERT_EQ(mkdir("folder.txt", 0755), 0);
    // On Linux a folder can often be opened for reading and fails only at the read, so a
    // successful open does not prove there is a file.
    EXPECT_TRUE(loadPreferences("folder.txt", problems) == Preferences{});
    EXPECT_NE(problems, "");
    // Written into folders made for it, read back, and no temporary file left beside it.
    const Preferences p = everyKeyChanged();
    ASSERT_TRUE(savePreferences("config/orvane/Preferences.txt", p, error)) << error;
    // The string still holds the folder's message at this point, so the load has to clear it for
    // the next check to pass.
    EXPECT_TRUE(loadPreferences("config/orvane/Preferences.txt", problems) == p);
    EXPECT_EQ(problems, "");
    // The shell compares the whole listing with one name, so a second listed file would make the
    // test command return non-zero.
    EXPECT_EQ(std::system("test \"$(ls config/orvane)\" = Preferences.txt"), 0);
    // Larger than any real file: only its start is read, and that is said.
    {
        // The inner block closes the stream, which puts all the bytes on disk before the load
        // below.
        std::ofstream big("big.txt", std::ios::binary);
        // The filler alone is as long as the limit, so the last line lies beyond it. Since a later
        // line wins, reading that far would give index 1 instead of the 5 expected from "board =
        // 6".
        big << "board = 6\n" << std::string(preferencesMaxBytes, '#') << "\nboard = 2\n";
    }
    EXPECT_EQ(loadPreferences("big.txt", problems).boardIndex, 5);
    EXPECT_NE(problems, "");
    // A folder that cannot be made: false with the reason, nothing thrown.
    { std::ofstream("plain") << "x"; }
    // "plain" is a regular file, so no folder can be created beneath it and the save fails before
    // there is anywhere to write.
    EXPECT_FALSE(savePreferences("plain/sub/Preferences.txt", p, error));
    EXPECT_NE(error, "");
    folder.leave();
}

TEST(PreferencesFile, WhereTheFileLies) {
    struct Case {
        bool installed;
        const char* xdg;
        const char* home;
        const char* path;
    };
    // Only an installed game looks at the environment. An absolute XDG folder comes first; an
    // unset, empty or relative one falls back to .config under the home folder, and with neither
    // the path is empty.
    const Case cases[] = {
        {false, "/x/config", "/home/p", "Preferences.txt"},
        {true, "/x/config", "/home/p", "/x/config/orvane/Preferences.txt"},
        {true, nullptr, "/home/p", "/home/p/.config/orvane/Preferences.txt"},
        {true, "", "/home/p", "/home/p/.config/orvane/Preferences.txt"},
        {true, "relative", "/home/p", "/home/p/.config/orvane/Preferences.txt"},
        {true, nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preferencesPath(c.installed, c.xdg, c.home), c.path) << c.installed << " " << (c.xdg ? c.xdg : "-");
}
