/* Real pointer input through the XTEST extension, as xdotool sends it, for tests that must know
 * when it was sent: prints the steady clock (CLOCK_MONOTONIC, nanoseconds, the clock of the
 * game's frame log) read just before the input went out, so a test can wait for a frame the
 * game began after it.
 *   x_input move WINDOW X Y   moves the pointer to X, Y in the window; prints 0 when it is
 *                             there already
 *   x_input click BUTTON      presses and releases the button
 *   x_input STEP STEP...      several of those steps ("move WINDOW X Y", "click BUTTON"), sent
 *                             in one go, as a quick hand makes them: nothing waits between them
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
    fprintf(stderr, "usage: x_input [move WINDOW X Y | click BUTTON]... | x_input now\n");
    return 2;
}

/* The steps of argv from first on: how many arguments each takes, or 0 for none that fits. */
static int stepLength(int argc, char** argv, int at) {
    if (at + 4 <= argc && strcmp(argv[at], "move") == 0) return 4;
    if (at + 2 <= argc && strcmp(argv[at], "click") == 0) return 2;
    return 0;
}

static int rootPoint(Display* display, const char* windowText, const char* x, const char* y, int* rootX, int* rootY) {
    Window window = (Window)strtoul(windowText, NULL, 0), child;
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), atoi(x), atoi(y), rootX, rootY, &child)) {
        fprintf(stderr, "x_input: no window %s\n", windowText);
        return 0;
    }
    return 1;
}

static int pointerAt(Display* display, int rootX, int rootY) {
    Window root, under;
    int atRootX, atRootY, atX, atY;
    unsigned int buttons;
    return XQueryPointer(display, DefaultRootWindow(display), &root, &under, &atRootX, &atRootY, &atX, &atY,
                         &buttons) &&
           atRootX == rootX && atRootY == rootY;
}

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "now") == 0) {
        printf("%llu\n", monotonicNs());
        return 0;
    }
    int steps = 0;
    for (int at = 1, length; at < argc; at += length, ++steps)
        if ((length = stepLength(argc, argv, at)) == 0) return usage();
    if (steps == 0) return usage();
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
    /* Every window position is found before anything is sent, so the steps go out together. */
    int rootX[64], rootY[64];
    if (steps > 64) return usage();
    for (int at = 1, step = 0; at < argc; at += stepLength(argc, argv, at), ++step)
        if (strcmp(argv[at], "move") == 0 && !rootPoint(display, argv[at + 1], argv[at + 2], argv[at + 3], &rootX[step], &rootY[step]))
            return 1;
    if (steps == 1 && strcmp(argv[1], "move") == 0 && pointerAt(display, rootX[0], rootY[0])) {
        /* Already there: no motion is sent, and every frame has seen this position. */
        XCloseDisplay(display);
        printf("0\n");
        return 0;
    }
    const unsigned long long sent = monotonicNs();
    for (int at = 1, step = 0; at < argc; at += stepLength(argc, argv, at), ++step) {
        if (strcmp(argv[at], "move") == 0) {
            XTestFakeMotionEvent(display, DefaultScreen(display), rootX[step], rootY[step], CurrentTime);
        } else {
            const unsigned int button = (unsigned int)atoi(argv[at + 1]);
            XTestFakeButtonEvent(display, button, True, CurrentTime);
            XTestFakeButtonEvent(display, button, False, CurrentTime);
        }
    }
    XSync(display, False);
    XCloseDisplay(display);
    printf("%llu\n", sent);
    return 0;
}
