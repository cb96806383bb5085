#pragma once

// The generated sound effects are stored under the game's own sound table names.
constexpr unsigned soundSampleRate = 22050;
