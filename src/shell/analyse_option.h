#pragma once

// "orvane --analyse FILE [N] [--movetime MS]": game N of FILE (as --replay finds it) analysed
// at MS milliseconds a position (defaultAnalyseMs when left out) and written to stdout as
// PGN with the evaluations and marks. Returns -1 when argv asks for something else, or the
// exit status once done.
constexpr long defaultAnalyseMs = 500;
constexpr long maxAnalyseMs = 600000;
int runAnalyseOption(int argc, char** argv);
