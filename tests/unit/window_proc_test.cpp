#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "records/app_state.h"
#include "records/input_state.h"
#include "records/layout_state.h"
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

// Each left press is kept with its place, in drawing-area coordinates (y up from the bottom);
// a press with its release lost, and presses beyond four waiting, add none.
TEST(InputState, LeftPressesAreKeptWithTheirPlaces) {
    inputState = InputState{};
    layoutState.height = 480;
    auto press = [](int x, int y) {
        PlatformEvent e = event(PlatformEventKind::ButtonDown, 0);
        e.x = x;
        e.y = y;
        windowProc(e);
    };
    press(10, 20);
    press(11, 21);  // no release in between
    windowProc(event(PlatformEventKind::ButtonUp, 0));
    for (int i = 1; i <= 4; ++i) {
        press(100 * i, 400);
        windowProc(event(PlatformEventKind::ButtonUp, 0));
    }
    ASSERT_EQ(inputState.leftPressCount, 4);
    EXPECT_EQ(inputState.leftPresses[0].x, 10);
    EXPECT_EQ(inputState.leftPresses[0].y, 460);
    EXPECT_EQ(inputState.leftPresses[1].x, 100);
    EXPECT_EQ(inputState.leftPresses[3].x, 300);
    EXPECT_EQ(inputState.leftPresses[3].y, 80);
    // Right and middle presses carry no left click.
    windowProc(event(PlatformEventKind::ButtonDown, 1));
    EXPECT_EQ(inputState.leftPressCount, 4);
    clearInputStateButKeys();
    EXPECT_EQ(inputState.leftPressCount, 0);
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

TEST(InputState, TypedTextKeepsTheEditingKeysInOrder) {
    inputState = InputState{};
    PlatformEvent text = event(PlatformEventKind::Text);
    std::snprintf(text.text, sizeof text.text, "Nf6");
    windowProc(text);
    windowProc(event(PlatformEventKind::KeyDown, 0x08));
    windowProc(event(PlatformEventKind::KeyDown, 0x08));  // a repeat of the held Backspace
    windowProc(event(PlatformEventKind::KeyUp, 0x08));
    std::snprintf(text.text, sizeof text.text, "3");
    windowProc(text);
    windowProc(event(PlatformEventKind::KeyDown, 0x0D));
    windowProc(event(PlatformEventKind::KeyDown, 0x0D));  // Enter held: once a press
    windowProc(event(PlatformEventKind::KeyDown, 0x1B));
    EXPECT_EQ(std::string(inputState.typedText, inputState.typedCount), "Nf6\b\b3\r\x1b");
    // More than fits is dropped, never written past the queue.
    std::snprintf(text.text, sizeof text.text, "%s", std::string(31, 'a').c_str());
    windowProc(text);
    windowProc(text);
    EXPECT_EQ(inputState.typedCount, sizeof inputState.typedText);
}
