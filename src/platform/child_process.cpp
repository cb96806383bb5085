/*
 * Runs another program with pipes on its standard input and output and exchanges text lines with
 * it. startChild fills the ChildProcess that the other calls share; sendToChild writes to one
 * pipe, and readChildLine collects bytes from the other in pending, from which takeLine cuts and
 * checks one line at a time. Both pipe ends kept here are non-blocking, so waiting happens in poll
 * against a deadline on the steady clock. stopChild comes last, closing the pipes and reaping the
 * process.
 */
#include "platform/child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as wait forever. Less than a whole
// millisecond counts as 0.
int msLeft(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The -1 marks the descriptor as closed, so a second call cannot close a number the system has
// since given to another file.
void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// Takes one whole line out of pending, if there is one.
bool takeLine(ChildProcess& child, std::string& line, ChildLine& kind) {
    while (true) {
        const size_t end = child.pending.find('\n');
        if (end == std::string::npos) {
            // A line that has no end within the bound is dropped as it arrives.
            if (child.pending.size() > maxChildLine) {
                // With the bound at 4096, a 10000-byte line read in blocks of 4096 is cleared at
                // 8192 bytes; the last 1808 wait for their line feed, and the whole line is then
                // reported once as Refused.
                child.pending.clear();
                child.overlong = true;
            }
            return false;
        }
        line = child.pending.substr(0, end);
        child.pending.erase(0, end + 1);
        if (child.overlong) {
            child.overlong = false;
            line = "a line of more than " + std::to_string(maxChildLine) + " bytes";
            kind = ChildLine::Refused;
            return true;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > maxChildLine) {
            line = "a line of more than " + std::to_string(maxChildLine) + " bytes";
            kind = ChildLine::Refused;
            return true;
        }
        for (char c : line) {
            // Where char is signed, bytes above 127 are negative and fail the first comparison;
            // where it is unsigned, they fail the second.
            if (c != '\t' && (c < 0x20 || c >= 0x7f)) {
                line = "a line with control or non-ASCII bytes";
                kind = ChildLine::Refused;
                return true;
            }
        }
        kind = ChildLine::Line;
        return true;
    }
}
}  // namespace

bool startChild(const std::vector<std::string>& argv, ChildProcess& child, std::string& error) {
    child = ChildProcess{};
    if (argv.empty() || argv[0].empty()) {
        error = "no program given";
        return false;
    }
    if (access(argv[0].c_str(), X_OK) != 0) {
        error = argv[0] + ": " + std::strerror(errno);
        return false;
    }
    int in[2], out[2];
    // Close-on-exec keeps the game's pipe ends out of the child, which would otherwise hold its
    // own input open and never see it end. The copies that dup2 makes as 0 and 1 do not inherit
    // the flag.
    if (pipe2(in, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        close(in[0]);
        close(in[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const int failed = posix_spawn(&child.pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies of these ends. Keeping out[1] open here would stop read from
    // ever reporting the end of the child's output.
    close(in[0]);
    close(out[1]);
    if (failed != 0) {
        // posix_spawn returns the error number itself instead of setting errno.
        error = argv[0] + ": " + std::strerror(failed);
        close(in[1]);
        close(out[0]);
        child.pid = -1;
        return false;
    }
    child.toChild = in[1];
    child.fromChild = out[0];
    // Neither side may block the game: writes that would wait fail instead.
    fcntl(child.toChild, F_SETFL, fcntl(child.toChild, F_GETFL) | O_NONBLOCK);
    fcntl(child.fromChild, F_SETFL, fcntl(child.fromChild, F_GETFL) | O_NONBLOCK);
    // A program that has ended must not end the game through SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}

bool sendToChild(ChildProcess& child, const std::string& line) {
    if (child.toChild < 0) return false;
    const std::string text = line + "\n";
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(child.toChild, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

ChildLine readChildLine(ChildProcess& child, int timeoutMs, std::string& line) {
    ChildLine kind = ChildLine::Line;
    // One read may bring several lines; those left in pending are handed out first, one per call,
    // even after the output has closed.
    if (takeLine(child, line, kind)) return kind;
    if (child.fromChild < 0) return ChildLine::Ended;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        pollfd p{child.fromChild, POLLIN, 0};
        const int ready = poll(&p, 1, msLeft(end));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ChildLine::Timeout;
        char buffer[4096];
        const ssize_t n = read(child.fromChild, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            closeFd(child.fromChild);
            return ChildLine::Ended;
        }
        child.pending.append(buffer, static_cast<size_t>(n));
        if (takeLine(child, line, kind)) return kind;
        // Keeps a child that sends bytes without a line feed from holding the caller past the
        // deadline.
        if (msLeft(end) == 0) return ChildLine::Timeout;
    }
}

void stopChild(ChildProcess& child, int graceMs) {
    closeFd(child.toChild);
    closeFd(child.fromChild);
    // Also guards kill below, where a pid of 0 or -1 would address a group of processes.
    if (child.pid <= 0) return;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(graceMs);
    int status = 0;
    // The grace period is a bounded wait for the child's own end, checked every millisecond.
    while (waitpid(child.pid, &status, WNOHANG) == 0) {
        if (msLeft(end) == 0) {
            kill(child.pid, SIGKILL);
            while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        // Polling no descriptor is just a sleep of one millisecond.
        pollfd none{-1, 0, 0};
        poll(&none, 0, 1);
    }
    child.pid = -1;
}
