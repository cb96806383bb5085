#include "game_record/game_record.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "game_record/move_comment.h"
#include "records/analysis_state.h"
#include "records/game_state.h"
#include "records/move_history.h"
#include "platform/calendar_time.h"
#include "records/app_state.h"

namespace {
// The file had a name when it was opened: one that has none now was deleted during the game,
// and what is written to it is lost.
bool recordFileNamed = false;

void reportRecordFailure(const char* reason) {
    if (appState.recordFailed) return;
    appState.recordFailed = 1;
    std::fprintf(stderr, "\"%s\" cannot be written (%s): games are not being recorded.\n", recordFileName, reason);
}

// Writes the text whole or not at all. It goes straight to the descriptor, so no part of it
// waits in a stream buffer to be written later, and every piece reaches the file at once: a
// game is not lost when the program is ended from outside or crashes.
void writeRecordText(const std::string& text) {
    std::FILE* file = appState.recordFile;
    // A game being replayed was played before: it is not played again into the record.
    if (!file || appState.recordFailed || appState.replaying) return;
    const int fd = fileno(file);
    struct stat status;
    if (fd < 0 || fstat(fd, &status) != 0) {
        reportRecordFailure(std::strerror(errno));
        return;
    }
    if (recordFileNamed && status.st_nlink == 0) {
        reportRecordFailure("it was deleted");
        return;
    }
    const off_t before = status.st_size;
    size_t done = 0;
    while (done < text.size()) {
        // At the end whatever the stream's position (a file opened for appending ignores it).
        const ssize_t put = pwrite(fd, text.data() + done, text.size() - done, before + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const int error = put < 0 ? errno : ENOSPC;
            // Cut back to the last whole piece, so the file never holds half a move.
            if (done > 0 && ftruncate(fd, before) != 0)
                std::fprintf(stderr, "\"%s\" could not be cut back after a failed write.\n", recordFileName);
            reportRecordFailure(std::strerror(error));
            return;
        }
        done += static_cast<size_t>(put);
    }
}

std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char buffer[256];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return length < 0 ? std::string() : std::string(buffer, std::min<size_t>(static_cast<size_t>(length), sizeof buffer - 1));
}
}  // namespace

void openRecordFile() {
    appState.recordFailed = 0;
    appState.recordFile = std::fopen(recordFileName, "ae");
    if (!appState.recordFile) {
        reportRecordFailure(std::strerror(errno));
        return;
    }
    struct stat status;
    recordFileNamed = fstat(fileno(appState.recordFile), &status) == 0 && status.st_nlink > 0;
}

void writeGameHeader() {
    if (!appState.recordFile) return;
    std::string header = formatted("\n\n[Event \"Game %d of this session\"]\n", gameState.gameNumber);
    header += "[Date \"" + currentCalendarTime() + "\"]\n";
    for (int side = 1; side <= 2; ++side) {
        header += side == sideWhite ? "[White \"" : "[Black \"";
        if (gameState.playerType[side] == playerHuman)
            header += "Human\"]\n";
        else
            header += formatted("Computer Level %d\"]\n", gameState.computerLevel[side] + 1);
    }
    // A game played on from another position says where it starts, so other programs replay it.
    if (gameState.setUpFen[0] != '\0') header += formatted("[SetUp \"1\"]\n[FEN \"%s\"]\n", gameState.setUpFen);
    writeRecordText(header);
    appState.recordGameOpen = 1;
}

void writeUnfinishedMarker() {
    const bool open = appState.recordGameOpen != 0;
    appState.recordGameOpen = 0;
    // A game that ended has its result in its last move's line already.
    if (!open || gameState.gameOver != 0) return;
    writeRecordText(" *\n\n\n");
}

void writeRecordLine() {
    const GameState& g = gameState;
    // Only a game set up with Black to move opens with Black's move: it goes on its own
    // numbered line, "n... ", where White's moves begin theirs with "n. ". The move being
    // written is the game's only remembered one when it is its first.
    const bool blackOpens = g.movePrefix[0] == ' ' && moveHistory.size() <= 1;
    const std::string prefix = blackOpens ? formatted("\n%3d... ", g.moveNumber) : std::string(g.movePrefix);
    // A hint shown in the position the move was made from is said on the move.
    const AnalysisState& a = analysisState;
    const bool hinted = a.hintGame == g.gameNumber && a.hintPly >= 0 && a.hintPly + 1 == static_cast<int32_t>(moveHistory.size());
    const std::string comment = moveComment({hinted ? "hint" : ""});
    if (comment.empty()) {
        writeRecordText(formatted("%s%-8s", prefix.c_str(), g.moveText));
        return;
    }
    // The comment belongs to the move, before any result the text ends the game with.
    const std::string text = g.moveText;
    const size_t space = text.find(' ');
    const std::string move = text.substr(0, space), rest = space == std::string::npos ? "" : text.substr(space);
    writeRecordText(prefix + move + " " + comment + rest + " ");
}

int64_t recordLength() {
    std::FILE* file = appState.recordFile;
    struct stat status;
    if (!file || fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    return static_cast<int64_t>(status.st_size);
}

void cutRecordBack(int64_t length) {
    std::FILE* file = appState.recordFile;
    if (!file || length < 0 || appState.replaying) return;
    if (ftruncate(fileno(file), static_cast<off_t>(length)) != 0)
        std::fprintf(stderr, "\"%s\" could not be cut back to the moves that stand: %s\n", recordFileName,
                     std::strerror(errno));
}

void closeRecordFile() {
    if (!appState.recordFile) return;
    writeUnfinishedMarker();
    writeRecordText("\n\n\n");
    std::fclose(appState.recordFile);
    appState.recordFile = nullptr;
    recordFileNamed = false;
}
