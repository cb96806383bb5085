#pragma once
#include <string>

// Directory that holds the running executable, with a trailing slash.
std::string executableDirectory();

enum class ProgramRun { Finished, StartFailed, WaitFailed };
// Starts the program at this exact path (no shell, no PATH search) with no arguments and
// waits for it to end.
ProgramRun runProgramAndWait(const std::string& path);

// Called once loading is done: gives the pages of the buffers loading freed back to the system,
// and from then on maps large buffers (kept pictures, textures loaded later) on their own, so
// that they are given back when freed. Left to its default, the C library raises that bound
// after the first such buffer is freed and serves later ones from the heap, where the holes
// they leave stay resident. (Loading itself reuses the heap's memory, which starts faster
// than mapping each buffer afresh.)
void settleMemoryAfterLoading();
