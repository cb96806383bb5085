#pragma once
// The outside programs the oracle tests check against: stockfish over UCI and pgn-extract
// run as a command.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace oracle {
inline std::string findProgram(const char* name) {
    for (const char* dir : {"/usr/games/", "/usr/bin/", "/usr/local/bin/", "/usr/local/games/"}) {
        std::string path = std::string(dir) + name;
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return {};
}

// A program behind two pipes: its standard input and output. With home, it runs in that
// folder with HOME set to it, so it writes nothing of the user's.
class ChildPipes {
public:
    explicit ChildPipes(const std::vector<std::string>& argv, const std::string& home = "") {
        int toChild[2], fromChild[2];
        if (argv.empty() || pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            if (!home.empty() && (setenv("HOME", home.c_str(), 1) != 0 || chdir(home.c_str()) != 0)) _exit(126);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in_ = fdopen(toChild[1], "w");
        out_ = fdopen(fromChild[0], "r");
    }
    // Closing its input ends the program; its end is waited for.
    ~ChildPipes() {
        if (in_) std::fclose(in_);
        if (out_) std::fclose(out_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    ChildPipes(const ChildPipes&) = delete;
    ChildPipes& operator=(const ChildPipes&) = delete;

    bool ok() const { return in_ && out_; }
    void send(const std::string& line) {
        std::fputs((line + "\n").c_str(), in_);
        std::fflush(in_);
    }
    std::FILE* out() const { return out_; }

private:
    pid_t pid_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

// A UCI engine behind two pipes.
class UciEngine {
public:
    explicit UciEngine(const std::string& path) : child_({path}), out_(child_.out()) {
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
        char line[256];
        while (std::fgets(line, sizeof line, out_)) {
            std::string text(line);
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
        char line[4096];
        while (std::fgets(line, sizeof line, out_)) {
            if (std::strncmp(line, "bestmove ", 9) != 0) continue;
            std::string move(line + 9);
            return move.substr(0, move.find_first_of(" \r\n"));
        }
        return {};
    }

    // The FEN of a position command, as the engine prints it ("d").
    std::string fenAt(const std::string& position) {
        send(position);
        send("d");
        char line[4096];
        std::string fen;
        while (std::fgets(line, sizeof line, out_)) {
            if (std::strncmp(line, "Fen: ", 5) == 0) {
                fen = line + 5;
                fen = fen.substr(0, fen.find_first_of("\r\n"));
            }
            if (std::strncmp(line, "Checkers:", 9) == 0) break;
        }
        return fen;
    }

private:
    void send(const std::string& command) { child_.send(command); }
    void waitFor(const char* word) {
        char line[1024];
        while (std::fgets(line, sizeof line, out_))
            if (std::strncmp(line, word, std::strlen(word)) == 0) {
                ready_ = true;
                return;
            }
        ready_ = false;
    }
    ChildPipes child_;
    std::FILE* out_ = nullptr;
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
