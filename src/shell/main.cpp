#include <malloc.h>

#include "shell/replay_option.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    // Large buffers (textures, kept pictures, decoded sounds, the renderer's frame buffers) are
    // mapped on their own and given back when freed. Left to its default, the C library raises
    // this bound after the first such buffer is freed and serves later ones from the heap, where
    // the holes they leave stay resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    bool replay = false;
    PgnGame game;
    // Arguments are checked before any window opens, so a bad one costs no start-up.
    const int status = readReplayOption(argc, argv, replay, game);
    if (status >= 0) return status;
    return runGame(replay ? &game : nullptr);
}
