/*
 * Finds the program's own directory through /proc, runs another program to its end, and tunes the
 * C library's heap; the three functions share no state.
 */
#include "platform/process.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

extern char** environ;

std::string executableDirectory() {
    char path[PATH_MAX];
    // readlink writes no terminator, so one byte is kept back for it.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "./";
    path[length] = '\0';
    std::string full(path);
    size_t slash = full.rfind('/');
    return slash == std::string::npos ? "./" : full.substr(0, slash + 1);
}

ProgramRun runProgramAndWait(const std::string& path) {
    if (access(path.c_str(), X_OK) != 0) return ProgramRun::StartFailed;
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) != 0) return ProgramRun::StartFailed;
    int status = 0;
    for (;;) {
        pid_t waited = waitpid(child, &status, 0);
        if (waited == child) break;
        // A signal can interrupt the wait while the child still runs, so it is taken up again.
        if (waited < 0 && errno == EINTR) continue;
        return ProgramRun::WaitFailed;
    }
    // posix_spawn reports a failed exec only through the exit status 127.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return ProgramRun::StartFailed;
    // Any other ending counts as finished, a nonzero exit status or death by a signal included.
    return ProgramRun::Finished;
}

void settleMemoryAfterLoading() {
    malloc_trim(0);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}
