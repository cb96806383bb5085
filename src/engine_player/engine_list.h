#pragma once
#include <string>
#include <vector>

#include "records/engine_setup.h"

// The engines a side may be given: those of the engines file at path (its problems go to
// stderr; a file naming none gives none), or, when there is no such file, the engines
// installed where Debian puts them: stockfish and orvane-engine (beside the game first, so a
// build tree or an unpacked package finds its own).
std::vector<EngineConfig> findEngines(const std::string& path, const std::string& gameFolder);

// A program named without a '/' is looked for on PATH, as a user typing it would expect; the
// name stays as it is when none is found, so starting it reports it missing.
std::string resolveProgram(const std::string& program);
