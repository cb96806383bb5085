#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "chess/move_rules.h"

// The engine side of the Universal Chess Interface: one command line in, answer lines out.
// A "go" searches on a thread of its own, so "stop", "isready" and "quit" are answered while
// it thinks; every "go" gets exactly one "bestmove", after its "info" lines.
class UciSession {
public:
    using Output = std::function<void(const std::string& line)>;
    // out receives each answer line (without its line feed), from the calling thread or the
    // search's, one at a time.
    explicit UciSession(Output out);
    ~UciSession();
    UciSession(const UciSession&) = delete;
    UciSession& operator=(const UciSession&) = delete;

    // Handles one line; false once it was "quit". Lines are untrusted: anything too long, with
    // control bytes, or not a command is answered with an "info string" and otherwise ignored.
    bool handle(const std::string& line);

    // The position the next "go" searches.
    const RulesState& position() const { return position_; }

    // Longer command lines are refused whole (a game of 10 000 plies still fits).
    static constexpr size_t maxLineLength = 65536;

private:
    void send(const std::string& line);
    void finishSearch();  // stops a running search and waits for its bestmove
    void setOption(const std::string& name, const std::string& value);
    void setPosition(const std::string& line);
    void go(const std::string& line);

    Output out_;
    std::mutex outMutex_;
    RulesState position_;
    int16_t skill_;
    std::thread search_;
    std::atomic<bool> stop_{false};
    // An infinite search holds its bestmove until it is told to stop.
    std::mutex holdMutex_;
    std::condition_variable holdReleased_;
    bool released_ = false;
};
