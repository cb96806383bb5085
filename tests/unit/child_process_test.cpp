// Another program behind pipes, as the game would run a chess engine: started without a shell,
// read line by line with a time limit, its garbage refused, and always reaped when stopped.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/wait.h>

#include "platform/child_process.h"

namespace {
const std::string fakes = ORVANE_FAKE_ENGINES;
const std::string engine = std::string(ORVANE_BINARY_DIR) + "/src/uci/orvane-engine";

// The child is gone and reaped: no process of that number is ours any more.
bool reaped(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD; }

// Starts argv and sends it "uci", as the game would greet an engine.
bool startAndGreet(const std::vector<std::string>& argv, ChildProcess& child) {
    std::string error;
    if (!startChild(argv, child, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return sendToChild(child, "uci");
}

TEST(ChildProcess, TalksToARealEngineLineByLine) {
    ChildProcess child;
    ASSERT_TRUE(startAndGreet({engine}, child));
    std::string line;
    std::string name;
    ChildLine kind;
    while ((kind = readChildLine(child, 60000, line)) == ChildLine::Line && line != "uciok")
        if (line.rfind("id name ", 0) == 0) name = line.substr(8);
    EXPECT_EQ(kind, ChildLine::Line);
    EXPECT_EQ(line, "uciok");
    EXPECT_EQ(name.rfind("Orvane", 0), 0u) << name;
    // Asked to quit, it ends within the grace period by itself.
    ASSERT_TRUE(sendToChild(child, "quit"));
    EXPECT_EQ(readChildLine(child, 60000, line), ChildLine::Ended);
    const pid_t pid = child.pid;
    stopChild(child, 60000);
    EXPECT_TRUE(reaped(pid));
}

TEST(ChildProcess, AProgramThatCannotStartIsReportedAtOnce) {
    for (const std::vector<std::string>& argv :
         {std::vector<std::string>{fakes + "/no_such_engine"}, std::vector<std::string>{fakes},
          std::vector<std::string>{""}, std::vector<std::string>{}}) {
        ChildProcess child;
        std::string error;
        EXPECT_FALSE(startChild(argv, child, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(child.pid, -1);
        stopChild(child, 0);  // harmless on a child never started
    }
}

// The command's words reach the program as they are: nothing is split or expanded by a shell.
TEST(ChildProcess, ArgumentsArePassedAsGivenWithoutAShell) {
    ChildProcess child;
    std::string error;
    ASSERT_TRUE(startChild({"/bin/echo", "$HOME", "a b", "; exit 1"}, child, error)) << error;
    std::string line;
    ASSERT_EQ(readChildLine(child, 60000, line), ChildLine::Line);
    EXPECT_EQ(line, "$HOME a b ; exit 1");
    EXPECT_EQ(readChildLine(child, 60000, line), ChildLine::Ended);
    stopChild(child, 60000);
}

TEST(ChildProcess, AHangingProgramTimesOutAndIsKilledAfterItsGrace) {
    ChildProcess child;
    ASSERT_TRUE(startAndGreet({fakes + "/hangs.sh"}, child));
    std::string line;
    EXPECT_EQ(readChildLine(child, 100, line), ChildLine::Timeout);
    const pid_t pid = child.pid;
    stopChild(child, 100);  // it ignores its input's end and SIGTERM alike
    EXPECT_TRUE(reaped(pid));
    EXPECT_EQ(child.pid, -1);
    EXPECT_FALSE(sendToChild(child, "isready"));
}

TEST(ChildProcess, ACrashIsTheEndOfItsOutput) {
    ChildProcess child;
    ASSERT_TRUE(startAndGreet({fakes + "/crashes.sh"}, child));
    std::string line;
    ASSERT_EQ(readChildLine(child, 60000, line), ChildLine::Line);
    EXPECT_EQ(line, "id name Crasher");
    EXPECT_EQ(readChildLine(child, 60000, line), ChildLine::Ended);
    EXPECT_EQ(readChildLine(child, 0, line), ChildLine::Ended);
    const pid_t pid = child.pid;
    stopChild(child, 60000);
    EXPECT_TRUE(reaped(pid));
}

TEST(ChildProcess, BinaryAndOverlongLinesAreRefusedAndReadingGoesOn) {
    ChildProcess child;
    ASSERT_TRUE(startAndGreet({fakes + "/garbage.sh"}, child));
    std::string line;
    EXPECT_EQ(readChildLine(child, 60000, line), ChildLine::Refused);
    EXPECT_NE(line.find("control or non-ASCII"), std::string::npos) << line;
    EXPECT_EQ(readChildLine(child, 60000, line), ChildLine::Refused);
    EXPECT_NE(line.find("more than"), std::string::npos) << line;
    EXPECT_EQ(readChildLine(child, 60000, line), ChildLine::Line);
    EXPECT_EQ(line, "uciok");  // its carriage return taken off
    const pid_t pid = child.pid;
    stopChild(child, 60000);
    EXPECT_TRUE(reaped(pid));
}

}  // namespace
