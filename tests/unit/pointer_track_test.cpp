// The pointer followed through the window's X events: where it is, when the events cannot
// tell (outside the window with no button held), and the events the server sent before our
// warp, which would hand a drag its motion a second time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/pointer_track.h"

namespace {
XEvent motion(unsigned long serial, int x, int y, unsigned state = 0) {
    XEvent e{};
    e.xmotion.type = MotionNotify;
    e.xmotion.serial = serial;
    e.xmotion.x_root = x;
    e.xmotion.y_root = y;
    e.xmotion.state = state;
    return e;
}

XEvent crossing(int type, unsigned long serial, int x, int y, int mode = NotifyNormal) {
    XEvent e{};
    e.xcrossing.type = type;
    e.xcrossing.serial = serial;
    e.xcrossing.x_root = x;
    e.xcrossing.y_root = y;
    e.xcrossing.mode = mode;
    return e;
}

XEvent button(int type, unsigned long serial, int x, int y, unsigned number, unsigned stateBefore) {
    XEvent e{};
    e.xbutton.type = type;
    e.xbutton.serial = serial;
    e.xbutton.x_root = x;
    e.xbutton.y_root = y;
    e.xbutton.button = number;
    e.xbutton.state = stateBefore;
    return e;
}

// One step of a case: an event, or our warp (type 0) to (x, y) as request serial.
struct Step {
    XEvent event;
    unsigned long warpSerial = 0;
    int warpX = 0, warpY = 0;
};
Step warp(unsigned long serial, int x, int y) { return {XEvent{}, serial, x, y}; }
}  // namespace

TEST(PointerTrack, WhereTheEventsSayThePointerIs) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool told;
        int x, y;
    };
    const Case cases[] = {
        {"no event yet", {}, false, 0, 0},
        {"entered the window", {{crossing(EnterNotify, 3, 100, 120)}}, true, 100, 120},
        {"moved over the window", {{motion(3, 100, 120)}, {motion(4, 130, 90)}}, true, 130, 90},
        {"left it, no button held", {{motion(3, 100, 120)}, {crossing(LeaveNotify, 4, 0, 120)}}, false, 0, 0},
        {"left it during a right drag: the grab keeps the motion coming",
         {{motion(3, 100, 120)}, {button(ButtonPress, 4, 100, 120, 3, 0)}, {crossing(LeaveNotify, 5, 0, 120)},
          {motion(6, -40, 130, Button3Mask)}},
         true, -40, 130},
        {"released outside after the drag",
         {{motion(3, 100, 120)}, {button(ButtonPress, 4, 100, 120, 3, 0)}, {crossing(LeaveNotify, 5, 0, 120)},
          {button(ButtonRelease, 6, -40, 130, 3, Button3Mask)}},
         false, 0, 0},
        {"a grab's crossing is no leaving",
         {{crossing(EnterNotify, 3, 100, 120)}, {crossing(LeaveNotify, 4, 100, 120, NotifyGrab)}}, true, 100, 120},
        {"the wheel is no button held",
         {{motion(3, 100, 120)}, {crossing(LeaveNotify, 4, 0, 120)}, {button(ButtonPress, 5, 0, 120, 4, 0)}},
         false, 0, 0},
        // A drag: read at (600, 400), warped back to (560, 400) as request 12. The motion the
        // server made before the warp (events with request 11 its last) was undone by it: it
        // counts from where the reading was, carried over the warp's own event and later ones.
        {"an event from before our warp",
         {{motion(10, 600, 400, Button3Mask)}, warp(12, 560, 400), {motion(11, 610, 403, Button3Mask)}}, true, 570,
         403},
        {"the warp's own event and the motion after it",
         {{motion(10, 600, 400, Button3Mask)}, warp(12, 560, 400), {motion(11, 610, 403, Button3Mask)},
          {motion(11, 614, 403, Button3Mask)}, {motion(12, 560, 400, Button3Mask)},
          {motion(13, 566, 398, Button3Mask)}},
         true, 580, 401},
        {"the next warp starts from what was read",
         {{motion(10, 600, 400, Button3Mask)}, warp(12, 560, 400), {motion(11, 610, 400, Button3Mask)},
          {motion(13, 566, 400, Button3Mask)}, warp(14, 560, 400), {motion(14, 560, 400, Button3Mask)},
          {motion(15, 561, 400, Button3Mask)}},
         true, 561, 400},
    };
    for (const Case& c : cases) {
        PointerTrack track;
        for (const Step& step : c.steps) {
            if (step.event.type == 0)
                trackPointerWarp(track, step.warpSerial, step.warpX, step.warpY);
            else
                trackPointerEvent(track, step.event);
        }
        int x = 0, y = 0;
        EXPECT_EQ(trackedPointer(track, x, y), c.told) << c.what;
        if (c.told) {
            EXPECT_EQ(x, c.x) << c.what;
            EXPECT_EQ(y, c.y) << c.what;
        }
    }
}
