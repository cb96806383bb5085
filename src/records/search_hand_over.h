#pragma once
#include <atomic>
#include <cstdint>

// The computer player's hand-over; atomics on their own, so
// GameState stays plain data that can be copied.
// The search thread stores searchFrom, searchTo and searchNoMove, then searchDone last
// (release); readers load searchDone first (acquire). searchNodes counts the nodes searched.
struct SearchHandOver {
    std::atomic<int32_t> searchNodes{0};
    std::atomic<int16_t> searchDone{0};
    std::atomic<int16_t> searchNoMove{0};
    std::atomic<int16_t> searchFrom{0};
    std::atomic<int16_t> searchTo{0};
};

extern SearchHandOver searchHandOver;
