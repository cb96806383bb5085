#pragma once
#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

// Another program, such as a chess engine, talked to by lines over its standard input and
// output. It is started with its arguments exactly as given (no shell, no PATH search), and
// nothing it sends is trusted: lines are bounded and bytes outside printable ASCII refused.
struct ChildProcess {
    pid_t pid = -1;
    int toChild = -1;    // its standard input
    int fromChild = -1;  // its standard output
    std::string pending; // bytes read after the last whole line
    bool overlong = false;  // the line being read has passed the bound: the rest of it is dropped
};

// Starts argv[0] with the arguments argv[1...]; false with the reason in error when it cannot
// be started (a program that is missing or not executable is reported here, not later).
bool startChild(const std::vector<std::string>& argv, ChildProcess& child, std::string& error);

// Writes line and a line feed; false when the program no longer reads (it ended, or its
// input is full because it stopped reading).
bool sendToChild(ChildProcess& child, const std::string& line);

enum class ChildLine {
    Line,     // a line, without its line feed (and a carriage return before it)
    Refused,  // a line too long, or with control or non-ASCII bytes: dropped, reason in line
    Timeout,  // nothing whole within the time given
    Ended,    // the program closed its output (it ended or crashed)
};
constexpr size_t maxChildLine = 4096;

// The next line the program sends, waiting at most timeoutMs (0: only what is there already).
ChildLine readChildLine(ChildProcess& child, int timeoutMs, std::string& line);

// Ends the program: its input is closed, it has graceMs to end by itself, then it is killed;
// in every case it is reaped, so no zombie is left. Safe on a child never started.
void stopChild(ChildProcess& child, int graceMs);
