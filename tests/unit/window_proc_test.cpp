/*
 * Feeds hand-made platform events to windowProc and checks what it leaves in the globals
 * inputState and appState. A button has a level flag, which follows press and release, and a click
 * flag, which stays set until its reader clears it. Keys work in a similar way, with a release
 * held back until the press has been seen. Each test resets inputState first, since the state
 * outlives a test.
 */
#include <gtest/gtest.h>

#include "records/app_state.h"
#include "records/input_state.h"
#include "shell/window.h"


namespace {
// The one value goes into the button, key and wheel fields alike, so the same helper serves each
// kind of event.
PlatformEvent event(PlatformEventKind kind, int value = 0) {
    PlatformEvent e;
    e.kind = kind;
    e.button = value;
    e.virtualKey = value;
    e.wheelAmount = value;
    return e;
}
}  // namespace

TEST(InputState, APressOnlyClicksWhileTheButtonWasUp) {
    for (int button = 0; button < 3; ++button) {
        inputState = InputState{};
        // The order of both arrays must match the button numbers: 0 left, 1 right, 2 middle.
        uint8_t* down[] = {&inputState.leftDown, &inputState.rightDown, &inputState.middleDown};
        uint8_t* clicked[] = {&inputState.leftClicked, &inputState.rightClicked, &inputState.middleClicked};
        windowProc(event(PlatformEventKind::ButtonDown, button));
        EXPECT_EQ(*down[button], 1);
        EXPECT_EQ(*clicked[button], 1);
        *clicked[button] = 0;  // the reader took the click
        // A second press with the release lost: no new click.
        windowProc(event(PlatformEventKind::ButtonDown, button));
        // The level flag is still 1 from the first press, so this press is not an up-to-down
        // change.
        EXPECT_EQ(*clicked[button], 0);
        windowProc(event(PlatformEventKind::ButtonUp, button));
        EXPECT_EQ(*down[button], 0);
        EXPECT_EQ(*clicked[button], 0);  // a release never clears or sets a click
        windowProc(event(PlatformEventKind::ButtonDown, button));
        EXPECT_EQ(*clicked[button], 1);
        for (int other = 0; other < 3; ++other)
            if (other != button) {
                EXPECT_EQ(*clicked[other], 0);
            }
    }
}

TEST(InputState, WheelAmountsAccumulateWithSixteenBitWrap) {
    inputState = InputState{};
    windowProc(event(PlatformEventKind::Wheel, 120));
    windowProc(event(PlatformEventKind::Wheel, 120));
    windowProc(event(PlatformEventKind::Wheel, -120));
    EXPECT_EQ(inputState.wheelMoved, 1);
    // 120 + 120 - 120 = 120: the amounts add up with their sign until the input is cleared.
    EXPECT_EQ(inputState.wheelDelta, 120);
    inputState.wheelDelta = 32760;
    windowProc(event(PlatformEventKind::Wheel, 120));
    // 32760 + 120 = 32880 is beyond the 16-bit maximum of 32767, so it wraps to 32880 - 65536 =
    // -32656.
    EXPECT_EQ(inputState.wheelDelta, -32656);
}

TEST(InputState, KeysAndActivation) {
    inputState = InputState{};
    windowProc(event(PlatformEventKind::KeyDown, 0x1B));
    EXPECT_EQ(inputState.keyDown[0x1B], 1);
    // With the press marked as seen, the release below takes effect at once.
    inputState.keyUnseen[0x1B] = 0;  // a tick has read the keys
    windowProc(event(PlatformEventKind::KeyUp, 0x1B));
    EXPECT_EQ(inputState.keyDown[0x1B], 0);
    // A tap whose press no tick has seen stays down until a tick has looked at it.
    windowProc(event(PlatformEventKind::KeyDown, 0x20));
    windowProc(event(PlatformEventKind::KeyUp, 0x20));
    EXPECT_EQ(inputState.keyDown[0x20], 1);
    // The release is remembered here instead of being lost, so the key can still go up later.
    EXPECT_EQ(inputState.keyReleaseDue[0x20], 1);

    PlatformEvent minimise = event(PlatformEventKind::Activate);
    minimise.minimised = true;
    windowProc(minimise);
    EXPECT_EQ(appState.active, 0);
    windowProc(event(PlatformEventKind::Activate));
    EXPECT_EQ(appState.active, 1);

    inputState.leftDown = inputState.leftClicked = inputState.wheelMoved = 1;
    inputState.wheelDelta = 240;
    inputState.keyDown[0x25] = 1;
    // Mouse and wheel state goes, but a key that is held must stay down.
    clearInputStateButKeys();
    EXPECT_EQ(inputState.leftDown, 0);
    EXPECT_EQ(inputState.leftClicked, 0);
    EXPECT_EQ(inputState.wheelMoved, 0);
    EXPECT_EQ(inputState.wheelDelta, 0);
    EXPECT_EQ(inputState.keyDown[0x25], 1);
}
