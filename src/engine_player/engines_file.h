#pragma once
#include <string>
#include <vector>

#include "records/engine_setup.h"

// The engines file: one engine a line, three fields parted by '|':
//     name | program and its arguments | options
// e.g. "Stockfish 1500 | /usr/games/stockfish | UCI_LimitStrength=true; UCI_Elo=1500".
// The program's words are parted by spaces; "double quotes" keep spaces inside one word; a
// program named without a '/' is looked for on PATH. Options are "name=value" pairs parted
// by ';'. Empty lines and lines starting with '#' say nothing.
//
// Anyone may write the file, so every line is checked and a damaged one is left out with
// the reason; the others still count.
constexpr size_t maxEnginesFileBytes = 64 * 1024;
constexpr size_t maxEngineLine = 1024;
constexpr size_t maxEngines = 16;
constexpr size_t maxEngineName = 40;
constexpr size_t maxEngineWords = 32;
constexpr size_t maxEngineOptions = 32;

struct EnginesFile {
    std::vector<EngineConfig> engines;
    std::vector<std::string> problems;  // "line N: why", one for each line left out
};

EnginesFile parseEnginesFile(const std::string& text);
