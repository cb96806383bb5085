/*
 * Loads a whole regular file into memory, checking the size limit against fstat first and against
 * the bytes actually read afterwards. Once the file is open, failures run on to one common exit
 * that closes the descriptor and empties text, so partial content is not handed out.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pgn/pgn_reader.h"

bool loadPgnFile(const char* path, std::string& text, std::string& error) {
    text.clear();
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string(path) + ": " + std::strerror(errno);
        return false;
    }
    struct stat status;
    bool ok = fstat(fd, &status) == 0;
    if (!ok) error = std::string(path) + ": " + std::strerror(errno);
    else if (!S_ISREG(status.st_mode)) error = std::string(path) + ": not a regular file";
    else if (static_cast<uint64_t>(status.st_size) > pgnMaxFileBytes)
        error = std::string(path) + ": larger than " + std::to_string(pgnMaxFileBytes >> 20) + " MiB";
    ok = error.empty();
    if (ok) {
        // Read to the end, whatever the size was: a file that grows past the limit is refused.
        text.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        for (;;) {
            // A full buffer does not prove the end of the file; only a read of 0 does. A 10-byte
            // file fills its 10 bytes, grows the buffer to 65546, reads 0 and is trimmed back to
            // 10.
            if (done == text.size()) {
                if (text.size() > pgnMaxFileBytes) break;
                text.resize(text.size() + 65536);
            }
            const ssize_t got = read(fd, &text[done], text.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                error = std::string(path) + ": " + std::strerror(errno);
                ok = false;
                break;
            }
            if (got == 0) break;
            done += static_cast<std::size_t>(got);
        }
        text.resize(done);
        if (ok && done > pgnMaxFileBytes) {
            error = std::string(path) + ": larger than " + std::to_string(pgnMaxFileBytes >> 20) + " MiB";
            ok = false;
        }
    }
    close(fd);
    if (!ok) text.clear();
    return ok;
}
