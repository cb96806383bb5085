// The game record when it cannot be written: said once on stderr, nothing more written, and a
// write that fails part-way cut back so the file ends with a whole header or move.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game_record/game_record.h"
#include "unit/chess_test_support.h"
#include "unit/scratch_folder.h"

namespace {
const char* const moves[][2] = {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"},
                                {"f1", "b5"}, {"a7", "a6"}, {"b5", "c6"}, {"d7", "c6"}};

size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Each test in a folder of its own, as the game runs in its working folder.
class RecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder.enter("orvane-record");
        appState.recordFile = nullptr;
        appState.recordFailed = 0;
        gameState.playerType[1] = 1;
        gameState.playerType[2] = 2;
        gameState.computerLevel[2] = 0;
        newGame();
    }
    void TearDown() override {
        if (appState.recordFile) std::fclose(appState.recordFile);
        appState.recordFile = nullptr;
        appState.recordFailed = 0;
        folder.leave();
    }
    // The record, its date (the time of writing, same length every time) blanked.
    static std::string recordText() {
        std::ifstream in(recordFileName, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        const size_t date = text.find("[Date \"");
        if (date != std::string::npos)
            for (size_t i = date + 7; i < text.size() && text[i] != '"'; ++i) text[i] = '-';
        return text;
    }
    // Header and moves as the game writes them, then the end of the run; stderr of it all,
    // taken through a pipe, which no file size limit cuts short.
    static std::string playGame() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return "no pipe";
        std::fflush(stderr);
        const int savedStderr = dup(2);
        dup2(pipeEnds[1], 2);
        close(pipeEnds[1]);
        gameState.gameNumber = 0;
        newGame();
        writeGameHeader();
        for (const auto& move : moves) play(move[0], move[1]);
        closeRecordFile();
        std::fflush(stderr);
        dup2(savedStderr, 2);
        close(savedStderr);
        std::string said;
        char buffer[512];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(got));
        close(pipeEnds[0]);
        return said;
    }
    ScratchFolder folder;
};
}  // namespace

// A file that stops growing at every byte count from inside the header to past the moves:
// the record ends at the last whole piece, the reason is given once and the run goes on.
TEST_F(RecordFile, AWriteThatFailsPartWayIsCutBackToTheLastWholeMove) {
    // The whole game with room enough, and where each piece ends.
    openRecordFile();
    ASSERT_NE(appState.recordFile, nullptr);
    std::vector<size_t> ends;
    gameState.gameNumber = 0;
    newGame();
    writeGameHeader();
    ends.push_back(recordText().size());
    for (const auto& move : moves) {
        play(move[0], move[1]);
        ends.push_back(recordText().size());
    }
    closeRecordFile();
    const std::string whole = recordText();
    ASSERT_FALSE(appState.recordFailed);

    // A file size limit fails a write part-way exactly as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    for (size_t limit = 40; limit < ends.back() + 3; limit += 7) {
        SCOPED_TRACE("file limit " + std::to_string(limit));
        std::remove(recordFileName);
        appState.recordFailed = 0;
        openRecordFile();
        ASSERT_NE(appState.recordFile, nullptr);
        struct rlimit small = saved;
        small.rlim_cur = limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const std::string messages = playGame();
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

        size_t kept = 0;
        for (size_t end : ends)
            if (end <= limit) kept = end;
        const bool allFit = whole.size() <= limit;
        EXPECT_EQ(recordText(), allFit ? whole : whole.substr(0, kept));
        EXPECT_EQ(appState.recordFailed, allFit ? 0 : 1);
        EXPECT_EQ(countOf(messages, "\"GamesPlayed.PGN\" cannot be written"), allFit ? 0u : 1u) << messages;
        EXPECT_EQ(countOf(messages, "games are not being recorded"), allFit ? 0u : 1u) << messages;
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

// Record files that cannot take a single byte: one message, nothing written, play goes on.
TEST_F(RecordFile, AnUnwritableRecordIsReportedOnce) {
    struct Case {
        const char* what;
        void (*prepare)();
        const char* reason;
    };
    const Case cases[] = {
        {"a folder in its place", [] { mkdir(recordFileName, 0755); openRecordFile(); }, "Is a directory"},
        {"deleted during the game",
         [] {
             openRecordFile();
             std::remove(recordFileName);
         },
         "it was deleted"},
        {"open for reading only",
         [] {
             std::fclose(std::fopen(recordFileName, "w"));
             appState.recordFile = std::fopen(recordFileName, "r");
         },
         "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::system("rm -rf GamesPlayed.PGN");
        appState.recordFailed = 0;
        testing::internal::CaptureStderr();
        c.prepare();
        std::string messages = testing::internal::GetCapturedStderr();
        messages += playGame();
        EXPECT_EQ(countOf(messages, "games are not being recorded"), 1u) << messages;
        EXPECT_EQ(countOf(messages, c.reason), 1u) << messages;
        EXPECT_EQ(appState.recordFailed, 1);
        EXPECT_EQ(appState.recordFile, nullptr);  // closed at the end of the run all the same
        struct stat status;
        if (stat(recordFileName, &status) == 0 && S_ISREG(status.st_mode)) {
            EXPECT_EQ(status.st_size, 0);
        }
        // The moves were played all the same.
        EXPECT_EQ(std::string(gameState.moveListBlack[3]), "dxc6");
    }
}
