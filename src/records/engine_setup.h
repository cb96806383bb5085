#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One UCI engine a side may be given: the name the card shows, the program and its arguments
// (run as they are, never through a shell), and the options set before its first game.
struct EngineConfig {
    std::string name;
    std::vector<std::string> command;
    std::vector<std::pair<std::string, std::string>> options;
};

// The engines the player has set up, found once at start-up, and which one each side plays.
struct EngineSetup {
    std::vector<EngineConfig> engines;
    int16_t engineOfSide[3] = {0, 0, 0};  // by side number; kept from game to game
    // What the record names an engine side: the name it gave for itself ("id name").
    char recordName[3][64] = {};
    // The last trouble with an engine, for the window's title; the count says it is new.
    char note[256] = {};
    uint32_t noteCount = 0;
};

extern EngineSetup engineSetup;

constexpr const char* enginesFileName = "Engines.txt";
