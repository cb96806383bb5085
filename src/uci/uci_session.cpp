/*
 * Runs the protocol conversation: handle cleans and splits a line, picks the command and answers
 * through send. A "go" starts a thread that works on copies of the position, skill and limits, and
 * shares with the session only the stop flag, the hold state and the output. Commands that replace
 * the position, change an option, clear the table or start a new search call finishSearch first,
 * so the old search has sent its bestmove and ended before anything changes under it.
 */
#include "uci/uci_session.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "chess/fen.h"
#include "player/search.h"
#include "uci/uci_limits.h"
#include "uci/uci_moves.h"
#include "uci/uci_think.h"

#ifndef ORVANE_VERSION
#define ORVANE_VERSION "0"
#endif

namespace {
constexpr int hashMinMib = 1, hashMaxMib = 1024;
constexpr size_t searchEntryBytes = 16;

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Only printable ASCII and tabs; a carriage return from a Windows GUI is taken off first.
bool plainText(const std::string& line) {
    // Bytes of 0x80 and above are refused whether char is signed or not: as negative values they
    // fail the lower bound, as positive ones the upper.
    return std::all_of(line.begin(), line.end(), [](char c) { return c == '\t' || (c >= 0x20 && c < 0x7f); });
}

bool readSmallNumber(const std::string& text, int& value) {
    // Nine digits at most keep the value below 1,000,000,000, which fits a 32-bit int, so stoi
    // cannot throw. Signs and blanks are refused too.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::stoi(text);
    return true;
}

std::string infoLine(const ThinkReport& r) {
    std::string score = r.mateIn != 0 ? "mate " + std::to_string(r.mateIn) : "cp " + std::to_string(r.score);
    // A search that took under a millisecond is counted as one millisecond, which avoids dividing
    // by zero: 500 nodes in 0 ms give 500000.
    const int64_t nps = r.timeMs > 0 ? r.nodes * 1000 / r.timeMs : r.nodes * 1000;
    return "info depth " + std::to_string(r.depth) + " score " + score + " nodes " + std::to_string(r.nodes) +
           " nps " + std::to_string(nps) + " time " + std::to_string(r.timeMs) + " pv " + r.pv;
}
}  // namespace

UciSession::UciSession(Output out) : out_(std::move(out)), position_(standardStartState()), skill_(timedSkill) {}

UciSession::~UciSession() { finishSearch(); }

void UciSession::send(const std::string& line) {
    // The search thread and the caller of handle both send, so the lock keeps their lines from
    // reaching out_ at the same time.
    std::lock_guard<std::mutex> lock(outMutex_);
    out_(line);
}

void UciSession::finishSearch() {
    // A search that ended by itself is still joinable until joined here. Without that join,
    // assigning a new thread to search_ in go would terminate the program.
    if (!search_.joinable()) return;
    stop_.store(true, std::memory_order_relaxed);
    {
        // Set under the mutex the waiting search uses; otherwise the notification could fall
        // between its test of released_ and its sleep, and the join below would never return.
        std::lock_guard<std::mutex> lock(holdMutex_);
        released_ = true;
    }
    holdReleased_.notify_all();
    search_.join();
}

bool UciSession::handle(const std::string& raw) {
    std::string line = raw;
    // Taken off before the checks below, since plainText would refuse it as a control byte.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > maxLineLength) {
        send("info string refused a line of more than " + std::to_string(maxLineLength) + " bytes");
        return true;
    }
    if (!plainText(line)) {
        send("info string refused a line with control or non-ASCII bytes");
        return true;
    }
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty()) return true;
    const std::string& command = words[0];

    if (command == "uci") {
        send(std::string("id name Orvane ") + ORVANE_VERSION);
        send("id author the Orvane developers");
        send("option name Skill type spin default " + std::to_string(timedSkill) + " min 1 max " + std::to_string(timedSkill));
        send("option name Hash type spin default 1 min " + std::to_string(hashMinMib) + " max " + std::to_string(hashMaxMib));
        send("option name Threads type spin default 1 min 1 max 1");
        send("uciok");
    } else if (command == "isready") {
        send("readyok");
    } else if (command == "ucinewgame") {
        finishSearch();
        position_ = standardStartState();
        clearSearchTable();
    } else if (command == "setoption") {
        // setoption name <words...> [value <words...>]
        const size_t nameAt = line.find(" name ");
        const size_t valueAt = line.find(" value ");
        if (words.size() < 3 || words[1] != "name" || nameAt == std::string::npos) {
            send("info string setoption needs a name");
            return true;
        }
        // The name runs from after " name " (6 characters) to " value " (7). In "setoption name
        // Hash value 64" these start at 9 and 19, giving "Hash" from 15 and "64" from 26. In
        // "setoption name value 3" both share a blank, so nameEnd is 14 and the name would start
        // at 15; the test then yields an empty name instead of a length that wraps around.
        const size_t nameEnd = valueAt == std::string::npos ? line.size() : valueAt;
        const std::string name = nameEnd > nameAt + 6 ? line.substr(nameAt + 6, nameEnd - nameAt - 6) : "";
        const std::string value = valueAt == std::string::npos ? "" : line.substr(valueAt + 7);
        finishSearch();
        setOption(wordsOf(name).empty() ? "" : lowered(name), wordsOf(value).empty() ? "" : wordsOf(value)[0]);
    } else if (command == "position") {
        finishSearch();
        setPosition(line);
    } else if (command == "go") {
        finishSearch();
        go(line);
    } else if (command == "stop" || command == "ponderhit") {
        // Pondering is not done; a ponder search ends as a stopped one.
        finishSearch();
    } else if (command == "quit") {
        // Waits for the search's bestmove, so it is sent before the caller learns that the session
        // is over.
        finishSearch();
        return false;
    } else if (command == "debug" || command == "register") {
        // Nothing to switch on, nothing to register.
    } else {
        send("info string unknown command " + command.substr(0, 32));
    }
    return true;
}

void UciSession::setOption(const std::string& name, const std::string& value) {
    int number = 0;
    const bool numeric = readSmallNumber(value, number);
    // Trailing blanks in a name are not part of it.
    std::string key = name;
    while (!key.empty() && key.back() == ' ') key.pop_back();
    if (key == "skill") {
        if (!numeric || number < 1 || number > timedSkill) {
            send("info string Skill takes 1 to " + std::to_string(timedSkill));
            return;
        }
        skill_ = static_cast<int16_t>(number);
    } else if (key == "hash") {
        if (!numeric || number < hashMinMib || number > hashMaxMib) {
            send("info string Hash takes " + std::to_string(hashMinMib) + " to " + std::to_string(hashMaxMib) + " MiB");
            return;
        }
        // Converts MiB to a number of entries at 16 bytes each: 64 MiB makes 4194304.
        setSearchTableEntries(static_cast<size_t>(number) * 1024 * 1024 / searchEntryBytes);
    } else if (key == "threads") {
        if (!numeric || number != 1) send("info string Threads is always 1");
    } else {
        send("info string unknown option " + key.substr(0, 32));
    }
}

void UciSession::setPosition(const std::string& line) {
    const std::vector<std::string> words = wordsOf(line);
    // Index of the first word after "startpos" or "fen"; the FEN loop moves it on to "moves" or
    // the end.
    size_t next = 2;
    RulesState state;
    if (words.size() >= 2 && words[1] == "startpos") {
        state = standardStartState();
    } else if (words.size() >= 2 && words[1] == "fen") {
        std::string fen;
        int fields = 0;
        for (; next < words.size() && words[next] != "moves"; ++next, ++fields) fen += (fen.empty() ? "" : " ") + words[next];
        // The two counters are often left out.
        if (fields == 4) fen += " 0 1";
        std::string error;
        if (!readFen(fen, state, error)) {
            send("info string refused the position: " + error);
            // Returning here keeps the earlier position_, as everything is built in the local
            // state.
            return;
        }
    } else {
        send("info string position needs startpos or fen");
        return;
    }
    if (next < words.size() && words[next] == "moves") {
        for (++next; next < words.size(); ++next) {
            UciMove move;
            // Moves are played one after another, each judged in the position the previous one
            // left. At the first refusal the loop ends, and the moves before it still count:
            // "startpos moves e2e4 e2e4" leaves the position after one move.
            if (!parseUciMove(words[next], move) || !playUciMove(state, move)) {
                send("info string refused move " + words[next].substr(0, 8) + "; the position stands before it");
                break;
            }
        }
    } else if (next < words.size()) {
        send("info string position: unexpected '" + words[next].substr(0, 32) + "'");
    }
    position_ = state;
}

void UciSession::go(const std::string& line) {
    std::vector<std::string> words = wordsOf(line);
    words.erase(words.begin());
    GoLimits limits;
    std::string error;
    // A complaint does not cancel the search; it goes on with the limits that could be read, so
    // the "go" still gets its bestmove.
    if (!readGoLimits(words, limits, error)) send("info string go: " + error);
    // Both flags are left set by the previous finishSearch and must be cleared before the thread
    // starts, or the new search would stop at once. No lock is needed for released_ because handle
    // has already joined the old thread.
    stop_.store(false, std::memory_order_relaxed);
    released_ = false;
    // The captured this and stop_ must outlive the thread, which the destructor ensures by calling
    // finishSearch.
    search_ = std::thread([this, limits, state = position_, skill = skill_] {
        const std::string best = think(state, skill, limits, stop_, [this](const ThinkReport& r) { send(infoLine(r)); });
        if (limits.infinite || limits.ponder) {
            std::unique_lock<std::mutex> lock(holdMutex_);
            // The predicate also covers a stop that came while think was still running: released_
            // is then already true and the wait returns at once.
            holdReleased_.wait(lock, [this] { return released_; });
        }
        send("bestmove " + best);
    });
}
