// orvane-engine: the computer player as a UCI engine on standard input and output.
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/random.h"
#include "uci/uci_session.h"

namespace {
// One line of at most limit bytes; a longer one is read to its end and handed over cut to
// limit + 1 bytes, which the session refuses. False at the end of the input.
bool readLine(std::string& line, size_t limit) {
    line.clear();
    int c;
    while ((c = std::getchar()) != EOF && c != '\n')
        if (line.size() <= limit) line.push_back(static_cast<char>(c));
    return c != EOF || !line.empty();
}
}  // namespace

int main() {
    // The game seeds its random choice from the time too.
    seedRandom(static_cast<uint32_t>(std::time(nullptr)));
    UciSession session([](const std::string& line) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    std::string line;
    while (readLine(line, UciSession::maxLineLength))
        if (!session.handle(line)) return 0;
    // The input ended without "quit": the session's end stops any search.
    return 0;
}
