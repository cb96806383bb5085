#pragma once
#include <cstdint>
#include <string>

#include "records/clock_settings.h"

// The player's choices kept from run to run, as a small text file of "key = value" lines.
// Reading never fails: whatever cannot be read (a missing, empty, half-written or hostile
// file, unknown keys, values out of range, overlong lines, binary bytes) keeps its default and
// is named in the reader's problems. Writing goes to a new file renamed over the old, so a
// reader finds the old file or the new one, never a part.

enum class ViewChoice : int16_t { flat = 0, classic = 1, modern = 2, free = 3 };

// A camera as the player left it, for the free view.
struct CameraPlace {
    int16_t flatView;
    float yaw, pitch;
    int16_t distance, height;
    float panX, panY, panZ;
    bool operator==(const CameraPlace&) const = default;
};

struct Preferences {
    int16_t boardIndex = 1, pieceSetIndex = 1;  // 0..5
    ViewChoice view = ViewChoice::modern;
    CameraPlace camera{0, 20, 50, 105, 0, -23, 15, 0};  // used when view is free
    int16_t shadowsOn = 1, reflectionsOn = 1;
    int16_t clockOn = 1, capturesOn = 1, movesOn = 1;
    float spinSpeed = 0;  // -10..10, in steps of 0.1
    // Who plays each side, by the names the record's header gives them ("Human",
    // "Computer Level 3"), so a player of another kind can be named the same way.
    std::string white = "Human", black = "Computer Level 3";
    TimeControl timeControl = defaultTimeControl;
    int16_t flagFalls = 0;
    // The board's orientation joins these when the board can be turned.

    bool operator==(const Preferences&) const = default;
};

// The text of the file, every key written.
std::string formatPreferences(const Preferences& preferences);
// The preferences the text gives, on top of the defaults; problems gets one line per part
// that could not be read (empty when all was read).
Preferences parsePreferences(const std::string& text, std::string& problems);

// Files larger than this are read only this far: no real one comes near it.
constexpr std::size_t preferencesMaxBytes = 64 * 1024;
// Reads the file at path; a missing file gives the defaults with no problem.
Preferences loadPreferences(const std::string& path, std::string& problems);
// Writes the file at path through a temporary file beside it and a rename, making its folder
// when it is missing. False, with the reason in error, when it could not be written.
bool savePreferences(const std::string& path, const Preferences& preferences, std::string& error);

// Where the file lies: for an installed game $XDG_CONFIG_HOME/orvane/ (~/.config/orvane/ when
// that is unset, empty or relative), otherwise the working folder, beside "ZKT.cfg". Empty
// when an installed game has neither variable to go by.
constexpr const char* preferencesFileName = "Preferences.txt";
std::string preferencesPath(bool installed, const char* xdgConfigHome, const char* home);
