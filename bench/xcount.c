/* xcount: counts a program's X requests, for bench/motion_bench.sh. Loaded with LD_PRELOAD, it
 * stands between the program (and its libraries: SDL, Xlib, the GL driver) and libxcb, through
 * which every X request of a modern Xlib passes:
 *   - Xlib hands its buffered requests to xcb_writev with their number;
 *   - xcb-level code (the GL driver, SDL) sends each request with xcb_send_request*;
 *   - a round trip is a wait for a reply: xcb_wait_for_reply*, xcb_request_check;
 *   - a picture put on the window (how a software GL driver presents a frame without direct
 *     rendering) is an XPutImage/XShmPutImage or xcb_put_image/xcb_shm_put_image call whose
 *     drawable is not a pixmap the program made.
 * The counts live in a file mapped shared (XCOUNT_FILE), so the benchmark reads them while the
 * program runs: unsigned 64-bit words, [0] requests, [1] round trips, [2] pictures put, [3] when
 * the first picture was put (CLOCK_REALTIME in ns, the clock of the script's launch stamps), so
 * the start-up figure does not depend on how soon a busy machine lets the script look.
 * Calls made from inside another counted call (libxcb calling itself) are not counted again.
 * Child processes inherit the preload and add to the same counts: only X clients add any. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

enum { countRequests, countRoundTrips, countPictures, firstPictureAt, countWords };

static uint64_t* counts;
static __thread int depth;

static void add(int which, uint64_t amount) {
    if (counts) __atomic_fetch_add(&counts[which], amount, __ATOMIC_RELAXED);
}

__attribute__((constructor)) static void openCounts(void) {
    const char* path = getenv("XCOUNT_FILE");
    if (!path || !*path) return;
    const int fd = open(path, O_RDWR | O_CREAT, 0644);
    if (fd < 0) return;
    if (ftruncate(fd, countWords * sizeof(uint64_t)) == 0) {
        void* map = mmap(NULL, countWords * sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) counts = map;
    }
    close(fd);
}

static void* next(const char* name) { return dlsym(RTLD_NEXT, name); }

static void putPicture(void) {
    add(countPictures, 1);
    if (!counts) return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t none = 0;
    __atomic_compare_exchange_n(&counts[firstPictureAt], &none,
                                (uint64_t)now.tv_sec * 1000000000u + (uint64_t)now.tv_nsec, 0, __ATOMIC_RELAXED,
                                __ATOMIC_RELAXED);
}

/* The library types are passed through untouched: opaque here. */
typedef struct Opaque Opaque;

int xcb_writev(Opaque* c, struct iovec* vector, int count, uint64_t requests) {
    static int (*real)(Opaque*, struct iovec*, int, uint64_t);
    if (!real) real = next("xcb_writev");
    if (depth == 0) add(countRequests, requests);
    ++depth;
    const int result = real(c, vector, count, requests);
    --depth;
    return result;
}

#define SEND(type, name, params, args)                      \
    type name params {                                      \
        static type(*real) params;                          \
        if (!real) real = (type(*) params)next(#name);      \
        if (depth == 0) add(countRequests, 1);              \
        ++depth;                                            \
        const type result = real args;                      \
        --depth;                                            \
        return result;                                      \
    }

SEND(unsigned, xcb_send_request, (Opaque * c, int flags, struct iovec* vector, const Opaque* request),
     (c, flags, vector, request))
SEND(uint64_t, xcb_send_request64, (Opaque * c, int flags, struct iovec* vector, const Opaque* request),
     (c, flags, vector, request))
SEND(unsigned, xcb_send_request_with_fds,
     (Opaque * c, int flags, struct iovec* vector, const Opaque* request, unsigned fdCount, int* fds),
     (c, flags, vector, request, fdCount, fds))
SEND(uint64_t, xcb_send_request_with_fds64,
     (Opaque * c, int flags, struct iovec* vector, const Opaque* request, unsigned fdCount, int* fds),
     (c, flags, vector, request, fdCount, fds))

/* Xlib waits more than once for the same reply (once per request it has queued before it):
 * a round trip is counted once per sequence number waited for. */
static uint64_t lastWaited = UINT64_MAX;
static void waited(uint64_t sequence) {
    if (depth != 0 || __atomic_exchange_n(&lastWaited, sequence, __ATOMIC_RELAXED) == sequence) return;
    add(countRoundTrips, 1);
}

#define WAIT(type, name, params, sequence, args)            \
    type name params {                                      \
        static type(*real) params;                          \
        if (!real) real = (type(*) params)next(#name);      \
        waited(sequence);                                   \
        ++depth;                                            \
        type result = real args;                            \
        --depth;                                            \
        return result;                                      \
    }

WAIT(void*, xcb_wait_for_reply, (Opaque * c, unsigned request, Opaque** error), request, (c, request, error))
WAIT(void*, xcb_wait_for_reply64, (Opaque * c, uint64_t request, Opaque** error), request, (c, request, error))

/* The cookie is a struct of one unsigned sequence number, passed by value. */
typedef struct {
    unsigned sequence;
} VoidCookie;
WAIT(Opaque*, xcb_request_check, (Opaque * c, VoidCookie cookie), cookie.sequence, (c, cookie))

/* Pixmaps the program made. A put into one is no picture on the window: toolkits fill the
 * bitmaps of their cursors so (SDL 2 its blank pointer, SDL 1.2 its default one, both before
 * any window exists), and counting those would date a program's first picture from them.
 * Xlib's own helpers (XCreateBitmapFromData, XCreatePixmapCursor...) call XCreatePixmap
 * through the library's link table, so they come here too. Ids of freed pixmaps are forgotten
 * (the server may hand them out again, to a window). */
enum { pixmapSlots = 1024 };
static uint32_t pixmaps[pixmapSlots];

static void madePixmap(uint32_t id) {
    for (int i = 0; i < pixmapSlots; ++i) {
        uint32_t none = 0;
        if (__atomic_compare_exchange_n(&pixmaps[i], &none, id, 0, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) return;
    }
}
static void freedPixmap(uint32_t id) {
    for (int i = 0; i < pixmapSlots; ++i) {
        uint32_t expected = id;
        if (id && __atomic_compare_exchange_n(&pixmaps[i], &expected, 0, 0, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) return;
    }
}
static int isPixmap(uint32_t id) {
    for (int i = 0; i < pixmapSlots; ++i)
        if (id && __atomic_load_n(&pixmaps[i], __ATOMIC_RELAXED) == id) return 1;
    return 0;
}

unsigned long XCreatePixmap(Opaque* d, unsigned long drawable, unsigned w, unsigned h, unsigned depthBits) {
    static unsigned long (*real)(Opaque*, unsigned long, unsigned, unsigned, unsigned);
    if (!real) real = (unsigned long (*)(Opaque*, unsigned long, unsigned, unsigned, unsigned))next("XCreatePixmap");
    const unsigned long id = real(d, drawable, w, h, depthBits);
    madePixmap((uint32_t)id);
    return id;
}
int XFreePixmap(Opaque* d, unsigned long pixmap) {
    static int (*real)(Opaque*, unsigned long);
    if (!real) real = (int (*)(Opaque*, unsigned long))next("XFreePixmap");
    freedPixmap((uint32_t)pixmap);
    return real(d, pixmap);
}

/* xcb's forms: the caller chooses the id. */
#define XCB_PIXMAP(name, made)                                                                         \
    VoidCookie name(Opaque* c, uint8_t depthBits, uint32_t pid, uint32_t drawable, uint16_t w, uint16_t h) { \
        static VoidCookie (*real)(Opaque*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t);           \
        if (!real) real = (VoidCookie(*)(Opaque*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t))next(#name); \
        if (made) madePixmap(pid);                                                                     \
        return real(c, depthBits, pid, drawable, w, h);                                                \
    }
XCB_PIXMAP(xcb_create_pixmap, 1)
XCB_PIXMAP(xcb_create_pixmap_checked, 1)
#define XCB_FREE(name)                                                    \
    VoidCookie name(Opaque* c, uint32_t pixmap) {                         \
        static VoidCookie (*real)(Opaque*, uint32_t);                     \
        if (!real) real = (VoidCookie(*)(Opaque*, uint32_t))next(#name);  \
        freedPixmap(pixmap);                                              \
        return real(c, pixmap);                                           \
    }
XCB_FREE(xcb_free_pixmap)
XCB_FREE(xcb_free_pixmap_checked)

/* Pictures put on a window: counted apart from (and as well as) the requests they send. */
#define PUT(type, name, params, args)                       \
    type name params {                                      \
        static type(*real) params;                          \
        if (!real) real = (type(*) params)next(#name);      \
        if (!isPixmap((uint32_t)drawable)) putPicture(); \
        return real args;                                   \
    }

PUT(int, XPutImage,
    (Opaque * d, unsigned long drawable, Opaque* gc, Opaque* image, int srcX, int srcY, int x, int y, unsigned w,
     unsigned h),
    (d, drawable, gc, image, srcX, srcY, x, y, w, h))
PUT(int, XShmPutImage,
    (Opaque * d, unsigned long drawable, Opaque* gc, Opaque* image, int srcX, int srcY, int x, int y, unsigned w,
     unsigned h, int sendEvent),
    (d, drawable, gc, image, srcX, srcY, x, y, w, h, sendEvent))

/* xcb_put_image and xcb_shm_put_image take many arguments; their cookies are one unsigned. */
typedef struct {
    unsigned sequence;
} Cookie;
Cookie xcb_put_image(Opaque* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t w, uint16_t h, int16_t x,
                     int16_t y, uint8_t leftPad, uint8_t depthBits, uint32_t length, const uint8_t* data) {
    static Cookie (*real)(Opaque*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t,
                          uint32_t, const uint8_t*);
    if (!real) real = (Cookie(*)(Opaque*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t,
                                 uint8_t, uint32_t, const uint8_t*))next("xcb_put_image");
    if (!isPixmap(drawable)) putPicture();
    return real(c, format, drawable, gc, w, h, x, y, leftPad, depthBits, length, data);
}
Cookie xcb_shm_put_image(Opaque* c, uint32_t drawable, uint32_t gc, uint16_t totalW, uint16_t totalH,
                         uint16_t srcX, uint16_t srcY, uint16_t srcW, uint16_t srcH, int16_t dstX, int16_t dstY,
                         uint8_t depthBits, uint8_t format, uint8_t sendEvent, uint32_t shmseg, uint32_t offset) {
    static Cookie (*real)(Opaque*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                          int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    if (!real) real = (Cookie(*)(Opaque*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                                 uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t))
                          next("xcb_shm_put_image");
    if (!isPixmap(drawable)) putPicture();
    return real(c, drawable, gc, totalW, totalH, srcX, srcY, srcW, srcH, dstX, dstY, depthBits, format, sendEvent,
                shmseg, offset);
}
