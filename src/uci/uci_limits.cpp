#include "uci/uci_limits.h"

#include <algorithm>

#include "records/board_types.h"

namespace {
// A count of at most 12 digits, optionally negative (some GUIs send a clock below zero).
bool readNumber(const std::string& word, int64_t& value) {
    size_t i = word.size() > 0 && word[0] == '-' ? 1 : 0;
    if (word.size() == i || word.size() - i > 12) return false;
    int64_t v = 0;
    for (; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return false;
        v = v * 10 + (word[i] - '0');
    }
    value = word[0] == '-' ? -v : v;
    return true;
}
}  // namespace

bool readGoLimits(const std::vector<std::string>& words, GoLimits& limits, std::string& error) {
    bool ok = true;
    auto refuse = [&](const std::string& why) {
        if (ok) error = why;
        ok = false;
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "infinite") { limits.infinite = true; continue; }
        if (w == "ponder") { limits.ponder = true; continue; }
        if (w == "searchmoves") { refuse("searchmoves is not supported"); continue; }
        int64_t* field = w == "wtime" ? &limits.wtime : w == "btime" ? &limits.btime : w == "winc" ? &limits.winc
                       : w == "binc" ? &limits.binc : w == "movestogo" ? &limits.movestogo
                       : w == "movetime" ? &limits.movetime : w == "nodes" ? &limits.nodes : nullptr;
        int64_t value = 0;
        if (field == nullptr && w != "depth" && w != "mate") {
            refuse("unknown word '" + w.substr(0, 32) + "'");
            continue;
        }
        if (i + 1 >= words.size() || !readNumber(words[i + 1], value)) {
            refuse(w + " needs a number");
            continue;
        }
        ++i;
        if (w == "depth" || w == "mate") {
            // A mate in n is a search n moves deep.
            const int64_t plies = w == "mate" ? value * 2 : value;
            limits.depth = static_cast<int16_t>(std::clamp<int64_t>(plies, 1, 1000));
        } else if (field == &limits.nodes || field == &limits.movestogo || field == &limits.movetime) {
            *field = std::max<int64_t>(value, field == &limits.movetime ? 0 : 1);
        } else {
            *field = value;
        }
    }
    return ok;
}

namespace {
// What the clock leaves for side after a reserve for the protocol's own delays; -1: no clock.
int64_t usableMs(const GoLimits& limits, int16_t side) {
    const int64_t left = side == sideBlack ? limits.btime : limits.wtime;
    if (left < 0) return -1;
    return std::max<int64_t>(left - std::min<int64_t>(left / 10, 200), 0);
}
}  // namespace

int64_t moveBudgetMs(const GoLimits& limits, int16_t side) {
    if (limits.movetime >= 0) return limits.movetime;
    const int64_t usable = usableMs(limits, side);
    if (usable < 0) return -1;
    // Never more than a fifth of what is left (half with the last moves before the control);
    // a clock at zero still gets a move out at once.
    const int64_t increment = std::max<int64_t>(side == sideBlack ? limits.binc : limits.winc, 0);
    const int64_t moves = limits.movestogo > 0 ? std::min<int64_t>(limits.movestogo, 40) : 30;
    const int64_t share = usable / moves + increment * 3 / 4;
    const int64_t cap = moves <= 2 ? usable / 2 : usable / 5;
    return std::min(share, cap);
}

int64_t levelGuardMs(const GoLimits& limits, int16_t side) {
    const int64_t usable = usableMs(limits, side);
    return usable < 0 ? -1 : usable / 2;
}
