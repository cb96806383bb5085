#include <cmath>

#include "interaction/board_side.h"
#include "interaction/analysis_commands.h"
#include "interaction/input_steps.h"
#include "interaction/move_entry.h"
#include "records/input_state.h"
#include "records/view_state.h"
#include "replay/replay_chooser.h"
#include "replay/replay_state.h"

namespace {
// Stepping the speed onto exactly 0 holds the arrows for two seconds, so the user can stop the
// board without overshooting; otherwise a held arrow steps every second tick.
void afterSpinStep() {
    viewState.spinMode = 1;
    viewState.keyDelay = viewState.spinSpeed == 0 ? 500 : 2;
}

// The speed moves in steps of 0.1 kept on that grid: summed in binary floating point the
// steps drift, and the way back would pass 0 without ever landing on it.
void stepSpinSpeed(int tenths) {
    const double speed = (std::round(viewState.spinSpeed * 10.0) + tenths) / 10.0;
    viewState.spinSpeed = static_cast<float>(speed > 10 ? 10 : speed < -10 ? -10 : speed);
    afterSpinStep();
}

void spinFaster() { stepSpinSpeed(1); }
void spinSlower() { stepSpinSpeed(-1); }

void returnToFront() {
    viewState.spinMode = 0;
    viewState.spinSpeed = 0;
    viewState.keyDelay = 20;
}

void stopSpin() { viewState.spinSpeed = 0; }

void closer() {
    SceneState& s = viewState.liveScene;
    s.distance = static_cast<int16_t>(s.distance - 1 < 1 ? 1 : s.distance - 1);
}

void farther() {
    SceneState& s = viewState.liveScene;
    s.distance = static_cast<int16_t>(s.distance + 1 > 225 ? 225 : s.distance + 1);
}

void tiltUp() {
    SceneState& s = viewState.liveScene;
    s.pitch = s.pitch - 0.25f < 10 ? 10 : s.pitch - 0.25f;
}

void tiltDown() {
    SceneState& s = viewState.liveScene;
    s.pitch = s.pitch + 0.25f > 90 ? 90 : s.pitch + 0.25f;
}

void lower() {
    SceneState& s = viewState.liveScene;
    s.height = static_cast<int16_t>(s.height - 1 < 0 ? 0 : s.height - 1);
}

void raise() {
    SceneState& s = viewState.liveScene;
    s.height = static_cast<int16_t>(s.height + 1 > 100 ? 100 : s.height + 1);
}

struct KeyBinding {
    uint8_t virtualKey;
    bool waitsForKeyDelay;
    void (*action)();
};

// In order of precedence: only the first held key whose condition holds acts in a tick.
constexpr KeyBinding keyTable[] = {
    {0x27, true, spinFaster},      // Right arrow
    {0x25, true, spinSlower},      // Left arrow
    {0x52, true, returnToFront},   // R
    {0x20, true, stopSpin},        // Space
    {0x6B, false, closer},         // numeric-pad plus
    {0x6D, false, farther},        // numeric-pad minus
    {0x26, false, tiltUp},         // Up arrow
    {0x28, false, tiltDown},       // Down arrow
    {0x5A, false, lower},          // Z
    {0x41, false, raise},          // A
};
struct ReplayKey {
    uint8_t virtualKey;
    ReplayButton button;
};

constexpr ReplayKey replayKeys[] = {
    {0x22, ReplayButton::forward},       // Page Down
    {0x21, ReplayButton::back},          // Page Up
    {0x24, ReplayButton::start},         // Home
    {0x23, ReplayButton::end},           // End
    {0x50, ReplayButton::playFromHere},  // P
};
struct ChooserKeyBinding {
    uint8_t virtualKey;
    ChooserKey key;
};

constexpr ChooserKeyBinding chooserKeys[] = {
    {0x22, ChooserKey::pageDown},
    {0x21, ChooserKey::pageUp},
    {0x24, ChooserKey::home},
    {0x23, ChooserKey::end},
};
}  // namespace

void applyKeys() {
    // While the typed-move line is open, every key is its.
    if (applyMoveEntryKeys()) return;
    // Escape acts once a press and before every other key: what it closes or asks comes first.
    if (inputState.keyUnseen[0x1B]) {
        pressEscape();
        return;
    }
    // Backspace acts once a press, not while held or repeated: each takeback is a decision.
    if (inputState.keyUnseen[0x08]) requestTakeBack();
    // F turns the board over, once a press: held, it would turn it back and forth.
    if (inputState.keyUnseen[0x46]) turnBoardOver();
    // H asks for a hint, V analyses the replayed game: once a press, as each starts a search.
    if (inputState.keyUnseen[0x48]) requestHint();
    if (inputState.keyUnseen[0x56]) requestReplayAnalysis();
    // So are the replay's steps: Page Down, Page Up, Home, End, and P to play on from the move shown.
    for (const ReplayKey& key : replayKeys)
        if (inputState.keyUnseen[key.virtualKey]) requestReplayStep(key.button);
    if (replayState.chooserShown) {
        // On the chooser card the same keys move through the list, and digits find a game.
        for (const ChooserKeyBinding& key : chooserKeys)
            if (inputState.keyUnseen[key.virtualKey]) moveReplayChooser(key.key);
        for (int digit = 0; digit <= 9; ++digit)
            if (inputState.keyUnseen[0x30 + digit] || inputState.keyUnseen[0x60 + digit])
                typeReplayNumber(digit, viewState.tickCount);
    }
    for (const KeyBinding& binding : keyTable) {
        if (!inputState.keyDown[binding.virtualKey] || inputState.keyTaken[binding.virtualKey]) continue;
        if (binding.waitsForKeyDelay && viewState.keyDelay != 0) continue;
        binding.action();
        return;
    }
}
