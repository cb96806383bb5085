// The overlay's texts that follow the records: the clock fields and the status labels.
#include <gtest/gtest.h>

#include <string>

#include "records/game_state.h"
#include "render/clock_text.h"
#include "render/status_labels.h"

namespace {

// Milliseconds are cut to whole seconds and then split: -65000 ms is -65 s, which gives -1 minute
// and -5 seconds. Minutes fill three columns, so 99:59 still gets a leading space and 100:00 does
// not.
TEST(ClockText, WholeSecondsTowardZeroAsMinutesAndSeconds) {
    struct Case {
        float clockMs;
        const char* text;
    };
    const Case cases[] = {
        {1800000, " 30:00"}, {59900, "  0:59"}, {60000, "  1:00"}, {999, "  0:00"},
        {-5500, "  0:-5"},   // overdrawn: both fields toward zero, the seconds signed
        {-65000, " -1:-5"},  {-999, "  0:00"}, {5999000, " 99:59"}, {6000000, "100:00"},
    };
    for (const Case& c : cases) {
        char text[clockTextSize];
        formatClockText(text, c.clockMs);
        EXPECT_EQ(std::string(text), c.text) << c.clockMs << " ms";
    }
}

// On even seconds a finished game goes by its result, where 0 and 1 name the winning side and 2 is
// a draw; an unfinished one goes by each side's check flag. An unknown result such as 7 gives null
// labels.
TEST(StatusLabels, AlternateWithTheSideNamesEverySecond) {
    struct Case {
        int64_t seconds;
        int16_t gameOver, result, check1, check2;
        const char* side1;
        const char* side2;
    };
    const Case cases[] = {
        {1001, 0, 0, 1, 1, "White", "Black"},  // odd seconds always name the sides
        {1001, 1, 2, 0, 0, "White", "Black"},
        {1000, 0, 0, 0, 0, "White", "Black"},
        {1000, 0, 0, 1, 0, "Check", "Black"},
        {1000, 0, 0, 0, 1, "White", "Check"},
        {1000, 1, 0, 0, 1, "Wins", "Black"},   // over: the result, whatever the check flags
        {1000, 1, 1, 1, 0, "White", "Wins"},
        {1000, 1, 2, 0, 0, "Draw", "Draw"},
        {1000, 1, 7, 0, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, so no flag carries over from the one before.
        gameState = GameState{};
        gameState.gameOver = c.gameOver;
        gameState.gameResult = c.result;
        gameState.inCheck[1] = c.check1;
        gameState.inCheck[2] = c.check2;
        const StatusLabels labels = statusLabelsAt(c.seconds);
        // EXPECT_STREQ accepts null pointers and takes two nulls as equal, which the last case
        // needs.
        EXPECT_STREQ(labels.side1, c.side1) << c.seconds << " over " << c.gameOver << " result " << c.result;
        EXPECT_STREQ(labels.side2, c.side2) << c.seconds << " over " << c.gameOver << " result " << c.result;
    }
}

}  // namespace
