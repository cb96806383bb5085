#pragma once
#include <cstdint>
#include <string>

// A side's player by the name the record's header gives it: "Human", "Computer Level 1" to
// "Computer Level 5" (computerLevel 0..4).
std::string playerName(int16_t playerType, int16_t computerLevel);
// The name read back; false, and nothing changed, for a name that is none of these.
bool readPlayerName(const std::string& name, int16_t& playerType, int16_t& computerLevel);
