/* Real pointer input through the XTEST extension, as xdotool sends it, for tests that must know
 * when it was sent: prints the steady clock (CLOCK_MONOTONIC, nanoseconds, the clock of the
 * game's frame log) read just before the input went out, so a test can wait for a frame the
 * game began after it.
 *   x_input move WINDOW X Y   moves the pointer to X, Y in the window; prints 0 when it is
 *                             there already
 *   x_input click BUTTON      presses and releases the button
 *   x_input now               prints the clock only */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static unsigned long long monotonicNs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (unsigned long long)now.tv_sec * 1000000000ull + (unsigned long long)now.tv_nsec;
}

static int usage(void) {
    fprintf(stderr, "usage: x_input move WINDOW X Y | x_input click BUTTON | x_input now\n");
    return 2;
}

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "now") == 0) {
        printf("%llu\n", monotonicNs());
        return 0;
    }
    const int move = argc == 5 && strcmp(argv[1], "move") == 0;
    const int click = argc == 3 && strcmp(argv[1], "click") == 0;
    if (!move && !click) return usage();
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "x_input: no display\n");
        return 1;
    }
    int eventBase, errorBase, major, minor;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        fprintf(stderr, "x_input: the display has no XTEST extension\n");
        return 1;
    }
    unsigned long long sent;
    if (move) {
        Window window = (Window)strtoul(argv[2], NULL, 0), child;
        int rootX = 0, rootY = 0;
        if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), atoi(argv[3]), atoi(argv[4]), &rootX,
                                   &rootY, &child)) {
            fprintf(stderr, "x_input: no window %s\n", argv[2]);
            return 1;
        }
        Window root, under;
        int atRootX, atRootY, atX, atY;
        unsigned int buttons;
        if (XQueryPointer(display, DefaultRootWindow(display), &root, &under, &atRootX, &atRootY, &atX, &atY,
                          &buttons) &&
            atRootX == rootX && atRootY == rootY) {
            /* Already there: no motion is sent, and every frame has seen this position. */
            XCloseDisplay(display);
            printf("0\n");
            return 0;
        }
        sent = monotonicNs();
        XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    } else {
        const unsigned int button = (unsigned int)atoi(argv[2]);
        sent = monotonicNs();
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XSync(display, False);
    XCloseDisplay(display);
    printf("%llu\n", sent);
    return 0;
}
