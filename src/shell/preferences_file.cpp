/*
 * Turns a Preferences record into "key = value" text and back, and keeps that text on disk.
 * Loading reads a bounded amount of a regular file and hands it to the parser, which starts from
 * the defaults and lets each good line replace one field, while a bad line only adds a numbered
 * problem. Saving formats the whole record, writes it to a temporary file and renames that over
 * the old one. The key names and number forms stand in both the formatter and the value reader, so
 * a change to one needs the same change in the other.
 */
#include "shell/preferences_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "game_record/game_clock.h"

namespace {
// Longer lines are no value this file holds; they are skipped whole.
constexpr std::size_t maxLineBytes = 200;

// Indexed by ViewChoice's value when writing and searched when reading, so the order must match
// the enum: "modern" stands at 2.
const char* const viewNames[] = {"flat", "classic", "modern", "free"};

const char* onOff(int16_t flag) { return flag ? "on" : "off"; }

// A carriage return counts as blank, so files with CRLF line ends read the same. Blanks inside
// stay, as the key "clock window" needs.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool readFlag(const std::string& value, int16_t& flag) {
    if (value == "on") flag = 1;
    else if (value == "off") flag = 0;
    else return false;
    return true;
}

// A whole number in [low, high], nothing after it.
bool readInteger(const std::string& value, long low, long high, int16_t& out) {
    // An empty value needs its own test: strtol would give 0 and stop at the terminator, which
    // looks like a whole number read.
    if (value.empty() || value.size() > 12) return false;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(value.c_str(), &end, 10);
    // The range is tested on the long, before narrowing to int16_t could wrap it. "12x" fails
    // because end stops at the x.
    if (errno != 0 || *end != '\0' || number < low || number > high) return false;
    out = static_cast<int16_t>(number);
    return true;
}

// The range is tested before rounding; the callers' bounds are whole numbers, so rounding cannot
// step past them: 359.996 becomes 360.
bool readReal(const std::string& value, double low, double high, float& out) {
    if (value.empty() || value.size() > 24) return false;
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (*end != '\0' || !std::isfinite(number) || number < low || number > high) return false;
    // Hundredths, as the file writes them: what is read is what a later write gives back.
    out = static_cast<float>(std::round(number * 100) / 100);
    return true;
}

// flat yaw pitch distance height panX panY panZ, within the limits the camera keys keep.
bool readCamera(const std::string& value, CameraPlace& camera) {
    std::istringstream words(value);
    std::string w[8], extra;
    for (std::string& word : w)
        if (!(words >> word)) return false;
    if (words >> extra) return false;
    // Filled aside and copied only when all eight words pass, so a bad last number leaves the
    // camera as it was, not half changed.
    CameraPlace c{};
    return readInteger(w[0], 0, 1, c.flatView) && readReal(w[1], 0, 360, c.yaw) && readReal(w[2], 10, 90, c.pitch) &&
           readInteger(w[3], 1, 225, c.distance) && readInteger(w[4], 0, 100, c.height) &&
           readReal(w[5], -1000, 1000, c.panX) && readReal(w[6], -1000, 1000, c.panY) &&
           readReal(w[7], -1000, 1000, c.panZ) && (camera = c, true);
}

// A player's name as the record writes it; printable, not overlong.
bool readPlayer(const std::string& value, std::string& player) {
    if (value.empty() || value.size() > 64) return false;
    for (unsigned char c : value)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    player = value;
    return true;
}

// One key's value into p; false when the value cannot be taken (the default stays).
bool readValue(const std::string& key, const std::string& value, Preferences& p, bool& known) {
    // Together with the result this gives three outcomes: taken, known key with a bad value, and
    // unknown key. The parser words its problem by it.
    known = true;
    if (key == "board") {
        int16_t n = 0;
        // The file counts from 1 and the index from 0: "board = 3" gives boardIndex 2. The
        // assignment runs only when the number was accepted.
        return readInteger(value, 1, 6, n) && (p.boardIndex = static_cast<int16_t>(n - 1), true);
    }
    if (key == "pieces") {
        int16_t n = 0;
        return readInteger(value, 1, 6, n) && (p.pieceSetIndex = static_cast<int16_t>(n - 1), true);
    }
    if (key == "view") {
        for (int i = 0; i < 4; ++i)
            if (value == viewNames[i]) {
                p.view = static_cast<ViewChoice>(i);
                return true;
            }
        return false;
    }
    if (key == "camera") return readCamera(value, p.camera);
    if (key == "shadows") return readFlag(value, p.shadowsOn);
    if (key == "reflections") return readFlag(value, p.reflectionsOn);
    if (key == "clock window") return readFlag(value, p.clockOn);
    if (key == "captures window") return readFlag(value, p.capturesOn);
    if (key == "moves window") return readFlag(value, p.movesOn);
    if (key == "spin") {
        float speed = 0;
        // Rounded to tenths, the step the formatter writes: 2.34 becomes 23.4, then 23, then 2.3.
        return readReal(value, -10, 10, speed) && (p.spinSpeed = static_cast<float>(std::round(speed * 10) / 10), true);
    }
    if (key == "white") return readPlayer(value, p.white);
    if (key == "black") return readPlayer(value, p.black);
    if (key == "time control") return readTimeControlTag(value.c_str(), p.timeControl);
    if (key == "flag falls") return readFlag(value, p.flagFalls);
    // The board's orientation takes its key here, and its line in formatPreferences.
    known = false;
    return false;
}

void addProblem(std::string& problems, int line, const std::string& what) {
    problems += "line " + std::to_string(line) + ": " + what + "\n";
}
}  // namespace

std::string formatPreferences(const Preferences& p) {
    char control[32];
    timeControlTag(p.timeControl, control);
    const CameraPlace& c = p.camera;
    char camera[160];
    // The word order is the one readCamera expects, and two decimals match readReal's rounding.
    // The default camera gives "0 20.00 50.00 105 0 -23.00 15.00 0.00".
    std::snprintf(camera, sizeof camera, "%d %.2f %.2f %d %d %.2f %.2f %.2f", c.flatView, static_cast<double>(c.yaw),
                  static_cast<double>(c.pitch), c.distance, c.height, static_cast<double>(c.panX),
                  static_cast<double>(c.panY), static_cast<double>(c.panZ));
    char spin[16];
    std::snprintf(spin, sizeof spin, "%.1f", static_cast<double>(p.spinSpeed));
    std::string text = "# Orvane's choices, kept from run to run. Delete this file to start with the defaults.\n";
    text += "board = " + std::to_string(p.boardIndex + 1) + "\n";
    text += "pieces = " + std::to_string(p.pieceSetIndex + 1) + "\n";
    text += std::string("view = ") + viewNames[static_cast<int>(p.view)] + "\n";
    text += std::string("camera = ") + camera + "\n";
    text += std::string("shadows = ") + onOff(p.shadowsOn) + "\n";
    text += std::string("reflections = ") + onOff(p.reflectionsOn) + "\n";
    text += std::string("clock window = ") + onOff(p.clockOn) + "\n";
    text += std::string("captures window = ") + onOff(p.capturesOn) + "\n";
    text += std::string("moves window = ") + onOff(p.movesOn) + "\n";
    text += std::string("spin = ") + spin + "\n";
    text += "white = " + p.white + "\n";
    text += "black = " + p.black + "\n";
    text += std::string("time control = ") + control + "\n";
    text += std::string("flag falls = ") + onOff(p.flagFalls) + "\n";
    return text;
}

// Lines are applied in order to one record, so of a repeated key the last acceptable value stands.
Preferences parsePreferences(const std::string& text, std::string& problems) {
    Preferences p;
    problems.clear();
    int lineNumber = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        const bool lastLine = end == std::string::npos;
        if (lastLine) end = text.size();
        const std::string raw = text.substr(at, end - at);
        // On a last line without a newline this goes one past the text's size, which ends the
        // loop.
        at = end + 1;
        ++lineNumber;
        if (raw.size() > maxLineBytes) {
            addProblem(problems, lineNumber, "too long");
            continue;
        }
        bool binary = false;
        // This also keeps zero bytes from the number readers, which take a terminator for the end
        // of the value. Bytes from 0x80 up pass, so a comment may hold UTF-8.
        for (unsigned char c : raw)
            if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) binary = true;
        if (binary) {
            addProblem(problems, lineNumber, "not text");
            continue;
        }
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        // Split at the first equals sign; any later one belongs to the value.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            addProblem(problems, lineNumber, "no \"key = value\"");
            continue;
        }
        const std::string key = trimmed(line.substr(0, equals)), value = trimmed(line.substr(equals + 1));
        bool known = false;
        if (readValue(key, value, p, known)) continue;
        addProblem(problems, lineNumber,
                   known ? "\"" + key + "\" cannot be \"" + value + "\"" : "unknown key \"" + key + "\"");
    }
    return p;
}

Preferences loadPreferences(const std::string& path, std::string& problems) {
    problems.clear();
    // Without O_NONBLOCK, opening a named pipe would wait for a writer and hang the start; opened
    // this way, it is turned down by the fstat test below.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A file that does not exist is the normal first run, so it is no problem to report.
        if (errno != ENOENT) problems = std::string("cannot be read: ") + std::strerror(errno) + "\n";
        return Preferences{};
    }
    struct stat status;
    std::string text;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        problems = "is not a regular file\n";
    } else {
        text.resize(preferencesMaxBytes);
        size_t done = 0;
        // One read may return fewer bytes than asked for, so it is repeated until the buffer is
        // full or nothing more comes.
        while (done < text.size()) {
            const ssize_t got = read(fd, text.data() + done, text.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        // Cut to what was read: the buffer's unused zero bytes would otherwise be parsed and
        // reported as not text.
        text.resize(done);
        if (static_cast<uint64_t>(status.st_size) > preferencesMaxBytes)
            problems = "is larger than " + std::to_string(preferencesMaxBytes) + " bytes: the rest is not read\n";
    }
    close(fd);
    // A string of its own, because parsePreferences clears the one it is given and would wipe the
    // size or file-type problem found above.
    std::string lineProblems;
    const Preferences p = parsePreferences(text, lineProblems);
    problems += lineProblems;
    return p;
}

bool savePreferences(const std::string& path, const Preferences& preferences, std::string& error) {
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        // The folder and its parents, as mkdir -p makes them.
        const std::string folder = path.substr(0, slash);
        // Makes a folder at each slash and at the end: "a/b" makes "a", then "a/b". Starting at 1
        // steps over the leading slash of an absolute path, and EEXIST just means that level is
        // already there.
        for (size_t at = 1; at <= folder.size(); ++at) {
            if (at != folder.size() && folder[at] != '/') continue;
            if (mkdir(folder.substr(0, at).c_str(), 0755) != 0 && errno != EEXIST) {
                error = "cannot make " + folder.substr(0, at) + ": " + std::strerror(errno);
                return false;
            }
        }
    }
    // Beside the target, since rename works only within one file system; the process id keeps two
    // running games off each other's temporary file.
    const std::string temporary = path + ".new." + std::to_string(getpid());
    const std::string text = formatPreferences(preferences);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    // A write may take only part of the text, so it goes on from where the last one stopped, and
    // an interrupted call is simply repeated.
    while (done < text.size()) {
        const ssize_t put = write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        done += static_cast<size_t>(put);
    }
    const int writeError = done == text.size() ? 0 : errno ? errno : ENOSPC;
    // On the disk before the rename, so a crash leaves the old file or the whole new one.
    const bool written = writeError == 0 && fsync(fd) == 0;
    // Kept before close, which may change errno.
    const int syncError = written ? 0 : writeError ? writeError : errno;
    close(fd);
    // The rename is tried only once everything is written and synced. If either fails, the
    // temporary file is removed and the old file stays untouched.
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(written ? errno : syncError);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

// The empty result is a signal, not a path: preferences_sync.cpp then tells the player and writes
// nothing.
std::string preferencesPath(bool installed, const char* xdgConfigHome, const char* home) {
    if (!installed) return preferencesFileName;
    std::string folder;
    // With "/cfg" here the result is "/cfg/orvane/Preferences.txt"; a relative value is passed
    // over in favour of home.
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        folder = xdgConfigHome;
    else if (home && home[0] != '\0')
        folder = std::string(home) + "/.config";
    else
        return "";
    return folder + "/orvane/" + preferencesFileName;
}
