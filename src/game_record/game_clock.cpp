/*
 * Runs the players' clocks, decides the game when a flag falls, and converts time controls to and
 * from text. runGameClock takes time from the side to move and, on a fall, stores flagFallResult's
 * verdict in the game state; addIncrement gives time back after a move. Clock times are kept in
 * milliseconds, while labels and tags are written in whole seconds or minutes.
 */
#include "game_record/game_clock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chess/position.h"
#include "records/app_state.h"
#include "records/game_state.h"
#include "records/view_state.h"

bool runGameClock(float elapsedMs) {
    ViewState& v = viewState;
    GameState& g = gameState;
    if (!clocksInUse(clockSettings) || g.gameOver != 0 || v.clockRunning != 1 || v.promotionShown != 0) return false;
    const int16_t side = sideIndex(g.sideToMove);
    v.clockMs[side] -= elapsedMs;
    // With flag falls off, the clock simply runs on below zero.
    if (!clockSettings.flagFalls || v.clockMs[side] > 0) return false;

    v.clockMs[side] = 0;
    // This also stops the clock at the check above, so a flag fall is reported once.
    g.gameOver = 1;
    g.gameResult = flagFallResult(side);
    clockSettings.lostOnTime = 1;
    if (g.gameResult == 0) v.whiteWinsSoundPending = 1;
    if (g.gameResult == 1) v.blackWinsSoundPending = 1;
    if (g.gameResult == 2) v.drawSoundPending = 1;
    return true;
}

void addIncrement(int16_t mover) {
    // A replayed game's clocks show the file's times.
    if (!clocksInUse(clockSettings) || appState.replaying) return;
    viewState.clockMs[sideIndex(mover)] += static_cast<float>(clockSettings.control.incrementMs);
}

int16_t flagFallResult(int16_t loser) {
    const int16_t winner = loser == sideWhite ? sideBlack : sideWhite;
    bool kingOnly = true;
    // Any piece besides the king is enough to win, even a lone bishop or knight.
    for (char letter : gameState.board)
        if (letter != ' ' && sideOfLetter(letter) == winner && letter != 'k' && letter != 'K') kingOnly = false;
    if (kingOnly) return 2;
    return winner == sideWhite ? 0 : 1;
}

// A base of 90000 ms is not whole minutes and reads "90s+0". Part seconds of the increment are
// dropped: 1500 ms shows as 1.
void timeControlLabel(const TimeControl& control, char (&text)[32]) {
    const int increment = control.incrementMs / 1000;
    if (control.baseMs <= 0)
        std::snprintf(text, sizeof text, "No clock");
    else if (control.baseMs % 60000 == 0)
        std::snprintf(text, sizeof text, "%d+%d", control.baseMs / 60000, increment);
    else
        std::snprintf(text, sizeof text, "%ds+%d", control.baseMs / 1000, increment);
}

int offeredTimeControlIndex(const TimeControl& control) {
    for (int i = 0; i < offeredTimeControlCount; ++i)
        if (offeredTimeControls[i].baseMs == control.baseMs && offeredTimeControls[i].incrementMs == control.incrementMs)
            return i;
    return -1;
}

void timeControlTag(const TimeControl& control, char (&text)[32]) {
    if (control.baseMs <= 0)
        std::snprintf(text, sizeof text, "-");
    else
        std::snprintf(text, sizeof text, "%d+%d", control.baseMs / 1000, control.incrementMs / 1000);
}

// control is written only once the whole value has passed, so a refused tag changes nothing.
bool readTimeControlTag(const char* value, TimeControl& control) {
    if (std::strcmp(value, "-") == 0) {
        control = {0, 0};
        return true;
    }
    // Whole seconds "base+increment", each at most a day: longer is no game this program plays.
    char* end = nullptr;
    // strtol would skip spaces and take a sign, so a digit is required first, here and after the
    // '+'.
    if (*value < '0' || *value > '9') return false;
    const long base = std::strtol(value, &end, 10);
    if (*end != '+' || end[1] < '0' || end[1] > '9') return false;
    const long increment = std::strtol(end + 1, &end, 10);
    // A number too big for long comes back as LONG_MAX and fails the limit. At most 86400 * 1000 =
    // 86400000 is stored, which fits int32_t. "0+5" is refused, "60+0" accepted.
    if (*end != '\0' || base < 1 || base > 86400 || increment > 86400) return false;
    control = {static_cast<int32_t>(base * 1000), static_cast<int32_t>(increment * 1000)};
    return true;
}
