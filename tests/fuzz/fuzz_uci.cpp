// The engine's protocol on any bytes, line by line: every command but go goes to a session,
// whose answers stay bounded and whose position stays one FEN can carry; go's words go to its
// parser alone
// (a search per input would make the run slow without reaching more of the parsing).
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "uci/uci_limits.h"
#include "chess/fen.h"
#include "uci/uci_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    UciSession session([](const std::string& line) {
        if (line.empty() || line.size() > 4096) std::abort();
    });
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("go", 0) == 0) {
            std::istringstream words(line.substr(2));
            std::vector<std::string> list;
            for (std::string w; words >> w;) list.push_back(w);
            GoLimits limits;
            std::string error;
            readGoLimits(list, limits, error);
            if (moveBudgetMs(limits, 1) < -1 || levelGuardMs(limits, 2) < -1) std::abort();
            continue;
        }
        if (!session.handle(line)) break;
        // Whatever it was told, the session stands on a position the rules would read again.
        RulesState again;
        std::string error;
        if (!readFen(fenOf(session.position()), again, error)) std::abort();
    }
    return 0;
}
