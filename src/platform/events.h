#pragma once
#include <cstdint>

// Window-system messages reduced to what the game's window procedure handles.
enum class PlatformEventKind {
    None,
    Quit,          // the application was asked to end
    CloseWindow,   // the window's close box or the window manager's close request
    Activate,      // minimised tells whether the window was minimised
    KeyDown,       // virtualKey: the key's virtual-key number
    KeyUp,
    Text,          // text: printable ASCII characters typed (others left out), NUL-terminated
    ButtonDown,    // button: 0 left, 1 right, 2 middle; x, y where it was pressed
    ButtonUp,
    Wheel,         // wheelAmount: 120 per notch forward, -120 back
    Exposed,       // the window's picture was lost and must be shown again
    Other,
};

struct PlatformEvent {
    PlatformEventKind kind = PlatformEventKind::None;
    bool minimised = false;
    int virtualKey = 0;
    int button = 0;
    int wheelAmount = 0;
    int x = 0, y = 0;  // client-area pixels from the top left
    char text[32] = {};
};

// Takes the next waiting message without blocking; false when none waits.
bool pollPlatformEvent(PlatformEvent& event);
// Puts a quit message into the queue.
void postQuitMessage();
