#pragma once
#include <string>

// Directory that holds the running executable, with a trailing slash.
std::string executableDirectory();

enum class ProgramRun { Finished, StartFailed, WaitFailed };
// Starts the program at this exact path (no shell, no PATH search) with no arguments and
// waits for it to end.
ProgramRun runProgramAndWait(const std::string& path);
