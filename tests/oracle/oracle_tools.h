#pragma once
// The outside programs the oracle tests check against: stockfish over UCI and pgn-extract
// run as a command.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "platform/child_process.h"

namespace oracle {
inline std::string findProgram(const char* name) {
    for (const char* dir : {"/usr/games/", "/usr/bin/", "/usr/local/bin/", "/usr/local/games/"}) {
        std::string path = std::string(dir) + name;
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return {};
}

// A program behind two pipes, through the game's own child-process layer. With home, it runs
// in that folder with HOME set to it, so it writes nothing of the user's.
class ChildPipes {
public:
    explicit ChildPipes(std::vector<std::string> argv, const std::string& home = "") {
        if (!home.empty()) argv.insert(argv.begin(), {"/usr/bin/env", "-C", home, "HOME=" + home});
        std::string error;
        started_ = argv.size() > 0 && startChild(argv, child_, error);
    }
    // Its input closed, the program ends by itself or is killed after a minute.
    ~ChildPipes() { stopChild(child_, 60000); }
    ChildPipes(const ChildPipes&) = delete;
    ChildPipes& operator=(const ChildPipes&) = delete;

    bool ok() const { return started_; }
    void send(const std::string& line) { sendToChild(child_, line); }
    // The next line it sends; false once it has ended or said nothing for a minute.
    bool readLine(std::string& line) {
        for (;;) {
            const ChildLine read = readChildLine(child_, 60000, line);
            if (read == ChildLine::Line) return true;
            if (read != ChildLine::Refused) return false;
        }
    }

private:
    ChildProcess child_;
    bool started_ = false;
};

// A UCI engine behind two pipes.
class UciEngine {
public:
    explicit UciEngine(const std::string& path) : child_({path}) {
        if (!child_.ok()) return;
        send("uci");
        waitFor("uciok");
        send("isready");
        waitFor("readyok");
    }
    ~UciEngine() {
        if (child_.ok()) send("quit");
    }
    bool ok() const { return child_.ok() && ready_; }

    // The legal moves of a FEN position in UCI notation.
    std::set<std::string> legalMoves(const std::string& fen) { return legalMovesAt("position fen " + fen); }
    // The same for a UCI position command ("position startpos moves e2e4").
    std::set<std::string> legalMovesAt(const std::string& position) {
        send(position);
        send("go perft 1");
        std::set<std::string> moves;
        std::string text;
        while (child_.readLine(text)) {
            if (text.rfind("Nodes searched", 0) == 0) break;
            const size_t colon = text.find(':');
            if (colon == 4 || colon == 5) moves.insert(text.substr(0, colon));
        }
        return moves;
    }

    // The engine's choice after a position command and a go command; "(none)" when the
    // game is over, "" when the engine stopped answering.
    std::string bestMove(const std::string& position, const std::string& go) {
        send(position);
        send(go);
        std::string line;
        while (child_.readLine(line)) {
            if (line.rfind("bestmove ", 0) != 0) continue;
            const std::string move = line.substr(9);
            return move.substr(0, move.find(' '));
        }
        return {};
    }

    // The FEN of a position command, as the engine prints it ("d").
    std::string fenAt(const std::string& position) {
        send(position);
        send("d");
        std::string line, fen;
        while (child_.readLine(line)) {
            if (line.rfind("Fen: ", 0) == 0) fen = line.substr(5);
            if (line.rfind("Checkers:", 0) == 0) break;
        }
        return fen;
    }

private:
    void send(const std::string& command) { child_.send(command); }
    void waitFor(const char* word) {
        std::string line;
        while (child_.readLine(line))
            if (line.rfind(word, 0) == 0) {
                ready_ = true;
                return;
            }
        ready_ = false;
    }
    ChildPipes child_;
    bool ready_ = false;
};

// The standard output of a shell command.
inline std::string runCapture(const std::string& command) {
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
    return output;
}

// A whole file, "" when it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace oracle
