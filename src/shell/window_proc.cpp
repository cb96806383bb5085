#include "records/app_state.h"
#include "records/input_state.h"
#include "records/layout_state.h"
#include "shell/window.h"

namespace {
void pressButton(uint8_t& down, uint8_t& clicked) {
    // A second press without a release in between (a lost release) is not a new click.
    if (!down) clicked = 1;
    down = 1;
}

// A left press is kept with its place, so the click acts where it was made.
void queueLeftPress(const PlatformEvent& event) {
    InputState& in = inputState;
    if (in.leftDown || in.leftPressCount >= sizeof in.leftPresses / sizeof in.leftPresses[0]) return;
    in.leftPresses[in.leftPressCount++] = {static_cast<float>(event.x),
                                           static_cast<float>(layoutState.height - event.y)};
}

// A button number other than 0 and 1 counts as the middle one, here and in clickedFlag, so the two
// flags stay paired.
uint8_t* heldFlag(int button) {
    switch (button) {
        case 0: return &inputState.leftDown;
        case 1: return &inputState.rightDown;
        default: return &inputState.middleDown;
    }
}

uint8_t* clickedFlag(int button) {
    switch (button) {
        case 0: return &inputState.leftClicked;
        case 1: return &inputState.rightClicked;
        default: return &inputState.middleClicked;
    }
}
void queueTyped(char c) {
    if (inputState.typedCount < sizeof inputState.typedText) inputState.typedText[inputState.typedCount++] = c;
}

// The keys that edit the typed-move line go into the typed text in order with the characters,
// so a quick "Nf6, Backspace, 3" reads as typed. Backspace repeats while held; the others
// count once a press.
void queueEditingKey(int virtualKey, bool repeat) {
    if (virtualKey == 0x08) queueTyped('\b');
    if (repeat) return;
    if (virtualKey == 0x0D) queueTyped('\r');
    if (virtualKey == 0x09) queueTyped('\t');
    if (virtualKey == 0x1B) queueTyped('\x1b');
}
}  // namespace

void windowProc(const PlatformEvent& event) {
    switch (event.kind) {
        case PlatformEventKind::Activate:
            appState.active = event.minimised ? 0 : 1;
            appState.pictureLost = 1;
            break;
        case PlatformEventKind::Exposed:
            appState.pictureLost = 1;
            break;
        case PlatformEventKind::CloseWindow:
            postQuitMessage();
            break;
        case PlatformEventKind::KeyDown:
            queueEditingKey(event.virtualKey, inputState.keyDown[event.virtualKey & 0xFF] != 0);
            // A repeat of a held key is no new press.
            if (!inputState.keyDown[event.virtualKey & 0xFF]) inputState.keyUnseen[event.virtualKey & 0xFF] = 1;
            inputState.keyDown[event.virtualKey & 0xFF] = 1;
            break;
        case PlatformEventKind::Text:
            for (const char* c = event.text; *c != '\0'; ++c) queueTyped(*c);
            break;
        case PlatformEventKind::KeyUp:
            if (inputState.keyUnseen[event.virtualKey & 0xFF])
                inputState.keyReleaseDue[event.virtualKey & 0xFF] = 1;
            else
                inputState.keyDown[event.virtualKey & 0xFF] = 0;
            break;
        case PlatformEventKind::ButtonDown:
            if (event.button == 0) queueLeftPress(event);
            pressButton(*heldFlag(event.button), *clickedFlag(event.button));
            break;
        case PlatformEventKind::ButtonUp:
            *heldFlag(event.button) = 0;
            break;
        case PlatformEventKind::Wheel:
            inputState.wheelMoved = 1;
            inputState.wheelDelta = static_cast<int16_t>(static_cast<uint16_t>(inputState.wheelDelta) +
                                                         static_cast<uint16_t>(event.wheelAmount));
            break;
        default:
            break;
    }
}

void clearInputStateButKeys() {
    inputState.leftDown = inputState.leftClicked = 0;
    inputState.leftPressCount = 0;
    inputState.rightDown = inputState.rightClicked = 0;
    inputState.middleDown = inputState.middleClicked = 0;
    inputState.wheelMoved = 0;
    inputState.wheelDelta = 0;
}
